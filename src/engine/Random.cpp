/*
 * Passes each draw to the running engine's generator, so adding or reordering calls shifts the
 * values that later callers get.
 */
#include "engine/Random.h"

#include "engine/Engine.h"

namespace brindlemar::Random {

float Value() {
    return Engine::Current().GetGenerator().Value();
}

float Range(float min, float max) {
    return Engine::Current().GetGenerator().Range(min, max);
}

float Range(Vec2 range) {
    return Range(range.x, range.y);
}

int Range(int min, int end) {
    return Engine::Current().GetGenerator().Range(min, end);
}

}  // namespace brindlemar::Random

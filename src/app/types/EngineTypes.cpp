#include "app/Types.h"
#include "engine/audio/AudioChannel.h"

namespace brindlemar {

void AddEngineTypes(TypeRegistry& types) {
    types.Add<AudioChannel>();
}

}  // namespace brindlemar

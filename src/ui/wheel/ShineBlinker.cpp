/*
 * Sets an image's opacity on each frame from smooth noise read along a fixed column as time
 * passes, so blinkers of equal speed and limits waver in step.
 */
#include "ui/wheel/ShineBlinker.h"

#include "engine/Time.h"
#include "engine/content/Fields.h"
#include "engine/math/Noise.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Image.h"

namespace brindlemar {
namespace {

constexpr float kNoiseColumn = 0.69f;

}  // namespace

void ShineBlinker::Describe(Fields& fields) {
    fields("image", _image);
    fields("minAlpha", _minAlpha);
    fields("maxAlpha", _maxAlpha);
    fields("speed", _speed);
}

void ShineBlinker::OnFrame() {
    _image->SetOpacity(Lerp(_minAlpha, _maxAlpha, PerlinNoise(kNoiseColumn, Time::Now() * _speed)));
}

}  // namespace brindlemar

/*
 * Sets an image's opacity each frame from smooth noise over time, blended between a lowest and a
 * highest alpha.
 */
#include "meta/wheel/ShineBlinker.h"

#include "engine/Time.h"
#include "engine/content/Fields.h"
#include "engine/math/Noise.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Image.h"

namespace brindlemar {
namespace {

// Holding one coordinate fixed makes time travel along a single line of the noise.
constexpr float kNoiseColumn = 0.69f;

}  // namespace

void ShineBlinker::Describe(Fields& fields) {
    fields("image", m_Image);
    fields("minAlpha", m_MinAlpha);
    fields("maxAlpha", m_MaxAlpha);
    fields("speed", m_Speed);
}

void ShineBlinker::OnFrame() {
    m_Image->SetOpacity(Lerp(m_MinAlpha, m_MaxAlpha, PerlinNoise(kNoiseColumn, Time::Now() * m_Speed)));
}

}  // namespace brindlemar

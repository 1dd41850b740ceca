/*
 * Reads a duration and an intensity from content and hands both to the main camera on each Play.
 */
#include "battle/bosses/frame/CameraShake.h"

#include "engine/content/Fields.h"
#include "run/level/MainCamera.h"

namespace brindlemar {

void CameraShake::Describe(Fields& fields) {
    fields("duration", m_Duration);
    fields("intensity", m_Intensity);
}

void CameraShake::Play() const {
    MainCamera::Instance()->Shake(m_Duration, m_Intensity);
}

}  // namespace brindlemar

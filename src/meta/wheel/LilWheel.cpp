/*
 * Shows one wheel as used or unused, switching sprite and tick together in Set so that the two
 * cannot disagree.
 */
#include "meta/wheel/LilWheel.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"

namespace brindlemar {

void LilWheel::Describe(Fields& fields) {
    fields("image", m_Image);
    fields.Required("defaultSprite", m_DefaultSprite);
    fields.Required("usedSprite", m_UsedSprite);
    fields("tick", m_Tick);
}

void LilWheel::Set(bool isUsed) {
    m_Image->SetSprite(isUsed ? m_UsedSprite : m_DefaultSprite);
    m_Tick->SetActive(isUsed);
}

}  // namespace brindlemar

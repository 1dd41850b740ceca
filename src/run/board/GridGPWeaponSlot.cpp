/*
 * Switches the parts of a weapon slot and tints them. SetEnabled records whether there is a weapon
 * and derives from it what shows, while remote config picks between two base layouts.
 * RefreshColors works out four shades from the active or the locked colour, and runs after each
 * change to the flag or to those colours.
 */
#include "run/board/GridGPWeaponSlot.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "foundation/remote/FeatureRecords.h"

namespace brindlemar {
namespace {

constexpr float kDarkBackShade = 0.8f;
constexpr float kDarkOutlineShade = 0.65f;
constexpr float kLightOutlineShade = 0.85f;

}  // namespace

void GridGPWeaponSlot::Describe(Fields& fields) {
    fields("baseABContainer", m_BaseABContainer);
    fields("newGridABContainer", m_NewGridABContainer);
    fields("connector", m_Connector);
    fields("fillContainer", m_FillContainer);
    fields("fillImage", m_FillImage);
    fields("iconImage", m_IconImage);
    fields("darkBack", m_DarkBack);
    fields("darkOutline", m_DarkOutline);
    fields("lightBack", m_LightBack);
    fields("lightOutline", m_LightOutline);
    fields("lockedContainer", m_LockedContainer);
    fields("slowedContainer", m_SlowedContainer);
    fields("shutdownContainer", m_ShutdownContainer);
    fields("entryCoords", m_EntryCoords);
    fields("activeColor", m_ActiveColor);
    fields("lockedColor", m_LockedColor);
}

void GridGPWeaponSlot::SetEnabled(bool enabled) {
    // The flag must be set before RefreshColors, which reads it to pick the colour.
    m_HasWeapon = enabled;
    const bool isNewGrid = RemoteClasses::NewGridSystem::GetConfig().enableSystem;
    // Just one of the two layouts shows, whichever way the config is set.
    m_BaseABContainer->SetActive(!isNewGrid);
    m_NewGridABContainer->SetActive(isNewGrid);
    // This is only the starting state: GridManager::RefreshObjects later shows the connector only
    // for weapons with no piece at their entry cell.
    EnableConnector(enabled && RemoteClasses::GridSignsAndFeedbacks::GetConfig().enableSystem);
    m_FillContainer->SetActive(enabled);
    m_IconImage->Object().SetActive(enabled);
    m_LockedContainer->SetActive(!enabled);
    RefreshColors();
}

void GridGPWeaponSlot::OverrideColors(Color active, Color locked) {
    m_ActiveColor = active;
    m_LockedColor = locked;
    RefreshColors();
}

void GridGPWeaponSlot::SetIcon(const Sprite& sprite, float angle) {
    m_IconImage->SetSprite(sprite);
    m_IconImage->Object().SetAngle(angle);
}

void GridGPWeaponSlot::SetFill(float amount) {
    m_FillImage->SetFill(amount);
}

void GridGPWeaponSlot::EnableConnector(bool enable) {
    m_Connector->SetActive(enable);
}

void GridGPWeaponSlot::EnableSlowedContainer(bool enable) {
    m_SlowedContainer->SetActive(enable);
}

void GridGPWeaponSlot::EnableShutdownContainer(bool enable) {
    m_ShutdownContainer->SetActive(enable);
}

void GridGPWeaponSlot::RefreshColors() {
    const Color color = m_HasWeapon ? m_ActiveColor : m_LockedColor;
    // WithAlpha(1) keeps the shade opaque whatever alpha the base colour has. A channel of 0.5
    // becomes 0.4 here and 0.325 in the outline below.
    m_DarkBack->SetColor((color * kDarkBackShade).WithAlpha(1));
    m_DarkOutline->SetColor((color * kDarkOutlineShade).WithAlpha(1));
    // The light back takes the base colour as it is, alpha included.
    m_LightBack->SetColor(color);
    m_LightOutline->SetColor((color * kLightOutlineShade).WithAlpha(1));
}

}  // namespace brindlemar

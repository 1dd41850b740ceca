/*
 * Shows the landscape of the current world, first on waking and then whenever onEvolve fires.
 */
#include "ui/menu/MenuBackdrop.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Image.h"
#include "run/GameManager.h"

namespace brindlemar {

void MenuBackdrop::Describe(Fields& fields) {
    fields("image", m_Image);
    fields("landscapes", m_Landscapes);
    // ShowAge needs at least one picture to choose from.
    fields.Check("landscapes", !m_Landscapes.empty(), "needs a picture");
}

void MenuBackdrop::OnWake() {
    GameManager& game = *GameManager::Instance();
    // The event tells only of later changes, so the present world has to be shown once directly.
    ShowAge(game.GetWorldIndex());
    Listen(game.onEvolve, [this](int, int worldIndex, int) { ShowAge(worldIndex); });
}

void MenuBackdrop::ShowAge(int worldIndex) {
    m_Image->SetSprite(ClampedAt(m_Landscapes, worldIndex));
}

}  // namespace brindlemar

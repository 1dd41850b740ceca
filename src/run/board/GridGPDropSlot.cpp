/*
 * Holds one reserve piece and switches the empty sign and the rotate button to match. Waking
 * releases the slot, so it starts empty; a press on the rotate button passes the held piece to
 * GridManager.
 */
#include "run/board/GridGPDropSlot.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "foundation/data/grid/GridGPObjectData.h"
#include "foundation/remote/FeatureRecords.h"
#include "meta/bonuses/TimedBonusManager.h"
#include "run/board/GridManager.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {

void GridGPDropSlot::Describe(Fields& fields) {
    BoardSlot::Describe(fields);
    fields("rotateContainer", m_RotateContainer);
    fields("emptySign", m_EmptySign);
    fields.Required("room", m_Room);
    fields.Handler("OnRotateButton", this, &GridGPDropSlot::OnRotateButton);
}

void GridGPDropSlot::OnWake() {
    BoardSlot::OnWake();
    Release();
}

void GridGPDropSlot::SetObject(GridGPObject& piece) {
    m_Piece = &piece;
    m_EmptySign->SetActive(false);
    const bool isRotationOn =
        RemoteClasses::RotationSystem::GetConfig().enableSystem && TimedBonusManager::Instance()->IsRotationActive();
    // A single prefab leaves nothing to turn to, so the button needs at least two.
    m_RotateContainer->SetActive(isRotationOn && piece.GetData()->m_RotationPrefabs.size() > 1);
}

void GridGPDropSlot::Release() {
    m_Piece = nullptr;
    m_EmptySign->SetActive(true);
    m_RotateContainer->SetActive(false);
}

void GridGPDropSlot::OnRotateButton() {
    if (m_Piece) GridManager::Instance()->OnRotateButton(*m_Piece);
}

float GridGPDropSlot::ScaleToFit(Vec2i blocks) const {
    // The tighter axis decides: a room of 3 by 2 and a piece of 2 by 2 blocks give 1.5 and 1, so
    // the scale is 1.
    const Vec2 fits = m_Room / Vec2(blocks);
    return std::min(fits.x, fits.y);
}

}  // namespace brindlemar

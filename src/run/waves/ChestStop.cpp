/*
 * Runs the chest break as a chain of callbacks: Begin spawns the chest and walks the hero to it,
 * arrival makes the grid wait, and OpenChest leads through the opening to the card choice.
 * OpenChest relies on the m_Chest that Begin stored.
 */
#include "run/waves/ChestStop.h"

#include "battle/hero/CombatUnit_Character.h"
#include "engine/content/Fields.h"
#include "foundation/sound/SoundManager.h"
#include "run/GameManager.h"
#include "run/board/GridManager.h"
#include "run/cards/CardManager.h"
#include "run/level/Chest.h"

namespace brindlemar {

void ChestStop::Describe(Fields& fields) {
    fields("chestPrefab", m_ChestPrefab);
    fields("chestSpawnDistance", m_ChestSpawnDistance);
}

void ChestStop::Begin(std::function<void()> onOver) {
    m_OnOver = std::move(onOver);
    CombatUnit_Character& hero = *GameManager::Instance()->GetCharacter();
    const Vec3 position = hero.Object().Position() + kRight * m_ChestSpawnDistance;
    m_Chest = m_ChestPrefab.SpawnAt(position);
    hero.MoveTo(position, [this] { OnHeroArrived(); });
}

void ChestStop::OnHeroArrived() {
    m_Chest->Play();
    GridManager::Instance()->SetWaitingChest(true);
}

void ChestStop::OpenChest() {
    PlaySFX("ChestOpen");
    GridManager::Instance()->SetWaitingChest(false);
    m_Chest->Open([this] { OnChestOpened(); });
}

void ChestStop::OnChestOpened() {
    m_Chest->Object().Destroy();
    m_ChoiceHandler = CardManager::Instance()->onChoiceStateChanged.Subscribe(this, &ChestStop::OnChoiceStateChanged);
    CardManager::Instance()->ShowChoices();
}

void ChestStop::OnChoiceStateChanged(bool isOpen) {
    // The event reports both opening and closing of the choice; only closing ends the stop.
    if (isOpen) return;
    // The handler is let go before m_OnOver hands control back, which can start the next wave.
    m_ChoiceHandler = {};
    m_OnOver();
}

}  // namespace brindlemar

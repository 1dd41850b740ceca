#pragma once

#include <functional>

#include "engine/content/Template.h"

namespace brindlemar {

class Chest;

/// The break after a chest wave: the hero walks up to a chest, and the run waits for the player to open it and choose a
/// card.
class ChestStop : public Component {
public:
    void Describe(Fields& fields) override;

    void Begin(std::function<void()> onOver);
    void OpenChest();

private:
    void OnHeroArrived();
    void OnChestOpened();
    void OnChoiceStateChanged(bool isOpen);

    Template<Chest> m_ChestPrefab;
    float m_ChestSpawnDistance = 0;

    Handle<Chest> m_Chest;
    std::function<void()> m_OnOver;
    Subscription m_ChoiceHandler;
};

}  // namespace brindlemar

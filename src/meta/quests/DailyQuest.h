#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "meta/quests/QuestReward.h"

namespace brindlemar {

/// A quest that can be offered: it counts events of one kind up to a goal, across runs, and can then be claimed.
/// A kind only says which events count. Until it is drawn and started, a quest is idle.
class DailyQuest : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& Key() const { return m_QuestKey; }
    /// Two quests of one type are never offered on the same day.
    const std::string& QuestType() const { return m_QuestType; }
    virtual bool IsElligible() const { return true; }
    bool IsClaimable() const { return m_IsClaimable; }
    bool IsValidated() const { return m_IsValidated; }

    /// Takes up the saved progress, fills the quest's row and, short of the goal, starts counting.
    void StartQuest();
    void ClaimReward();
    /// Stops counting and forgets the saved progress.
    void Clear();

protected:
    /// What a kind calls its numbers: in the content, in the save and in its description.
    struct Names {
        std::string_view goalField;
        std::string_view counter;
        std::string_view goalPlaceholder;
    };

    explicit DailyQuest(Names names) : m_Names(names) {}

    int Goal() const { return m_Goal; }
    virtual std::string GetDesc() const;
    void CountOne();

    /// For a kind to which every raising of the event counts.
    template <class... Args>
    Subscription CountEvery(Event<Args...>& event) {
        return event.Subscribe([this](Args...) { CountOne(); });
    }

private:
    /// Attaches the handler that calls `CountOne`.
    virtual Subscription Watch() = 0;

    void StopQuest() { m_Watch.Cancel(); }
    void SetClaimable();
    void RefreshClaimable() const;
    void RefreshDesc() const;
    void RefreshProgress() const;

    Names m_Names;
    std::string m_QuestKey;
    std::string m_QuestType;
    QuestReward m_Reward;
    Sprite m_QuestIcon;
    std::string m_QuestTitleLocKey;
    std::string m_QuestDescLocKey;
    int m_Goal = 1;

    int m_Count = 0;
    bool m_IsClaimable = false;
    bool m_IsValidated = false;
    Subscription m_Watch;
};

}  // namespace brindlemar

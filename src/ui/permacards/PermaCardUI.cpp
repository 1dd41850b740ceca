/*
 * Shows an owned card with its level and a bar of shards towards the next one. Init binds the card
 * and draws its face once; Refresh redraws only what progress changes, and can be called again
 * whenever the card's data moves on. Taps go to PermaCardManager with the bound card.
 */
#include "ui/permacards/PermaCardUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/permacards/PermaCardData.h"
#include "foundation/localization/Texts.h"
#include "foundation/sound/SoundManager.h"
#include "meta/permacards/PermaCardManager.h"
#include "ui/animation/PulseAnimUI.h"
#include "ui/permacards/PermaCardFace.h"

namespace brindlemar {

void PermaCardUI::Describe(Fields& fields) {
    fields("face", m_Face);
    fields("levelText", m_LevelText);
    fields("shardText", m_ShardText);
    fields("shardFill", m_ShardFill);
    fields("shardBarNormalColor", m_ShardBarNormalColor);
    fields("shardBarUpgradableColor", m_ShardBarUpgradableColor);
    fields("shardBarMaxColor", m_ShardBarMaxColor);
    fields("shardUpgradeGo", m_ShardUpgradeGo);
    fields("highlightContainer", m_HighlightContainer);
    fields("pulseAnimUI", m_PulseAnimUI);
    fields.Handler("OnButtonTap", this, &PermaCardUI::OnButtonTap);
}

void PermaCardUI::Init(const PermaCardData& card) {
    // Kept as a pointer, so a later Refresh reads the card's current numbers. The data must
    // outlive this use.
    m_PermaCardData = &card;
    m_Face->Show(card);
    Refresh();
}

void PermaCardUI::Refresh() {
    const PermaCardData& card = *m_PermaCardData;
    // Levels count from zero in the data and from one on screen: level 0 is shown as 1.
    m_LevelText->SetText(Labelled("l_level", card.GetLevel() + 1));
    m_ShardUpgradeGo->SetActive(card.IsUpgradable());
    // A card at its top level gets a full bar in a colour of its own. Returning here also keeps
    // the goal from being asked for, and divided by, when there is no next level.
    if (card.IsMax()) {
        m_ShardText->SetText(GetTranslation("perk_max"));
        m_ShardFill->SetFill(1);
        m_ShardFill->SetColor(m_ShardBarMaxColor);
        return;
    }
    m_ShardText->SetText(fmt::format("{}/{}", card.GetShardCount(), card.GetShardGoal()));
    // The cast makes this a float division: 3 shards of 10 fill 0.3 of the bar, where whole
    // numbers would give 0.
    m_ShardFill->SetFill(static_cast<float>(card.GetShardCount()) / card.GetShardGoal());
    m_ShardFill->SetColor(card.IsUpgradable() ? m_ShardBarUpgradableColor : m_ShardBarNormalColor);
}

void PermaCardUI::PlayPulse() {
    m_PulseAnimUI->Play();
}

void PermaCardUI::SetHighlighted(bool isHighlighted) {
    m_HighlightContainer->SetActive(isHighlighted);
}

void PermaCardUI::OnButtonTap() {
    PlayUITap();
    PermaCardManager::Instance()->OnPermaCardTap(*m_PermaCardData);
}

}  // namespace brindlemar

#include "playtest/bot/CardPicker.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "foundation/data/cards/CardData.h"
#include "playtest/Playtest.h"
#include "ui/cards/CardUI.h"

namespace brindlemar {
namespace {

/// The cards that a player learns to look out for, the best first. Of the others the rarest wins.
constexpr std::string_view kFavourites[] = {
    "heal-full",      "add-multiply-piece", "add-piece-big", "glass-cannon",  "damage-heavy",    "add-damage-piece",
    "piece-bonus",    "attack-twice",       "add-piece",     "damage",        "attack-speed",    "damage-per-wave",
    "add-coin-piece", "piece-discount",     "double-shot",   "shot-bonus",    "silver-per-wave", "heal",
    "gain-silver",    "crit-chance",        "max-life",      "double-reward",
};

auto Appeal(const CardData& card) {
    const auto favour = std::end(kFavourites) - std::ranges::find(kFavourites, card.m_Key);
    return std::tuple(card.m_CardValue == CardValue::ULTI, favour, card.m_CardValue);
}

bool CanBeTaken(const CardUI& card) {
    return card.Object().Get<Button>()->IsUsable() && !card.Object().Find("Gift")->IsActive();
}

/// Taps the card that goes before the others that can be taken; false when there is none.
template <class Before>
bool PickFirst(Playtest& game, Before isBefore) {
    const CardUI* first = nullptr;
    for (const CardUI* card : Scenes::Root().GetAllBelow<CardUI>()) {
        if (CanBeTaken(*card) && (!first || isBefore(*card, *first))) first = card;
    }
    if (first) game.Tap(Playtest::FlipY(first->Object().Get<Button>()->ScreenCenter()));
    return first != nullptr;
}

}  // namespace

bool PickCard(Playtest& game) {
    return PickFirst(game, [](const CardUI& card, const CardUI& other) {
        return Appeal(*card.GetCardData()) > Appeal(*other.GetCardData());
    });
}

bool PickLeftmostCard(Playtest& game) {
    return PickFirst(game, [](const CardUI& card, const CardUI& other) {
        return card.Object().Get<Button>()->ScreenCenter().x < other.Object().Get<Button>()->ScreenCenter().x;
    });
}

}  // namespace brindlemar

/*
 * Walks legs one after another, each against games booted for it, and gathers what the screen
 * shows into one report. A leg has to boot a game first, since the other steps act on `m_Game`;
 * after that it taps, waits and stops, and each stop reads the texts, overlaps and views and
 * drains the logged errors. A wait that runs out throws `DeadEnd`, which unwinds the leg up to
 * `Walk` and becomes a fault there. Stops, faults and met views add up across the legs.
 */
#include "playtest/tour/Tourist.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/Device.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/View.h"
#include "foundation/localization/Localization.h"
#include "foundation/wallet/CurrencyManager.h"
#include "platform/store/Database.h"
#include "playtest/Sight.h"
#include "ui/currency/BonusFeedbacksView.h"
#include "ui/currency/CurrencyLine.h"

namespace brindlemar {
namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr float kPatienceSeconds = 60;
constexpr float kSmallestLegibleSize = 25;
constexpr int kMostPages = 20;
constexpr float kPixelsOfANotch = 160;

struct DeadEnd : std::runtime_error {
    using runtime_error::runtime_error;
};

std::vector<Vec2> PointsOf(std::string_view handler) {
    std::vector<Vec2> points;
    for (const Sight::SeenButton& button : Sight::Buttons()) {
        if (button.handler == handler && button.isEnabled && !button.isCovered) points.push_back(button.point);
    }
    return points;
}

// Gives the first fault that applies, or an empty string for a text that holds: one that is both
// clipped and too small is reported as clipped alone.
std::string FaultOf(const Sight::SeenText& seen) {
    if (seen.hasMissingGlyphs) return "missing glyph";
    if (seen.isClipped) return "clipped";
    if (seen.text.find_first_of("{}<>") != std::string::npos) return "unfilled placeholder or broken tag";
    if (seen.size < kSmallestLegibleSize) return fmt::format("only {:.0f} pixels tall", seen.size);
    return {};
}

/// So that a game whose save is lost for good still speaks the language of the tour.
SystemLocale LocaleOf(std::string_view languageCode) {
    SystemLocale locale;
    // "EN" gives the language "en" and no country, while "PT-BR" gives "pt" and "BR", as the
    // country begins after the separator at index 2.
    locale.language = languageCode.substr(0, 2);
    for (char& letter : locale.language) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (languageCode.size() > 3) locale.country = languageCode.substr(3);
    return locale;
}

/// Badges that wait their turn to set off are not shown yet, but they are on their way; and one that has landed is
/// still being counted up.
bool AreRewardsFlying() {
    const BonusFeedbacksView* layer = BonusFeedbacksView::Instance();
    const CurrencyManager* wallet = CurrencyManager::Instance();
    return (layer && layer->IsBusy()) || (wallet && wallet->IsCountingUp()) ||
           std::ranges::any_of(Scenes::Root().GetAllBelow<CurrencyLine>(), &Component::IsLive);
}

ScrollView& FrontList() {
    std::vector<ScrollView*> lists = Scenes::Root().GetAllBelow<ScrollView>();
    // Drops the hidden lists first, or one that comes late in the scene could be taken for the
    // front list below.
    std::erase_if(lists, [](const ScrollView* list) { return !list->IsOnShow(); });
    if (lists.empty()) throw DeadEnd("no list is on show");
    return *lists.back();
}

}  // namespace

void Tourist::Walk(std::string_view name, void (*leg)(Tourist&)) {
    m_Leg = name;
    try {
        leg(*this);
    } catch (const DeadEnd& end) {
        Stop("dead-end");
        NoteFault(end.what());
    }
    // Runs after a dead end too, so that the last errors are noted before the next leg begins, and
    // that leg finds no game up.
    Quit();
}

// Met views are taken out of a copy here and not as they are met, because each `Boot` adds the
// views of the scene again and would bring them back.
TourReport Tourist::Report() const {
    TourReport report = m_Report;
    for (const std::string& view : m_MetViews) report.unmetViews.erase(view);
    return report;
}

void Tourist::Start(Save save, const Systems& systems, const Systems& without) {
    for (const char* flag : {"TutoTrigger", "Feature_DailyQuests_Unlock", "Feature_WheelOfFortune_Unlock",
                             "Feature_PermaCards_Unlock", "TimedBonus_IncrementalTimedBonuses_Unlock"}) {
        // `emplace` leaves a key alone that the save already holds, so a leg that passes
        // "TutoTrigger" as 0 keeps its 0.
        save.emplace(flag, 1);
    }
    const auto prepare = [&save](Preferences& store) {
        for (const auto& [key, value] : save) {
            if (const int* number = std::get_if<int>(&value)) store.SetInt(key, *number);
            if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
        }
    };
    std::vector<std::string> records;
    // "WeaponShardable" among `systems` makes the whole config {"WeaponShardable":
    // {"enableSystem": true}}, and two empty lists make it {}. The names go in unescaped, so they
    // must hold no quotes.
    for (const std::string& system : systems) records.push_back('"' + system + R"(": {"enableSystem": true})");
    for (const std::string& system : without) records.push_back('"' + system + R"(": {"enableSystem": false})");
    Boot({.remoteConfig = fmt::format("{{{}}}", fmt::join(records, ",")), .prepare = prepare});
}

void Tourist::StartAsNewPlayer() {
    Boot({.prepare = [](Preferences&) {}, .playsTutorial = true});
}

void Tourist::RestartOnDamagedSave(bool keepsGoodCopy) {
    const std::filesystem::path& folder = m_Game->DataFolder();
    m_Game->Restart([&] {
        for (const char* file : {"prefs.db", "prefs.db.good"}) {
            if (keepsGoodCopy && file == std::string_view("prefs.db.good")) continue;
            // The temporary stream closes at the end of this statement, so the text is in the file
            // before the game boots again.
            std::ofstream(folder / file, std::ios::trunc) << "not a database";
        }
    });
    m_Game->Wait(kSettleSeconds);
    ExpectError("damaged");
}

void Tourist::BlockWrites(bool blocked) {
    Database save(m_Game->DataFolder() / "prefs.db", Database::Access::ReadWrite);
    if (!blocked) {
        save.Run("DROP TRIGGER IF EXISTS full");
        Await("progress to be saved again", [] { return !Device::Store().IsFailing(); });
        return;
    }
    // The trigger is stored in the save itself, so it also stops the inserts that the game makes
    // over its own connection.
    save.Run("CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'the disk is full'); END");
    Device::Store().SetInt("TourWrites", 1);
    Await("a write to fail", [] { return Device::Store().IsFailing(); });
    m_Game->Wait(kSettleSeconds);
    ExpectError("cannot be saved");
}

void Tourist::RestartWithGoodCopyBehind() {
    m_Game->RestartWithoutRoomForACopy();
    Await("the good copy to be behind", [] { return Device::Store().IsGoodCopyBehind(); });
    m_Game->Wait(kSettleSeconds);
    ExpectError("brought up to date");
}

void Tourist::Boot(Playtest::Settings settings) {
    Quit();
    settings.machine.windowPixels = m_Options.windowPixels;
    settings.machine.locale = LocaleOf(m_Options.languageCode);
    // The language is written after the caller's own preparation, so that it wins over one in the
    // save.
    settings.prepare = [this, prepare = settings.prepare](Preferences& store) {
        prepare(store);
        store.SetString(Localization::kLanguageKey, m_Options.languageCode);
    };
    m_Game.emplace(std::move(settings));
    m_Game->Wait(kSettleSeconds);
    if (Localization::LanguageCode() != m_Options.languageCode) throw DeadEnd("the game lacks that language");
    for (const Component* component : Scenes::Root().GetAllBelow<Component>()) {
        if (dynamic_cast<const AnyView*>(component)) m_Report.unmetViews.emplace(component->Type().name);
    }
}

void Tourist::Quit() {
    if (m_Game) NoteErrors();
    m_Game.reset();
}

void Tourist::Stop(std::string_view name) {
    // A reward flying past a text is on its way; only `StopAlongFlights` looks at the screen while it passes.
    Await("the rewards to land", [] { return !AreRewardsFlying(); });
    Look(name);
}

void Tourist::Look(std::string_view name) {
    // Counting only the stops of this leg makes each leg number from 1: after shop-01 and shop-02
    // comes shop-03. The hyphen keeps a leg named "shop" from counting the stops of one named
    // "shopping".
    const int number = static_cast<int>(std::ranges::count_if(
        m_Report.stops, [this](const std::string& stop) { return stop.starts_with(m_Leg + '-'); }));
    // The stop joins the list before anything is read, so that the faults found below carry its
    // name.
    const std::string& stop = m_Report.stops.emplace_back(fmt::format("{}-{:02}-{}", m_Leg, number + 1, name));
    for (std::string& view : Sight::Views()) m_MetViews.insert(std::move(view));
    for (const Sight::SeenText& seen : Sight::Texts()) {
        m_Report.texts.insert(seen.text);
        if (const std::string fault = FaultOf(seen); !fault.empty()) NoteFault(fmt::format("{}: {}", fault, seen.text));
    }
    for (const Sight::SeenOverlap& overlap : Sight::Overlaps()) {
        NoteFault(fmt::format("\"{}\" ({}) is drawn over \"{}\" ({})", overlap.over.text, overlap.over.place,
                              overlap.under.text, overlap.under.place));
    }
    const std::filesystem::path& folder = m_Options.pictureFolder;
    if (!folder.empty() && !m_Game->Shot(folder / (stop + ".png"))) NoteFault("the picture could not be saved");
    NoteErrors();
}

void Tourist::StopAlongList(std::string_view name) {
    const ScrollView& list = FrontList();
    for (int page = 0; page < kMostPages; ++page) {
        Stop(name);
        const Vec2 before = list.GetContent().AnchoredPosition();
        // Scrolls by one height of the list: a list 800 high takes 800 / 160 = 5 notches, negative
        // to go down. Once the content moves by less than 160 / 4 = 40, the page that was just
        // stopped at was the last.
        m_Game->TurnWheel(Playtest::FlipY(list.ScreenCenter()), -list.Area().Size().y / kPixelsOfANotch);
        m_Game->Wait(kSettleSeconds);
        if (glm::distance(before, list.GetContent().AnchoredPosition()) < kPixelsOfANotch / 4) return;
    }
    throw DeadEnd("the list has no end");
}

void Tourist::StopAtAnnouncements(std::string_view name) {
    while (Offered("InfoPopup.OnOkButton") > 0) {
        Stop(name);
        Tap("InfoPopup.OnOkButton");
    }
}

void Tourist::StopAlongFlights(std::string_view name) {
    // Often enough to catch two badges as they pass each other.
    constexpr float kGlimpseSeconds = 0.05f;
    Await("a reward to fly", AreRewardsFlying);
    while (AreRewardsFlying()) {
        // `Stop` would wait until the rewards had landed, so the screen is read directly.
        Look(name);
        m_Game->Wait(kGlimpseSeconds);
    }
}

int Tourist::Offered(std::string_view handler) const {
    return static_cast<int>(PointsOf(handler).size());
}

void Tourist::Tap(std::string_view handler, int index) {
    // No game time passes between this check and the lookup below, so the index still stands when
    // it is used.
    Await(handler, [&] { return Offered(handler) > index; });
    m_Game->Tap(PointsOf(handler)[index]);
    m_Game->Wait(kSettleSeconds);
}

void Tourist::Visit(std::string_view name, std::string_view handler, int index) {
    Tap(handler, index);
    Stop(name);
}

void Tourist::Await(std::string_view what, const std::function<bool()>& condition) {
    // Looking costs more than a frame does.
    constexpr float kGlanceSeconds = 0.1f;
    // The condition is tried before any wait, so one that already holds costs no game time. Only
    // the glances count towards the 60 seconds; time that the condition itself spends in the game
    // does not.
    for (float waited = 0; !condition(); waited += kGlanceSeconds) {
        if (waited > kPatienceSeconds) throw DeadEnd(fmt::format("waited in vain for {}", what));
        m_Game->Wait(kGlanceSeconds);
    }
}

void Tourist::NoteErrors() {
    for (const std::string& error : m_Game->TakeErrors()) NoteFault("error: " + error);
}

// Passes only for exactly one error with the expected words. If two come, both are noted, the
// expected one included; if none comes, the silence is the fault.
void Tourist::ExpectError(std::string_view saying) {
    const std::vector<std::string> errors = m_Game->TakeErrors();
    if (errors.size() == 1 && errors.front().find(saying) != std::string::npos) return;
    for (const std::string& error : errors) NoteFault("error: " + error);
    if (errors.empty()) NoteFault(fmt::format("no error said \"{}\"", saying));
}

void Tourist::NoteFault(const std::string& fault) {
    const std::string& place = m_Report.stops.empty() ? m_Leg : m_Report.stops.back();
    // The set holds faults without their place, so one met at ten stops, or again in a later leg,
    // is listed once, under the first.
    if (m_Faults.insert(fault).second) m_Report.faults.push_back(fmt::format("{}: {}", place, fault));
}

}  // namespace brindlemar

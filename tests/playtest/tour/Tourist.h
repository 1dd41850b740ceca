#pragma once

#include <map>
#include <variant>

#include "playtest/Playtest.h"
#include "playtest/tour/Tour.h"

namespace brindlemar {

/// Walks the legs of the tour and keeps its report. A step that cannot be taken ends the leg with a fault.
class Tourist {
public:
    using Save = std::map<std::string, std::variant<int, std::string>>;
    using Systems = std::vector<std::string>;

    explicit Tourist(TourOptions options) : m_Options(std::move(options)) {}

    void Walk(std::string_view name, void (*leg)(Tourist&));
    TourReport Report() const;

    /// Boots as a player who is past the tutorial and has been told of every feature, but for what `save` says.
    /// `systems` are the remote records to switch on, and `without` those to switch off.
    void Start(Save save, const Systems& systems = {}, const Systems& without = {});
    void StartAsNewPlayer();
    /// Quits, spoils the saved progress, and its good copy too unless `keepsGoodCopy`, and boots again on what is left.
    void RestartOnDamagedSave(bool keepsGoodCopy);
    /// Has every write of progress fail from now on, as on a full disk, or succeed again.
    void BlockWrites(bool blocked);
    /// Quits, and boots again on a disk that takes no whole copy of the save, until the next restart.
    void RestartWithGoodCopyBehind();
    Playtest& Game() { return *m_Game; }

    /// Reads the screen once the rewards in flight have landed, and takes its picture.
    void Stop(std::string_view name);
    /// Stops at each page of the front list, down to its end.
    void StopAlongList(std::string_view name);
    /// Stops at each queued announcement, and acknowledges it.
    void StopAtAnnouncements(std::string_view name);
    /// Stops again and again while earned rewards fly to their counters, until the last has landed.
    void StopAlongFlights(std::string_view name);

    /// How many buttons with that handler would answer a tap.
    int Offered(std::string_view handler) const;
    /// Waits for one of those, taps it and lets the screen settle.
    void Tap(std::string_view handler, int index = 0);
    void Visit(std::string_view name, std::string_view handler, int index = 0);
    void Await(std::string_view what, const std::function<bool()>& condition);

private:
    /// Reads the screen as it is, and takes its picture.
    void Look(std::string_view name);
    void Boot(Playtest::Settings settings);
    void Quit();
    void NoteErrors();
    /// Takes the errors logged meanwhile, noting a fault unless they are just one that says that.
    void ExpectError(std::string_view saying);
    void NoteFault(const std::string& fault);

    TourOptions m_Options;
    std::optional<Playtest> m_Game;
    std::string m_Leg;
    TourReport m_Report;
    std::set<std::string> m_Faults;
    std::set<std::string> m_MetViews;
};

}  // namespace brindlemar

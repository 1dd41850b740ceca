/*
 * Pairs the legs with names and walks, in the order of the list, those whose name begins with
 * options.legs; one Tourist serves all of them and gives the report.
 */
#include "playtest/tour/Tour.h"

#include "playtest/tour/Legs.h"
#include "playtest/tour/Tourist.h"

namespace brindlemar {
namespace {

constexpr std::pair<std::string_view, void (*)(Tourist&)> kLegs[] = {
    {"menu", Legs::Menu},         {"settings", Legs::Settings}, {"evolution", Legs::Evolution},
    {"weapons", Legs::Weapons},   {"heroes", Legs::Heroes},     {"perks", Legs::PermanentCards},
    {"shop", Legs::Shop},         {"quests", Legs::Quests},     {"wheel", Legs::Wheel},
    {"tutorial", Legs::Tutorial}, {"run", Legs::Run},           {"cards", Legs::RunCards},
    {"bosses", Legs::Bosses},     {"ages", Legs::Ages},         {"saves", Legs::Saves},
};

}  // namespace

TourReport TakeTour(const TourOptions& options) {
    Tourist tourist(options);
    for (const auto& [name, walk] : kLegs) {
        // A prefix, not a whole name: "s" walks settings, shop and saves.
        if (name.starts_with(options.legs)) tourist.Walk(name, walk);
    }
    return tourist.Report();
}

}  // namespace brindlemar

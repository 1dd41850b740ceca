/*
 * Takes the tour in the current language and window size, with the picture folder as the first
 * word and the legs as an optional second, and answers with the number of stops, the faults and
 * the unmet views.
 */
#include "foundation/localization/Localization.h"
#include "playtest/Command.h"
#include "playtest/tour/Tour.h"

namespace brindlemar {
namespace {

const Command kTour("tour", [](Playtest& game, Arguments& arguments, Json& answer) {
    TourOptions options{Localization::LanguageCode(), game.Machine().WindowPixels(), arguments.Word()};
    if (!arguments.IsEmpty()) options.legs = arguments.Word();
    std::error_code failure;
    std::filesystem::create_directories(options.pictureFolder, failure);
    if (failure) throw CommandFailure(failure.message());

    TourReport report;
    // The callback fills `report` by reference, so it may be read only once Restart has returned.
    game.Restart([&] { report = TakeTour(options); });
    if (report.stops.empty()) throw CommandFailure("there is no leg " + options.legs);
    answer["stops"] = report.stops.size();
    answer["faults"] = report.faults;
    answer["unmetViews"] = report.unmetViews;
});

}  // namespace
}  // namespace brindlemar

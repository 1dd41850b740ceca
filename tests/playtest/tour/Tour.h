#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace brindlemar {

struct TourOptions {
    std::string languageCode = "EN";
    Vec2i windowPixels{540, 960};
    /// Where a picture of each stop goes; none are drawn without it.
    std::filesystem::path pictureFolder;
    /// Only the legs whose names begin with this are walked.
    std::string legs;
};

struct TourReport {
    std::vector<std::string> stops;
    /// Texts that do not hold, buttons that could not be tapped and logged errors, each with where it was first met.
    std::vector<std::string> faults;
    /// The classes of the views in the scene that were up at no stop.
    std::set<std::string> unmetViews;
    /// Every text that was on show at a stop, without its tags.
    std::set<std::string> texts;
};

/// Visits every screen, tab and popup of the game from prepared saves, and reads what is on show at each stop.
/// It boots games of its own, so no other may be running.
TourReport TakeTour(const TourOptions& options);

}  // namespace brindlemar

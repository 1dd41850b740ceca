/*
 * Zips four parallel tables into a curve, entry i of each making key i.
 */
#include "foundation/remote/RemoteCurve.h"

#include <algorithm>

namespace brindlemar {

Curve CurveFromTables(std::span<const float> times, std::span<const float> values, std::span<const float> inTangents,
                      std::span<const float> outTangents) {
    // Sizing by the shortest table keeps the indexing below in range; one empty table leaves no
    // keys.
    std::vector<Curve::Key> keys(std::min({times.size(), values.size(), inTangents.size(), outTangents.size()}));
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = {times[i], values[i], inTangents[i], outTangents[i]};
    return Curve(std::move(keys));
}

}  // namespace brindlemar

/*
 * Reads anchors and insets that are authored either as a single value or as a list. An anchor's
 * name is looked up in a table of four by four, whose row and column each select a start and an
 * end fraction. Lists for both types go through one reader, which widens two numbers to four.
 */
#include "engine/widgets/Anchor.h"

#include "engine/content/FieldSource.h"

namespace brindlemar {
namespace {

/// Rows from the top, then one that spans the height; in each, left, middle, right, then one that spans the width.
constexpr std::string_view kAnchorNames[] = {
    "top-left",      "top",
    "top-right",     "top-stretch",  //
    "left",          "center",
    "right",         "middle-stretch",  //
    "bottom-left",   "bottom",
    "bottom-right",  "bottom-stretch",  //
    "left-stretch",  "center-stretch",
    "right-stretch", "fill",
};
// Indexed by column from the left and by row from the top; the last entry spans from 0 to 1.
constexpr float kStarts[] = {0, 0.5f, 1, 0};
constexpr float kEnds[] = {0, 0.5f, 1, 1};

/// Two numbers stand for four.
glm::vec4 ReadTwoOrFour(const FieldSource& source) {
    std::vector<float> numbers;
    ReadField(source, numbers);
    if (numbers.size() != 2 && numbers.size() != 4) source.Fail("must be a list of 2 or 4 numbers");
    // Of two numbers the second pair repeats the first: [10, 20] gives 10, 20, 10, 20.
    return {numbers[0], numbers[1], numbers[numbers.size() - 2], numbers.back()};
}

}  // namespace

void ReadField(const FieldSource& source, Anchor& anchor) {
    if (source.value->IsScalar()) {
        const auto [row, column] = std::div(source.IndexAmong(kAnchorNames), 4);
        // Rows count from the top while y grows upwards, so the fractions are flipped and start
        // and end change places. "top-stretch" has index 3, hence row 0 and column 3, and spans
        // (0, 1) to (1, 1).
        anchor = {{kStarts[column], 1 - kEnds[row]}, {kEnds[column], 1 - kStarts[row]}};
    } else {
        const glm::vec4 fractions = ReadTwoOrFour(source);
        anchor = {{fractions.x, fractions.y}, {fractions.z, fractions.w}};
    }
}

void ReadField(const FieldSource& source, Insets& insets) {
    float all = 0;
    if (source.value->IsScalar()) ReadField(source, all);
    const glm::vec4 sides = source.value->IsScalar() ? glm::vec4(all) : ReadTwoOrFour(source);
    insets = {sides.x, sides.y, sides.z, sides.w};
}

}  // namespace brindlemar

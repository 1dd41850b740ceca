/*
 * Loads an SVG file and reads its size and the engine's extra attributes, throwing on bad values.
 * The path is stored first because `Fail` puts it in the message, and the size is checked on
 * construction, so later readers can divide by it.
 */
#include "engine/render/SvgFile.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/content/Content.h"

namespace brindlemar {

SvgFile::SvgFile(std::string_view path) : m_Path(fmt::format("art/{}.svg", path)) {
    const std::filesystem::path file = Content::Current().Locate(m_Path);
    if (file.empty()) Fail("there is no such file");
    if (const pugi::xml_parse_result result = m_Document.load_file(file.c_str()); !result) Fail(result.description());

    m_Size = {Root().attribute("width").as_float(), Root().attribute("height").as_float()};
    // Put as a negation so that NaN fails as well. A missing attribute reads as zero and fails
    // too.
    if (!(m_Size.x > 0 && m_Size.y > 0)) Fail("needs a width and a height");
}

std::optional<Vec2> SvgFile::PivotOf(pugi::xml_node element) const {
    const std::vector<float> pivot = Numbers(element, "data-pivot", 2);
    if (pivot.empty()) return std::nullopt;
    // SVG measures down from the top: in a picture 100 high, "30 80" becomes (30, 20).
    return Vec2(pivot[0], m_Size.y - pivot[1]);
}

SliceInsets SvgFile::Slice() const {
    const std::vector<float> insets = Numbers(Root(), "data-slice", 4);
    if (insets.empty()) return {};
    const SliceInsets slice{insets[0], insets[1], insets[2], insets[3]};
    // Borders may meet exactly, which leaves no middle.
    if (slice.left + slice.right > m_Size.x || slice.top + slice.bottom > m_Size.y) Fail("data-slice overlaps itself");
    return slice;
}

void SvgFile::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", m_Path, problem));
}

std::vector<float> SvgFile::Numbers(pugi::xml_node element, const char* attribute, std::size_t count) const {
    if (!element.attribute(attribute)) return {};
    std::istringstream text(element.attribute(attribute).value());
    std::vector<float> numbers;
    // Reading stops at whatever is not a number, so "4,4" yields one number and fails a count of
    // two. A blank attribute fails too, unlike an absent one.
    for (float number = 0; text >> number;) numbers.push_back(number);
    if (numbers.size() != count) Fail(fmt::format("{} must be {} numbers", attribute, count));
    return numbers;
}

std::string Markup(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

}  // namespace brindlemar

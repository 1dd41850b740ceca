/*
 * Wraps a HarfBuzz font to shape text, trace glyph outlines and measure their ink. HarfBuzz works
 * here in font units, and m_EmsPerUnit turns its results into ems with the file's own scale
 * included. Outlines arrive through the Trace callbacks, which append points to a vector of
 * contours passed as the user pointer. Emboldening is not applied to the contours, only to the
 * bounds from InkOf.
 */
#include "engine/text/Font.h"

#include <hb.h>

#include "engine/math/Numbers.h"
#include "platform/Log.h"

namespace brindlemar {
namespace {

// More segments make rounder curves but add points to every contour.
constexpr int kSegmentsPerCurve = 8;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

hb_font_t* OpenFont(const FontFile& file) {
    const Owned<hb_blob_t> blob(hb_blob_create_from_file(file.path.c_str()), hb_blob_destroy);
    const Owned<hb_face_t> face(hb_face_create(blob.get(), file.face), hb_face_destroy);
    // Only reported: HarfBuzz returns an empty face instead of null, so the code can carry on with
    // it.
    if (hb_face_get_glyph_count(face.get()) == 0) Log::Error("The font {} cannot be read.", file.path);
    // The font holds its own reference to the face, and the face to the blob, so both outlive the
    // local owners.
    return hb_font_create(face.get());
}

std::vector<Contour>& Traced(void* contours) {
    return *static_cast<std::vector<Contour>*>(contours);
}

void TraceMove(hb_draw_funcs_t*, void* contours, hb_draw_state_t*, float x, float y, void*) {
    Traced(contours).push_back({Vec2(x, y)});
}

void TraceLine(hb_draw_funcs_t*, void* contours, hb_draw_state_t*, float x, float y, void*) {
    Traced(contours).back().emplace_back(x, y);
}

void TraceCurve(hb_draw_funcs_t*, void* contours, hb_draw_state_t*, float x1, float y1, float x2, float y2, float x3,
                float y3, void*) {
    Contour& contour = Traced(contours).back();
    // The curve starts at the last point traced, which is already in the contour, so the loop
    // begins at 1.
    const Vec2 a = contour.back(), b(x1, y1), c(x2, y2), d(x3, y3);
    for (int i = 1; i <= kSegmentsPerCurve; ++i) {
        const float t = static_cast<float>(i) / kSegmentsPerCurve, s = 1 - t;
        // The cubic Bézier formula: at t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125, and
        // at t = 1 only d remains.
        contour.push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
    }
}

}  // namespace

// The members are initialised in the order they are declared, and each one here needs the one
// before it. With 1000 units per em and a scale of 1.1, an advance of 500 becomes 0.55 ems.
Font::Font(FontFile file)
    : m_File(std::move(file)),
      m_Font(OpenFont(m_File), hb_font_destroy),
      m_EmsPerUnit(m_File.scale / hb_face_get_upem(hb_font_get_face(m_Font.get()))) {}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph;
    return hb_font_get_nominal_glyph(m_Font.get(), character, &glyph);
}

std::vector<Glyph> Font::Shape(std::u16string_view text, int begin, int end, bool rightToLeft) const {
    const Owned<hb_buffer_t> owned(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_t* buffer = owned.get();
    // The whole text is passed along with the range, so HarfBuzz sees the neighbouring characters
    // as context, and clusters count from the start of the text.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text.data()), Count(text), begin, end - begin);
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in the script and language, and leaves the direction set above.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_Font.get(), buffer, nullptr, 0);
    // HarfBuzz returns right-to-left glyphs in visual order, from the left; reversing restores
    // reading order.
    if (rightToLeft) hb_buffer_reverse(buffer);

    unsigned count = 0;
    const hb_glyph_info_t* shapes = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.font = this,
                          .id = shapes[i].codepoint,
                          .unit = static_cast<int>(shapes[i].cluster),
                          .advance = places[i].x_advance * m_EmsPerUnit,
                          .offset = Vec2(places[i].x_offset, places[i].y_offset) * m_EmsPerUnit});
    }
    return glyphs;
}

std::vector<Contour> Font::ContoursOf(unsigned glyph) const {
    const Owned<hb_draw_funcs_t> tracer(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(tracer.get(), TraceMove, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(tracer.get(), TraceLine, nullptr, nullptr);
    // Quadratic curves need no callback of their own, as HarfBuzz passes them on as cubic ones.
    hb_draw_funcs_set_cubic_to_func(tracer.get(), TraceCurve, nullptr, nullptr);

    std::vector<Contour> contours;
    hb_font_get_glyph_shape(m_Font.get(), glyph, tracer.get(), &contours);
    for (Contour& contour : contours) {
        for (Vec2& point : contour) point *= m_EmsPerUnit;
    }
    return contours;
}

Bounds Font::InkOf(unsigned glyph) const {
    hb_glyph_extents_t extents;
    if (!hb_font_get_glyph_extents(m_Font.get(), glyph, &extents) || extents.width == 0 || extents.height == 0) {
        return {};
    }
    // Extents run from the bearing, downwards for most fonts.
    const Vec2 corner(extents.x_bearing, extents.y_bearing);
    const Vec2 opposite = corner + Vec2(extents.width, extents.height);
    const Vec2 grown(m_File.embolden);
    // Emboldening is already in ems, so it is added after scaling. With 0.001 ems per unit, a
    // bearing of 50, a width of 400 and 0.02 of emboldening, x runs from 0.03 to 0.47.
    return {glm::min(corner, opposite) * m_EmsPerUnit - grown, glm::max(corner, opposite) * m_EmsPerUnit + grown};
}

}  // namespace brindlemar

/*
 * Paints the dark layer as a grid of rectangles, leaving out those that fall in an opening. Draw
 * collects the live masks' boxes in local space, cuts both axes at their edges and hands each grid
 * cell to DrawPatch. That one decides by how many openings hold the cell's centre, which is enough
 * because no edge runs through a cell.
 */
#include "ui/tutorial/TutoScrim.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/render/Painter.h"
#include "engine/widgets/ScreenSpace.h"
#include "ui/tutorial/TutoMask.h"

namespace brindlemar {
namespace {

/// Where `area` must be cut along an axis for every patch to lie wholly inside or outside each opening.
std::vector<float> Cuts(int axis, const Bounds& area, const std::vector<Bounds>& openings) {
    // An area from 0 to 100 with an opening from 20 to 60 gives 0, 20, 60, 100, and so three
    // strips. Edges that coincide leave a zero-width strip, which DrawPatch skips.
    std::vector<float> cuts{area.min[axis], area.max[axis]};
    for (const Bounds& opening : openings) cuts.insert(cuts.end(), {opening.min[axis], opening.max[axis]});
    std::ranges::sort(cuts);
    return cuts;
}

}  // namespace

void TutoScrim::Describe(Fields& fields) {
    fields("color", m_Color);
    fields("frame", m_Frame);
    fields("frameMargin", m_FrameMargin);
}

void TutoScrim::Draw(Painter& painter) {
    const std::vector<Bounds> openings = Openings();
    const std::vector<float> xs = Cuts(0, Area(), openings);
    const std::vector<float> ys = Cuts(1, Area(), openings);
    for (std::size_t x = 1; x < xs.size(); ++x) {
        for (std::size_t y = 1; y < ys.size(); ++y)
            DrawPatch(painter, {{xs[x - 1], ys[y - 1]}, {xs[x], ys[y]}}, openings);
    }
}

std::vector<Bounds> TutoScrim::Openings() const {
    std::vector<Bounds> openings;
    for (const TutoMask* mask : Object().GetAllBelow<TutoMask>()) {
        // A mask that is not live opens nothing, so its place stays dark.
        if (!mask->IsLive()) continue;
        const Bounds bounds = mask->GetBox().WorldBounds();
        openings.push_back({ToLocalSpace(Object(), bounds.min), ToLocalSpace(Object(), bounds.max)});
    }
    return openings;
}

void TutoScrim::DrawPatch(Painter& painter, const Bounds& patch, const std::vector<Bounds>& openings) const {
    const auto holdsPatch = [&patch](const Bounds& opening) { return opening.Contains(patch.Center()); };
    const auto depth = std::ranges::count_if(openings, holdsPatch);
    // Where openings overlap, nothing is drawn at all, neither dark nor frame, and so they merge
    // into one.
    if (patch.IsEmpty() || depth > 1) return;
    if (depth == 0) painter.DrawRectangle(patch, m_Color);

    const Painter::State unclipped = painter.GetState();
    // The frame sprite is drawn whole for each patch it may touch; the clip keeps just this
    // patch's share of it.
    painter.Clip(patch);
    for (const Bounds& opening : openings) {
        // A frame shows inside its own opening, whose corners it rounds, but never inside another.
        if (depth > 0 && !holdsPatch(opening)) continue;
        painter.DrawSprite(m_Frame, {opening.min - m_FrameMargin, opening.max + m_FrameMargin});
    }
    // Puts back the earlier clip, or the next patch would be drawn under this one's.
    painter.SetState(unclipped);
}

}  // namespace brindlemar

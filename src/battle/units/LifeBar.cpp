/*
 * Draws a bar in layers: the back, the life just lost and the life that remains. `SetLife` starts
 * a drain from the level on show, and `LingeringLife` works out from the clock how far it has
 * come, so nothing needs updating between draws. A pooled bar needs `Reset` before it serves a new
 * owner, or it would keep the old life and look.
 */
#include "battle/units/LifeBar.h"

#include "engine/Time.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/render/Painter.h"

namespace brindlemar {
namespace {

/// The round ends are scaled with the height, so that the sprite keeps its shape at any size.
void DrawCapsule(Painter& painter, const Sprite& sprite, const Bounds& bounds, float fill) {
    // A bar 0.5 high, with a sprite 20 high and an `artPixel` of 0.05, gives 0.5 / (20 * 0.05) =
    // 0.5.
    const float scale = bounds.Size().y / (sprite.Size().y * painter.GetState().artPixel);
    painter.DrawSprite(sprite, bounds, {.detailScale = scale, .fill = fill});
}

}  // namespace

void LifeBar::Look::Describe(Fields& fields) {
    fields.Required("fill", fill);
    fields.Required("size", size);
}

void LifeBar::Describe(Fields& fields) {
    fields.Required("back", m_Back);
    fields.Required("loss", m_Loss);
    fields("looks", m_Looks);
    fields.Check("looks", !m_Looks.empty(), "needs a look");
    fields("border", m_Border);
    fields("leastFill", m_LeastFill);
    fields("drainDuration", m_DrainDuration);
}

void LifeBar::Reset(int teamId) {
    m_TeamId = teamId;
    // With both ends of the drain at 1 the result is 1 at any time, so the start time can stay as
    // it is.
    m_Life = m_DrainFrom = 1;
}

void LifeBar::SetLife(float fraction) {
    // Must be read before the two lines below change what it depends on. If a drain from 1 to 0.6
    // has reached 0.8 when a blow leaves 0.4, the new drain starts at 0.8. When healing lifts life
    // above the lingering part, both ends are equal and nothing lingers.
    m_DrainFrom = std::max(LingeringLife(), fraction);
    m_DrainStartTime = Time::Now();
    m_Life = fraction;
}

float LifeBar::LingeringLife() const {
    const float t = Clamp01((Time::Now() - m_DrainStartTime) / m_DrainDuration);
    return Lerp(m_DrainFrom, m_Life, t);
}

void LifeBar::Draw(Painter& painter) {
    const Look& look = ClampedAt(m_Looks, m_TeamId);
    const Bounds inside = Bounds::Around({}, look.size - 2 * m_Border);
    DrawCapsule(painter, m_Back, Bounds::Around({}, look.size), 1);
    if (LingeringLife() > m_Life) DrawCapsule(painter, m_Loss, inside, LingeringLife());
    // With a least fill of 0.05, a life of 0.01 is drawn as 0.05, while a life of 0 stays empty.
    DrawCapsule(painter, look.fill, inside, m_Life > 0 ? std::max(m_Life, m_LeastFill) : 0);
}

}  // namespace brindlemar

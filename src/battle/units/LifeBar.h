#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

/// The pooled bar above a walking unit or a minion. What a blow takes off lingers for a moment and then drains away.
class LifeBar : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// Readies the bar for a new owner: full, and in the look of that side.
    void Reset(int teamId);
    void SetLife(float fraction);

private:
    struct Look {
        Sprite fill;
        Vec2 size;

        void Describe(Fields& fields);
    };

    float LingeringLife() const;

    Sprite m_Back;
    Sprite m_Loss;
    /// By team.
    std::vector<Look> m_Looks;
    float m_Border = 0;
    /// A unit that is alive always shows a sliver.
    float m_LeastFill = 0;
    float m_DrainDuration = 1;

    int m_TeamId = 0;
    float m_Life = 1;
    float m_DrainFrom = 1;
    float m_DrainStartTime = 0;
};

}  // namespace brindlemar

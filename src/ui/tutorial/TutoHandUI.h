#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Box;
class Image;

/// The hand that shows where to tap or what to drag. It runs in real time, since the tutorial stops the game.
class TutoHandUI : public Component {
public:
    enum class InteractionType { MOVE, TAP };
    enum class Space { Screen, World };
    enum class Repeat { Restart, PingPong };

    /// A fixed position, or an object that is followed for as long as it exists.
    class Point {
    public:
        Point(Vec3 position = {}) : m_Position(position) {}
        Point(const SceneObject& object) : m_Object(&object) {}

        Vec3 Locate();

    private:
        Handle<const SceneObject> m_Object;
        Vec3 m_Position;
    };

    void Describe(Fields& fields) override;
    void OnLateFrame() override;

    /// Taps there.
    void Play(Point at, Space space);
    void Play(Point from, Point to, Space space, Repeat repeat);
    /// With the points it already has.
    void Play(InteractionType interaction, Space space, Repeat repeat);

private:
    void Tap();
    void Move();
    Vec2 OnScreen(Point& point) const;

    float m_MoveDuration = 1;
    float m_TapDuration = 1;
    Curve m_Curve;
    Handle<Box> m_Box;
    Handle<Image> m_HandImage;
    Sprite m_NormalSprite;
    Sprite m_HoldSprite;

    bool m_IsPlaying = false;
    InteractionType m_Interaction = InteractionType::MOVE;
    Space m_Space = Space::Screen;
    Repeat m_Repeat = Repeat::Restart;
    bool m_IsForward = true;
    float m_Percent = 0;
    Point m_From;
    Point m_To;
};

}  // namespace brindlemar

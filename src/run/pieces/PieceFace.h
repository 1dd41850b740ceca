#pragma once

#include "engine/content/Template.h"
#include "engine/math/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

class Box;
class GridGPObject;
class Label;
class ParticleEmitter;

/// What is shown on a piece's body: its counter, an arrow at each exit, and dots that stream through it while it is
/// connected to a weapon. Everything on the face is dimmed while it is not. It also plays the piece's effects.
class PieceFace : public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;
    void Wrap(Painter& painter) override;
    void Draw(Painter& painter) override;

    void SetCounter(std::string_view text);
    /// Takes back half of the shrinking of a piece in the reserve, so that its counter stays legible.
    void EnlargeCounter(float pieceScale);
    void EnableGlow(bool enable) { m_GlowContainer->SetActive(enable); }

    void Sparkle();
    void PlayDropEffect() const;
    void PlayMergeEffect() const;
    void PlayVanishEffect() const;

private:
    void DrawStream(Painter& painter, Vec2i block) const;
    /// Under the board, so that the effect outlives the piece and does not share its pops.
    void Play(const Template<SceneObject>& effect, const SceneObject& spot) const;

    Handle<GridGPObject> m_Piece;
    /// Is given the size of the shape's roomiest slab.
    Handle<Box> m_Room;
    Handle<Label> m_CounterText;
    Handle<SceneObject> m_GlowContainer;
    Handle<ParticleEmitter> m_HitSparks;
    Template<SceneObject> m_DropFX;
    Template<SceneObject> m_MergeFX;
    Template<SceneObject> m_VanishFX;
    float m_PassiveOpacity = 1;
    Sprite m_Arrow;
    Sprite m_Dot;
    Color m_DotColor;
    int m_DotsPerBlock = 1;
    /// In dots a second.
    float m_DotSpeed = 0;
    /// How far from the ends of the piece the dots appear and vanish.
    float m_DotMargin = 0;
};

}  // namespace brindlemar

#pragma once

#include <optional>
#include <vector>

#include "engine/animation/RigModel.h"
#include "engine/math/Affine.h"
#include "engine/render/Painted.h"

namespace brindlemar {

class Animator;
struct FieldSource;

/// A cut-out figure: draws the limbs of one SVG as the animator on its object poses them, in the world or among
/// widgets. Animations are written for a figure facing right, and are mirrored for art that faces left.
class Rig : public Painted {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    const RigModel& Model() const { return *m_Model; }

    /// Washes the figure with a colour that fades away over `seconds` of game time.
    void Flash(Color color = {}, float seconds = 0.15f);

private:
    /// A pose with those of the limbs it follows.
    struct Placement {
        Affine transform;
        float opacity = 1;
        float flash = 0;
    };

    Placement Posed(const Placement& parent, const Animator* animator, std::string_view part, Vec2 pivot) const;
    const Placement& Place(int limb, const Animator* animator);
    bool IsGrounded(int limb, const Animator* animator) const;
    Paint PaintFor(const Placement& placement) const;

    const RigModel* m_Model = nullptr;
    Color m_FlashColor;
    double m_FlashEnd = 0;
    float m_FlashSeconds = 1;
    /// Worked out afresh for each drawing.
    Placement m_Root;
    std::vector<std::optional<Placement>> m_Placements;
};

void ReadField(const FieldSource& source, const RigModel*& model);

}  // namespace brindlemar

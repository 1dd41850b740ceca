#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"

namespace brindlemar {

class AnimationSet;

/// One SVG taken apart into limbs. All measures are in its own pixels, from the bottom left.
class RigModel {
public:
    static constexpr int kNoLimb = -1;

    struct Limb {
        std::string name;
        Vec2 pivot;
        int parent = kNoLimb;
    };

    /// Shapes of one limb that are next to each other in the document. A head may be several, with its jaw between.
    struct Cutout {
        int limb = kNoLimb;
        Picture picture;
    };

    explicit RigModel(std::string_view path);

    Vec2 Size() const { return m_Size; }
    Vec2 Origin() const { return m_Origin; }
    bool FacesLeft() const { return m_FacesLeft; }
    /// The set that its `data-plan` names, if it has one.
    const AnimationSet* Animations() const { return m_Animations; }

    const std::vector<Limb>& Limbs() const { return m_Limbs; }
    /// From back to front.
    const std::vector<Cutout>& Cutouts() const { return m_Cutouts; }

private:
    Vec2 m_Size;
    Vec2 m_Origin;
    bool m_FacesLeft = true;
    const AnimationSet* m_Animations = nullptr;
    std::vector<Limb> m_Limbs;
    std::vector<Cutout> m_Cutouts;
};

}  // namespace brindlemar

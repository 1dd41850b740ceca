/*
 * Splits an SVG into limbs and the pictures that make them up. One walk over the document deals
 * out the shapes and notes the limbs, then a pass over the limbs links those that name a parent,
 * and only then are the pictures built. The constructor copies the results out of the
 * `Dissection`, which refers to the open file and must not outlive it.
 */
#include "engine/animation/RigModel.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/AnimationSet.h"
#include "engine/content/Content.h"
#include "engine/math/Numbers.h"
#include "engine/render/SvgFile.h"

namespace brindlemar {
namespace {

bool IsLimb(pugi::xml_node element) {
    return std::string_view(element.name()) == "g" && element.attribute("id") && element.attribute("data-pivot");
}

std::string OpeningTag(pugi::xml_node group) {
    std::string tag = "<g";
    for (const pugi::xml_attribute attribute : group.attributes()) {
        tag += fmt::format(R"( {}="{}")", attribute.name(), attribute.value());
    }
    return tag + ">";
}

/// Walks the document once, dealing its shapes out to the limbs.
class Dissection {
public:
    explicit Dissection(const SvgFile& file) : m_File(file) {
        Walk(file.Root(), RigModel::kNoLimb, "", "");
        JoinLimbs();
    }

    const std::vector<RigModel::Limb>& Limbs() const { return m_Limbs; }

    std::vector<RigModel::Cutout> Cutouts() const {
        std::vector<RigModel::Cutout> cutouts;
        for (const auto& [limb, shapes] : m_Runs) {
            // Each picture stands alone, so it gets all the collected definitions, even those that
            // came later in the document. The full document size keeps the cutouts aligned.
            cutouts.push_back({limb, Picture(m_Definitions + shapes, m_File.Size(), Picture::Margins::Trim)});
        }
        return cutouts;
    }

private:
    /// Each shape goes inside copies of its ancestors' tags, so that it keeps the styles it inherits.
    void Walk(pugi::xml_node group, int limb, const std::string& opening, const std::string& closing) {
        for (const pugi::xml_node element : group) {
            if (std::string_view(element.name()) == "defs") {
                m_Definitions += Markup(element);
            } else if (IsLimb(element) || element.find_node(IsLimb)) {
                const int owner = IsLimb(element) ? AddLimb(element, limb) : limb;
                Walk(element, owner, opening + OpeningTag(element), closing + "</g>");
            } else {
                // Head, jaw, head makes three runs, so that the jaw keeps its place between.
                if (m_Runs.empty() || m_Runs.back().first != limb) m_Runs.emplace_back(limb, "");
                m_Runs.back().second.append(opening).append(Markup(element)).append(closing);
            }
        }
    }

    int AddLimb(pugi::xml_node element, int enclosing) {
        m_Limbs.push_back({element.attribute("id").value(), *m_File.PivotOf(element), enclosing});
        m_ParentNames.push_back(element.attribute("data-parent").value());
        return Count(m_Limbs) - 1;
    }

    // Has to follow the walk, because a limb may name one that comes later. Without a
    // `data-parent` it keeps the limb that encloses it.
    void JoinLimbs() {
        for (int limb = 0; limb < Count(m_Limbs); ++limb) {
            if (m_ParentNames[limb].empty()) continue;
            const auto parent = std::ranges::find(m_Limbs, m_ParentNames[limb], &RigModel::Limb::name);
            if (parent == m_Limbs.end()) m_File.Fail(fmt::format("there is no limb '{}'", m_ParentNames[limb]));

            const int index = static_cast<int>(parent - m_Limbs.begin());
            // Each link is checked before it is stored, so the chain being climbed has no loop and
            // must end. If an arm lies in a body that names the arm as its parent, climbing from
            // the arm reaches the body and fails.
            for (int above = index; above != RigModel::kNoLimb; above = m_Limbs[above].parent) {
                if (above == limb) m_File.Fail(fmt::format("the limb '{}' follows itself", m_Limbs[limb].name));
            }
            m_Limbs[limb].parent = index;
        }
    }

    const SvgFile& m_File;
    std::string m_Definitions;
    std::vector<RigModel::Limb> m_Limbs;
    std::vector<std::string_view> m_ParentNames;
    std::vector<std::pair<int, std::string>> m_Runs;
};

}  // namespace

RigModel::RigModel(std::string_view path) {
    const SvgFile file(path);
    const Dissection dissection(file);
    m_Size = file.Size();
    m_Origin = file.Origin();
    // Anything but `right`, or no attribute at all, means left.
    m_FacesLeft = std::string_view(file.Root().attribute("data-facing").value()) != "right";
    m_Limbs = dissection.Limbs();
    m_Cutouts = dissection.Cutouts();
    if (const pugi::xml_attribute plan = file.Root().attribute("data-plan")) {
        // A plan of `biped` loads `rigs/biped`.
        m_Animations = &Content::Current().Load<AnimationSet>(fmt::format("rigs/{}", plan.value()));
    }
}

}  // namespace brindlemar

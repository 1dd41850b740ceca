/*
 * Builds object trees from authored ones. The first Build expands the source into a Plan, which
 * later builds reuse. Each build makes two passes, first creating all objects and components and
 * then reading the component fields, because a field such as an Action looks for components that
 * must already exist. The expectations of the fields that refer to the blueprint are checked last,
 * against the finished root.
 */
#include "engine/content/Blueprint.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/content/Inheritance.h"

namespace brindlemar {

/// One object of the blueprint. Capitalised keys are its components, the others its own fields.
struct Blueprint::Plan {
    struct Part {
        const ComponentType* type;
        AuthoredPtr fields;
    };

    Plan(const Authored& authored, const TypeRegistry& types) {
        // A copy, because the authored node is shared and Take removes keys. Only the entry list
        // is copied; the branches below stay shared.
        Authored own = authored;
        if (const AuthoredPtr list = own.Take("children")) {
            for (const auto& child : list->entries) children.emplace_back(*child.value, types);
        }
        // Walks `authored` while taking from `own`, as erasing from the list being walked would
        // break the loop. `key` also stays intact during Take this way.
        for (const auto& [key, value] : authored.entries) {
            if (!std::isupper(static_cast<unsigned char>(key[0]))) continue;
            const ComponentType* type = types.FindComponent(key);
            if (!type) value->Fail(key, "is not a component");
            parts.push_back({type, own.Take(key)});
        }
        ReadField({std::make_shared<const Authored>(std::move(own)), "an object"}, *this);
    }

    void Describe(Fields& fields) {
        fields("name", name);
        fields("active", isActive);
        fields("layer", layer);
        fields("position", position);
        fields("rotation", rotation);
        // Read after the rotation, so when both are given the angle replaces z and leaves x and y.
        fields("angle", rotation.z);
        fields("scale", scale);
    }

    std::unique_ptr<SceneObject> CreateObjects() const {
        auto object = std::make_unique<SceneObject>(name);
        object->SetActive(isActive);
        object->SetLayer(layer);
        object->SetLocalPosition(position);
        object->SetLocalRotation(rotation);
        object->SetLocalScale(scale);
        for (const Part& part : parts) object->Add(*part.type);
        for (const Plan& child : children) object->AddChild(child.CreateObjects());
        return object;
    }

    // Matches components and children to the plan by index, so it needs the objects that
    // CreateObjects of this same plan made, still in the same order.
    void ReadFields(SceneObject& object) const {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            Component& component = *object.Components()[i];
            bool isEnabled = true;
            Fields fields({parts[i].fields, parts[i].type->name, &object});
            fields("enabled", isEnabled);
            component.SetEnabled(isEnabled);
            component.Describe(fields);
            fields.Finish();
        }
        for (std::size_t i = 0; i < children.size(); ++i) children[i].ReadFields(*object.Children()[i]);
    }

    std::string name;
    bool isActive = true;
    Layer layer;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1};
    std::vector<Part> parts;
    std::vector<Plan> children;
};

Blueprint::Blueprint(AuthoredPtr authored, const Content& content)
    : m_Authored(std::move(authored)), m_Content(content) {}

Blueprint::~Blueprint() = default;

std::unique_ptr<SceneObject> Blueprint::Build() {
    if (!m_Plan) {
        const AuthoredPtr object = m_Authored->IsScalar() ? m_Content.ReadFile("templates", *m_Authored) : m_Authored;
        // Stored only once the plan is complete; if expanding or planning throws, the next Build
        // starts over.
        m_Plan = std::make_unique<Plan>(*ExpandObject(object, m_Content), m_Content.Types());
    }
    std::unique_ptr<SceneObject> root = m_Plan->CreateObjects();
    m_Plan->ReadFields(*root);
    CheckExpectations(*root);
    return root;
}

SceneObject& Blueprint::Prototype() {
    if (!m_Prototype) m_Prototype = Build();
    return *m_Prototype;
}

void Blueprint::Expect(const FieldSource& source, bool (*fits)(SceneObject&), std::string_view wanted) {
    // One entry for each test function is enough, so the first field with a given need is the one
    // an error names.
    if (std::ranges::count(m_Expectations, fits, &Expectation::fits) > 0) return;
    // `wanted` is kept as a view and must outlive the blueprint, while the field name is copied.
    m_Expectations.push_back({fits, wanted, source.value, std::string(source.field)});
    // A prototype that is already built is checked now; otherwise the check waits for the next
    // Build.
    if (m_Prototype) CheckExpectations(*m_Prototype);
}

void Blueprint::CheckExpectations(SceneObject& root) const {
    for (const auto& [fits, wanted, value, field] : m_Expectations) {
        if (!fits(root)) value->Fail(field, fmt::format("the template has no {} at its root", wanted));
    }
}

}  // namespace brindlemar

#pragma once

#include <memory>
#include <vector>

#include "engine/content/FieldSource.h"

namespace brindlemar {

class Content;

/// A scene or a template, ready to be built any number of times. Its file is read when it is first needed.
class Blueprint {
public:
    Blueprint(AuthoredPtr authored, const Content& content);
    ~Blueprint();

    /// All the objects, with their fields and inner references set, outside the scene and asleep.
    std::unique_ptr<SceneObject> Build();
    SceneObject& Prototype();

    /// Notes that a field needs the root to `fit`; building fails when it does not.
    void Expect(const FieldSource& source, bool (*fits)(SceneObject&), std::string_view wanted);

private:
    struct Plan;
    struct Expectation {
        bool (*fits)(SceneObject&);
        std::string_view wanted;
        AuthoredPtr value;
        std::string field;
    };

    void CheckExpectations(SceneObject& root) const;

    AuthoredPtr m_Authored;
    const Content& m_Content;
    std::unique_ptr<Plan> m_Plan;
    std::unique_ptr<SceneObject> m_Prototype;
    std::vector<Expectation> m_Expectations;
};

}  // namespace brindlemar

#pragma once

#include <string>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace brindlemar {

/// Tells the player, once, that their saved progress was found damaged at a start: that its last good copy took its
/// place, or that nothing could be saved from it. Until it is shown, every start tells it.
class RecoveryNotice : public Component {
public:
    /// What the info popup says after one outcome.
    struct Message {
        std::string m_HeaderLocKey;
        std::string m_DescLocKey;
        Template<SceneObject> m_Content;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Message m_Restored;
    Message m_Lost;
};

}  // namespace brindlemar

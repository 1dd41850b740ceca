#pragma once

#include <string>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace brindlemar {

/// Tells the player, once in the life of the game, that their saved progress was found damaged at start-up: that
/// its last good copy took its place, or that nothing could be saved from it.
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

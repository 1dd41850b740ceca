#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/screens/DebugPage.h"

namespace brindlemar {

/// Base of a page of the debug screen, which finds its pages among the components of its own template
/// (content/templates/services/debug-screen.yaml). They outlive scene loads with it.
class CustomDebugger : public Component {
public:
    virtual std::string GetTitle() const = 0;
    /// Lower ones come first.
    virtual int GetOrderIndex() const = 0;
    /// Called on an empty page each time it is shown.
    virtual void SetupScreen(DebugPage& screen) = 0;
};

}  // namespace brindlemar

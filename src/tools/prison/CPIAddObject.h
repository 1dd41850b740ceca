#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brindlemar {

/// Adds a piece to the reserve whenever A is pressed.
class CPIAddObject : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    std::string m_ObjectKey;
};

}  // namespace brindlemar

#pragma once

#include "app/Types.h"
#include "support/EngineTest.h"

namespace brindlemar {

/// An engine that knows every type, into which a test loads just the game's templates that it needs.
class FoundationTest : public EngineTest {
protected:
    FoundationTest() { Boot(AllTypes()); }

    /// They wake together, in this order, as they do in a scene.
    void Load(const std::vector<std::string>& templates) {
        std::string yaml = "children:\n";
        for (const std::string& path : templates) yaml += "  - template: " + path + "\n";
        Spawn(yaml);
        Frames(1);
    }
};

}  // namespace brindlemar

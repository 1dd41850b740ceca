#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

/// For checking layouts: L steps through the languages, and O shows every text at its longest.
class LocalizationDebugger : public Component {
public:
    /// Adds one that lasts through every scene.
    static void Create();

    void OnFrame() override;

private:
    void ForceNextLanguage();

    int _forcedIndex = -1;
};

}  // namespace brindlemar

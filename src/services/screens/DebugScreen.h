#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

class DebugPage;
class Label;
class ScrollView;

/// The testers' screen. F1 opens and closes it over any scene, and it shows one `CustomDebugger` at a time.
class DebugScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;
    void OnFrame() override;

private:
    void OnTurnPageButton(int step);
    void OnCloseButton();
    void ShowPage();

    Handle<SceneObject> m_Window;
    Handle<SceneObject> m_Arrows;
    Handle<Label> m_Title;
    Handle<ScrollView> m_Scroll;
    Handle<DebugPage> m_Page;
    int m_PageIndex = 0;
};

}  // namespace brindlemar

#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

class Button;
class Label;
class PulseAnimUI;

/// The chest of one step of the weekly track: locked, waiting to be claimed, or opened.
class WeeklyRewardUI : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;

    void SetIndex(int index) { m_Index = index; }
    void SetCount(int goal);
    void SetLocked(bool isLocked);
    void SetOpened(bool isOpened);
    void SetInteractable(bool isInteractable);

private:
    void OnButtonTap();

    Handle<Button> m_Button;
    Handle<SceneObject> m_LockedContainer;
    Handle<SceneObject> m_ClosedContainer;
    Handle<SceneObject> m_OpenedContainer;
    Handle<Label> m_CountText;
    Handle<PulseAnimUI> m_PulseAnim;
    Handle<SceneObject> m_Notif;
    int m_Index = 0;
    bool m_Interactable = false;
};

}  // namespace brindlemar

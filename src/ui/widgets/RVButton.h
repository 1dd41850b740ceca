#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brindlemar {

class Button;

/// A button that requests an extra reward. Its owner names the placement, listens and gives the reward.
class RVButton : public Component {
public:
    Event<> onRVAsked;
    Event<> onRVSuccess;

    void Describe(Fields& fields) override;
    void OnWake() override;

    virtual void Init();
    virtual bool IsAvailable() const { return !m_IsLocked; }
    virtual void RefreshState();

    void SetRVName(std::string name) { m_RVName = std::move(name); }
    void SetLocked(bool isLocked);
    void OnRVButton();

protected:
    virtual void OnRVSuccess();

private:
    bool m_ManualInit = false;
    Handle<Button> m_Button;
    std::string m_RVName;
    bool m_IsLocked = false;
};

}  // namespace brindlemar

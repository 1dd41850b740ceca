#pragma once

#include "run/input/InputController.h"

namespace brindlemar::CustomPackages {

/// What a drag controller drives, with the drag read as a `Value`.
template <class Value>
class IDragReceiver {
public:
    virtual ~IDragReceiver() = default;
    virtual void OnStartMove(Value position) = 0;
    virtual void OnMove(Value delta) = 0;
    virtual void OnEndMove(Value position) = 0;
};

/// Reports where a drag starts, each step it makes, scaled by the sensitivity, and where it ends.
template <class Value>
class DragController : public InputController {
public:
    void Describe(Fields& fields) override {
        InputController::Describe(fields);
        fields("sensitivity", m_Sensitivity);
        m_Receiver = FindPartner<IDragReceiver<Value>>(fields);
    }

protected:
    /// The touch, read as this controller reads drags.
    virtual Value DragPosition() const = 0;

private:
    void OnTouchDown() override {
        m_LastPos = DragPosition();
        m_Receiver->OnStartMove(m_LastPos);
    }

    void OnTouch() override {
        const Value position = DragPosition();
        m_Receiver->OnMove((position - m_LastPos) * m_Sensitivity);
        m_LastPos = position;
    }

    void OnTouchUp() override { m_Receiver->OnEndMove(DragPosition()); }

    float m_Sensitivity = 1;
    IDragReceiver<Value>* m_Receiver = nullptr;
    Value m_LastPos{};
};

}  // namespace brindlemar::CustomPackages

#pragma once

#include "engine/widgets/Layout.h"

namespace brindlemar {

/// Lines its children up along one axis. Those that stretch along it share the room that the others leave.
class Stack : public Layout {
public:
    void Describe(Fields& fields) override;
    Vec2 Measure(float width) override;
    void Arrange() override;

protected:
    explicit Stack(int axis) : m_Axis(axis) {}

private:
    Vec2 Extent(const std::vector<Item>& items) const;

    int m_Axis;
    float m_Spacing = 0;
};

/// From left to right.
class Row : public Stack {
public:
    Row() : Stack(0) {}
};

/// From top to bottom.
class Column : public Stack {
public:
    Column() : Stack(1) {}
};

}  // namespace brindlemar

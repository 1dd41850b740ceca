#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace brindlemar {

/// A named group of objects that cameras and ray casts can pick out. Objects start on "Default".
class Layer {
public:
    Layer() = default;
    explicit Layer(std::string_view name);

    std::uint64_t Bit() const { return m_Bit; }
    bool operator==(const Layer&) const = default;

private:
    std::uint64_t m_Bit = 1;
};

/// A set of layers.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) Add(Layer(name));
    }

    void Add(Layer layer) { m_Bits |= layer.Bit(); }
    bool Contains(Layer layer) const { return (m_Bits & layer.Bit()) != 0; }

private:
    std::uint64_t m_Bits = 0;
};

}  // namespace brindlemar

#pragma once

#include "engine/content/Names.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Drawable;

namespace detail {

using InheritedHook = void (Component::*)();

template <class T>
constexpr bool kInheritsFrameHook = requires {
    requires std::same_as<decltype(&T::OnFrame), InheritedHook>;
};

template <class T>
constexpr bool kInheritsLateHook = requires {
    requires std::same_as<decltype(&T::OnLateFrame), InheritedHook>;
};

template <class T>
std::unique_ptr<Component> CreateComponent() {
    return std::unique_ptr<Component>(new T);
}

}  // namespace detail

/// The hooks a class overrides are found when compiling, so only components that have one cost anything per frame.
template <class T>
inline constexpr ComponentType kComponentType{kTypeName<T>, &detail::CreateComponent<T>, !detail::kInheritsFrameHook<T>,
                                              !detail::kInheritsLateHook<T>, std::is_base_of_v<Drawable, T>};

}  // namespace brindlemar

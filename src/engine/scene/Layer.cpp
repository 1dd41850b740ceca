/*
 * Gives each distinct layer name one bit, by order of first use; "Default" has index 0 and so bit
 * value 1.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace brindlemar {

Layer::Layer(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    const auto index = std::ranges::find(names, name) - names.begin();
    // Index 64 means a new name with every bit taken; shifting by 64 would be undefined.
    if (index == 64) Log::Fatal("There can be no more than 64 layers.");
    if (index == std::ssize(names)) names.emplace_back(name);
    m_Bit = std::uint64_t{1} << index;
}

}  // namespace brindlemar

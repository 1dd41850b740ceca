#pragma once

#include <functional>
#include <string_view>

#include "foundation/SingletonMB.h"

namespace brindlemar {

/// Every extra that the player may ask for (a revive, a reroll, one more spin) is requested here, under the name of its
/// placement. All are granted, before the request returns.
class AdManager : public SingletonMB<AdManager> {
public:
    bool IsRVAvailable() const { return true; }
    void ShowRV(std::string_view /*placement*/, const std::function<void(bool)>& onResult) { onResult(true); }
};

}  // namespace brindlemar

#include "app/Types.h"
#include "meta/upgrades/UpgradeManager.h"

namespace brindlemar {

void AddMetaTypes(TypeRegistry& types) {
    types.Add<UpgradeManager>();
}

}  // namespace brindlemar

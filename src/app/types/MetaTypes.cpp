#include "app/Types.h"
#include "meta/preview/PreviewCamera.h"
#include "meta/preview/PreviewSetup.h"
#include "meta/rewards/AdManager.h"
#include "meta/upgrades/UpgradeManager.h"

namespace brindlemar {

void AddMetaTypes(TypeRegistry& types) {
    types.Add<UpgradeManager>();
    types.Add<AdManager>();
    types.Add<PreviewCamera>();
    types.Add<PreviewSetup>();
}

}  // namespace brindlemar

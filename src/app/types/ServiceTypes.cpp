/*
 * Registers the four service screen types with the type registry, passing them as one template
 * pack to a single Add call.
 */
#include "app/Types.h"
#include "services/screens/DebugPage.h"
#include "services/screens/DebugScreen.h"
#include "services/screens/PrivacyScreen.h"
#include "services/screens/ServiceScreens.h"

namespace brindlemar {

void AddServiceTypes(TypeRegistry& types) {
    types.Add<DebugPage, DebugScreen, PrivacyScreen, ServiceScreens>();
}

}  // namespace brindlemar

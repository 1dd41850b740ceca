/*
 * Fetches the shared asset that holds the templates of the privacy and debug screens, and names
 * the fields it is read from.
 */
#include "services/screens/ServiceScreens.h"

#include "engine/content/Fields.h"
#include "services/screens/DebugScreen.h"
#include "services/screens/PrivacyScreen.h"

namespace brindlemar {

const ServiceScreens& ServiceScreens::Get() {
    return Content::Current().Load<ServiceScreens>("ServiceScreens");
}

void ServiceScreens::Describe(Fields& fields) {
    fields("privacy", privacy);
    fields("debug", debug);
}

}  // namespace brindlemar

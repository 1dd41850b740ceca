/*
 * Hands out the text of the BRINDLEMAR_VERSION macro as a string view.
 */
#include "services/AppVersion.h"

namespace brindlemar {

std::string_view AppVersion() {
    return BRINDLEMAR_VERSION;
}

}  // namespace brindlemar

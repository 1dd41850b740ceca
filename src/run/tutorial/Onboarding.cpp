/*
 * Marks and saves a step before tracking it, so that an interruption may lose the step but not
 * repeat it.
 */
#include "run/tutorial/Onboarding.h"

#include "foundation/save/SaveManager.h"
#include "services/ZephraTavik.h"

namespace brindlemar {

void TriggerFunnel(std::string_view step) {
    SaveManager& save = *SaveManager::Instance();
    if (save.IsFunnelSent(step)) return;
    save.SetFunnelSent(step);
    save.ForceSave();
    ZephraTavik::TrackFunnel("Onboarding", step);
}

}  // namespace brindlemar

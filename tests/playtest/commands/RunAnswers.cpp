/*
 * Answers `phase` with the current phase's name, or null while there is no FSMManager.
 */
#include "playtest/Command.h"
#include "run/FSMManager.h"

namespace brindlemar {
namespace {

const LookAnswer kPhase("phase", [] {
    const FSMManager* phases = FSMManager::Instance();
    return phases ? Json(EnumName(phases->CurrentPhase())) : Json();
});

}  // namespace
}  // namespace brindlemar

/*
 * Adds the services that the rest of the game builds on to the shared registry, such as saving,
 * currency, sound, popups, pooling and translation. Each class here has a header of its own name,
 * so a new one takes one include and one line.
 */
#include "app/Types.h"
#include "foundation/Preload.h"
#include "foundation/localization/FormattedTranslator.h"
#include "foundation/localization/LocalizationData.h"
#include "foundation/localization/Translator.h"
#include "foundation/pools/FXScript.h"
#include "foundation/pools/PoolingManager.h"
#include "foundation/pools/SelfReleaseFX.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/save/RecoveryNotice.h"
#include "foundation/save/SaveManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationManager.h"
#include "foundation/utility/LineRendererPlus.h"
#include "foundation/utility/Rotator.h"
#include "foundation/utility/Upright.h"
#include "foundation/wallet/CurrencyManager.h"

namespace brindlemar {

void AddFoundationTypes(TypeRegistry& types) {
    types.Add<SaveManager>();
    types.Add<RecoveryNotice>();
    types.Add<CurrencyManager>();
    types.Add<SoundManager>();
    types.Add<VibrationManager>();
    types.Add<PopupManager>();
    types.Add<PoolingManager>();
    types.Add<FXScript>();
    types.Add<SelfReleaseFX>();
    // Added here with the translators, not in AddDataTypes, in spite of its name.
    types.Add<LocalizationData>();
    types.Add<Translator>();
    types.Add<FormattedTranslator>();
    types.Add<Rotator>();
    types.Add<Upright>();
    types.Add<LineRendererPlus>();
    // The same class holds kStartUpScene, the scene that Options::Resolve falls back on when the
    // command line names none.
    types.Add<Preload>();
}

}  // namespace brindlemar

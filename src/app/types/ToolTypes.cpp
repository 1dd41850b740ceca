/*
 * Registers the input, incremental, prison and skirmish types, plus one debugger, with the
 * registry the caller passes in. It keeps no state of its own and does nothing but a straight run
 * of Add calls, one type to a line.
 */
#include "app/Types.h"
#include "run/input/InputManager.h"
#include "run/input/Players.h"
#include "tools/debug/ZTavikCustomDebugger.h"
#include "tools/incrementals/IncrementalButton.h"
#include "tools/incrementals/IncrementalData.h"
#include "tools/incrementals/IncrementalManager.h"
#include "tools/incrementals/IncrementalView.h"
#include "tools/prison/CPIAddObject.h"
#include "tools/prison/CPIPrisonGate.h"
#include "tools/prison/CPIPrisonGateShard.h"
#include "tools/prison/CPIPrisonSpot.h"
#include "tools/prison/CPISkinDeformation.h"
#include "tools/prison/CPISoundManager.h"
#include "tools/prison/CPIWeaponChoiceView.h"
#include "tools/skirmish/CPICharacterSelectionView.h"
#include "tools/skirmish/CPILineAngle.h"
#include "tools/skirmish/Demo_CombatSystem.h"
#include "tools/skirmish/HandView.h"

namespace brindlemar {

void AddToolTypes(TypeRegistry& types) {
    types.Add<InputManager>();
    // These six types live in the CustomPackages namespace, so they need the qualifier here
    // although the function sits inside brindlemar. No header above is named after any of them;
    // the two input headers are where to look.
    types.Add<CustomPackages::PositionController>();
    types.Add<CustomPackages::SwipeController>();
    types.Add<CustomPackages::TapController>();
    types.Add<CustomPackages::Player_Position>();
    types.Add<CustomPackages::Player_Swipe>();
    types.Add<CustomPackages::Player_Tap>();
    types.Add<IncrementalData>();
    types.Add<IncrementalManager>();
    types.Add<IncrementalButton>();
    types.Add<IncrementalView>();
    // No include carries this type's name: it comes in through a header named for something else,
    // so an include must not be dropped just because its own type has gone.
    types.Add<Demo_Incrementals>();
    types.Add<CPIAddObject>();
    types.Add<CPIPrisonGate>();
    types.Add<CPIPrisonGateShard>();
    types.Add<CPIPrisonSpot>();
    types.Add<CPISkinDeformation>();
    types.Add<CPISoundManager>();
    types.Add<CPIWeaponChoiceView>();
    types.Add<CPICharacterSelectionView>();
    types.Add<CPILineAngle>();
    types.Add<Demo_CombatSystem>();
    types.Add<HandView>();
    types.Add<ZTavikCustomDebugger>();
}

}  // namespace brindlemar

#include "app/Types.h"
#include "run/input/InputManager.h"
#include "run/input/Players.h"
#include "tools/incrementals/IncrementalButton.h"
#include "tools/incrementals/IncrementalData.h"
#include "tools/incrementals/IncrementalManager.h"
#include "tools/incrementals/IncrementalView.h"

namespace brindlemar {

void AddToolTypes(TypeRegistry& types) {
    types.Add<InputManager>();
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
    types.Add<Demo_Incrementals>();
}

}  // namespace brindlemar

/*
 * Fills one registry by passing it through twelve functions in turn; a group without a call here
 * is missing from what Application gives to Content.
 */
#include "app/Types.h"

namespace brindlemar {

TypeRegistry AllTypes() {
    TypeRegistry types;
    AddEngineTypes(types);
    AddDrawingTypes(types);
    AddServiceTypes(types);
    AddFoundationTypes(types);
    AddDataTypes(types);
    AddBattleTypes(types);
    AddBoardTypes(types);
    AddRunTypes(types);
    AddMetaTypes(types);
    AddDailyTypes(types);
    AddUiTypes(types);
    AddToolTypes(types);
    return types;
}

}  // namespace brindlemar

/*
 * Declares AllTypes and the functions it calls, one for each group of types, which add to the
 * registry they are given.
 */
#pragma once

#include "engine/content/TypeRegistry.h"

namespace brindlemar {

/// Every component and data asset that content may name.
TypeRegistry AllTypes();

// A new group needs a declaration here, a definition, and a call in AllTypes. The compiler does
// not notice when the call is left out.
void AddEngineTypes(TypeRegistry& types);
void AddDrawingTypes(TypeRegistry& types);
void AddServiceTypes(TypeRegistry& types);
void AddFoundationTypes(TypeRegistry& types);
void AddDataTypes(TypeRegistry& types);
void AddBattleTypes(TypeRegistry& types);
void AddBoardTypes(TypeRegistry& types);
void AddRunTypes(TypeRegistry& types);
void AddMetaTypes(TypeRegistry& types);
void AddDailyTypes(TypeRegistry& types);
void AddUiTypes(TypeRegistry& types);
void AddToolTypes(TypeRegistry& types);

}  // namespace brindlemar

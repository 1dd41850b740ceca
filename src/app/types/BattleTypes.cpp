#include "app/Types.h"

namespace brindlemar {

void AddBattleTypes(TypeRegistry& types) {
    types.Add<>();
}

}  // namespace brindlemar

#include "app/Types.h"

namespace brindlemar {

void AddRunTypes(TypeRegistry& types) {
    types.Add<>();
}

}  // namespace brindlemar

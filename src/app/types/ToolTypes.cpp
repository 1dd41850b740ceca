#include "app/Types.h"

namespace brindlemar {

void AddToolTypes(TypeRegistry& types) {
    types.Add<>();
}

}  // namespace brindlemar

#include "app/Types.h"

namespace brindlemar {

void AddUiTypes(TypeRegistry& types) {
    types.Add<>();
}

}  // namespace brindlemar

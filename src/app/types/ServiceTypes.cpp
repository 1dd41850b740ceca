#include "app/Types.h"

namespace brindlemar {

void AddServiceTypes(TypeRegistry& types) {
    types.Add<>();
}

}  // namespace brindlemar

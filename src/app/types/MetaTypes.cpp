#include "app/Types.h"

namespace brindlemar {

void AddMetaTypes(TypeRegistry& types) {
    types.Add<>();
}

}  // namespace brindlemar

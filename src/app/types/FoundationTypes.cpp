#include "app/Types.h"
#include "foundation/Preload.h"

namespace brindlemar {

void AddFoundationTypes(TypeRegistry& types) {
    types.Add<Preload>();
}

}  // namespace brindlemar

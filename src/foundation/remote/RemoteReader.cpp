#include "foundation/remote/RemoteReader.h"

#pragma once

#include "engine/Engine.h"
#include "engine/content/Names.h"
#include "foundation/remote/RemoteReader.h"

namespace brindlemar::RemoteClasses {

/// Base of the records that the remote configuration can change, each under its class name. A record is just its
/// fields, each initialised by a `RemoteReader` call; one made with `{}` holds the defaults.
template <class Record>
class RemoteRecord : public RemoteReader {
public:
    RemoteRecord() = default;

    /// The values in force, read on first use and kept until the game shuts down.
    static const Record& GetConfig() { return Engine::Current().Shared<InForce>().record; }

private:
    struct InForce {
        Record record{RemoteRecord(kTypeName<Record>)};
    };

    explicit RemoteRecord(std::string_view name) : RemoteReader(name) {}
};

}  // namespace brindlemar::RemoteClasses

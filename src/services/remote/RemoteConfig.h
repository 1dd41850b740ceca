#pragma once

#include <filesystem>
#include <span>

#include "services/remote/RemoteFields.h"

namespace brindlemar {

/// The remote-configuration file, `{"BossFights": {"enableSystem": true}}`: record, then field.
class RemoteConfig {
public:
    RemoteConfig() = default;
    /// A file that does not parse is reported and counts as empty, and so is a record that is not among `records`.
    RemoteConfig(const std::filesystem::path& file, std::span<const std::string_view> records);

    RemoteFields FieldsOf(std::string_view record) const;

private:
    std::map<std::string, RemoteItem, std::less<>> m_Items;
};

}  // namespace brindlemar

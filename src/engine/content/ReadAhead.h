#pragma once

#include <filesystem>

#include "platform/WorkerPool.h"

namespace brindlemar {

/// Parses the scenes, templates and data on other threads for as long as it lives, so that neither the launch nor the
/// first use of a template waits for the parser.
class ReadAhead {
public:
    explicit ReadAhead(const std::filesystem::path& contentFolder);

private:
    WorkerPool m_Workers;
};

}  // namespace brindlemar

#pragma once

#include <filesystem>

namespace brindlemar {

/// Ends this process with SIGKILL that long from now.
void KillAfter(int microseconds);

/// Ends this process with SIGKILL right after it has written that many times to files of the folder, counting only the
/// writes at which `counts` holds. Few moments picked by a timer fall between two writes.
void KillAfterWrites(const std::filesystem::path& folder, int writes, bool (*counts)());

}  // namespace brindlemar

/*
 * Gives each content folder a job of its own, which walks it recursively and parses the YAML files
 * it finds.
 */
#include "engine/content/ReadAhead.h"

#include "engine/content/Authored.h"

namespace brindlemar {
namespace {

void Read(const std::filesystem::path& root, const std::filesystem::path& file) {
    try {
        ReadAuthoredFile(file, file.lexically_relative(root).generic_string());
    } catch (const ContentError&) {
        // Whoever needs the file meets the same mistake, and reports it.
    }
}

}  // namespace

ReadAhead::ReadAhead(const std::filesystem::path& contentFolder) {
    for (const char* folder : {"scenes", "templates", "data"}) {
        // The path is captured by value because a job may still run after the constructor's
        // argument is gone.
        m_Workers.Add([contentFolder, folder] {
            std::error_code error;
            // With an error code, a missing folder ends the walk instead of throwing.
            std::filesystem::recursive_directory_iterator file(contentFolder / folder, error);
            for (; !error && file != end(file); file.increment(error)) {
                if (file->path().extension() == ".yaml") Read(contentFolder, file->path());
            }
        });
    }
}

}  // namespace brindlemar

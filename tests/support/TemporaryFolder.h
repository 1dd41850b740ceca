/*
 * Makes a uniquely named folder under the system's temporary directory for a test to fill and read
 * back, and deletes the whole tree when the object is destroyed.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace brindlemar {

/// An empty folder that goes away with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "brindlemar-XXXXXX";
        // mkdtemp writes the name it picked over the X's in `pattern`, so the string must be
        // writable and holds the real path afterwards.
        if (!mkdtemp(pattern.data())) {
            throw std::filesystem::filesystem_error("cannot make a temporary folder", pattern,
                                                    std::error_code(errno, std::generic_category()));
        }
        m_Path = pattern;
    }
    ~TemporaryFolder() { std::filesystem::remove_all(m_Path); }

    // A copy would delete the same folder a second time.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

    std::filesystem::path Write(const std::filesystem::path& name, std::string_view text) const {
        std::filesystem::create_directories((m_Path / name).parent_path());
        // The stream is a temporary, so the file is closed before its path is returned.
        std::ofstream(m_Path / name) << text;
        return m_Path / name;
    }

    // A missing file reads as empty text.
    std::string Read(const std::filesystem::path& name) const {
        return (std::ostringstream() << std::ifstream(m_Path / name).rdbuf()).str();
    }

private:
    std::filesystem::path m_Path;
};

}  // namespace brindlemar

#pragma once

#include <filesystem>
#include <string>

namespace brindlemar {

struct FieldSource;

/// A sound, authored by its key: the recipe is content/sounds/<Key>.yaml and the build renders it to sounds/<Key>.wav.
class AudioClip {
public:
    explicit operator bool() const { return !m_File.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::filesystem::path& File() const { return m_File; }

    friend void ReadField(const FieldSource& source, AudioClip& clip);

private:
    std::filesystem::path m_File;
};

}  // namespace brindlemar

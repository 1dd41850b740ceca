#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/content/FieldSource.h"

namespace brindlemar {

/// Keeps what is made from each SVG file, from its first use for as long as the engine runs.
template <class Art>
class ArtLibrary {
public:
    static const Art& Load(std::string_view path) {
        auto& loaded = Engine::Current().Shared<ArtLibrary>().m_Loaded;
        const auto found = loaded.find(path);
        return (found != loaded.end() ? found : loaded.try_emplace(std::string(path), path).first)->second;
    }

    /// A fault in the picture is reported at the field that names it.
    static const Art& Load(const FieldSource& source) {
        const std::string& path = source.Text();
        try {
            return Load(path);
        } catch (const ContentError& error) {
            source.Fail(error.what());
        }
    }

private:
    std::map<std::string, Art, std::less<>> m_Loaded;
};

}  // namespace brindlemar

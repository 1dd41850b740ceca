#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <yaml-cpp/yaml.h>

namespace brindlemar::synth {

/// The values a number may take, both ends included.
struct Range {
    float min;
    float max;
};

/// A YAML mapping that knows where it came from, so that any wrong field is reported as a RecipeError with its file
/// and line.
class Fields {
public:
    static Fields Load(const std::filesystem::path& file);

    /// Rejects every other field: a misspelt one would otherwise silently keep its default.
    void Allow(std::initializer_list<std::string_view> names) const;

    bool Has(const char* name) const;
    std::string Text(const char* name) const;
    float Number(const char* name, Range range, float fallback) const;
    /// One number or a list of them.
    std::vector<float> Numbers(const char* name, Range range, float fallback) const;
    /// A nested mapping, empty when absent.
    Fields Child(const char* name) const;
    /// A list of at least one mapping.
    std::vector<Fields> Children(const char* name) const;

    template <typename T>
    T Choice(const char* name, std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const std::string text = Text(name);
        std::string known;
        for (const auto& [word, value] : choices) {
            if (word == text) return value;
            known.append(" ").append(word);
        }
        Fail(name, "expected one of:" + known);
    }

    [[noreturn]] void Fail(const char* name, std::string_view problem) const;

private:
    Fields(const YAML::Node& node, std::string file);

    Fields Nested(const YAML::Node& node, const char* name) const;
    float ToNumber(const YAML::Node& node, const char* name, Range range) const;

    YAML::Node m_Node;
    std::string m_File;
};

}  // namespace brindlemar::synth

/*
 * Reads typed values from a YAML mapping and reports bad ones as a RecipeError. Load checks that
 * the root is a mapping, and nested mappings come back as further Fields that carry the same file
 * name, so an error deep in the recipe can still name its file. Failed checks on fields end in
 * Fail, which throws and so never returns to the reader.
 */
#include "tools/synth/Fields.h"

#include <algorithm>

#include <fmt/format.h>

#include "tools/synth/RecipeError.h"

namespace brindlemar::synth {

Fields::Fields(const YAML::Node& node, std::string file) : m_Node(node), m_File(std::move(file)) {}

Fields Fields::Load(const std::filesystem::path& file) {
    try {
        const YAML::Node root = YAML::LoadFile(file.string());
        // An empty file loads as a null node and is rejected here as well.
        if (!root.IsMap()) throw RecipeError(fmt::format("{}:1: expected a mapping", file.string()));
        return {root, file.string()};
    } catch (const YAML::BadFile&) {
        throw RecipeError(fmt::format("{}: cannot be read", file.string()));
    } catch (const YAML::ParserException& error) {
        // The parser counts lines from zero, hence the added one.
        throw RecipeError(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
}

void Fields::Allow(std::initializer_list<std::string_view> names) const {
    for (const auto& field : m_Node) {
        const std::string name = field.first.Scalar();
        if (std::ranges::find(names, name) == names.end()) {
            Fail(name.c_str(), fmt::format("unknown field; expected one of: {}", fmt::join(names, " ")));
        }
    }
}

bool Fields::Has(const char* name) const {
    // The node is const here, so asking for a missing name does not add it to the mapping.
    return m_Node[name].IsDefined();
}

std::string Fields::Text(const char* name) const {
    // Has comes first because asking a missing node for its type throws yaml-cpp's own exception,
    // which does not name the file.
    if (!Has(name) || !m_Node[name].IsScalar()) Fail(name, "expected text");
    return m_Node[name].Scalar();
}

float Fields::Number(const char* name, Range range, float fallback) const {
    // The range applies only to a value that is written down; the fallback is returned unchecked.
    return Has(name) ? ToNumber(m_Node[name], name, range) : fallback;
}

std::vector<float> Fields::Numbers(const char* name, Range range, float fallback) const {
    // Anything but a list goes through Number: a plain 3 gives {3}, and an absent field gives just
    // the fallback. An empty list gives an empty result.
    if (!Has(name) || !m_Node[name].IsSequence()) return {Number(name, range, fallback)};
    std::vector<float> numbers;
    for (const YAML::Node& item : m_Node[name]) numbers.push_back(ToNumber(item, name, range));
    return numbers;
}

Fields Fields::Child(const char* name) const {
    // An empty mapping lets the caller read every default as usual. A field that is present but
    // not a mapping still fails.
    return Nested(Has(name) ? m_Node[name] : YAML::Node(YAML::NodeType::Map), name);
}

std::vector<Fields> Fields::Children(const char* name) const {
    if (!Has(name) || !m_Node[name].IsSequence() || m_Node[name].size() == 0) Fail(name, "expected a list");
    std::vector<Fields> children;
    for (const YAML::Node& item : m_Node[name]) children.push_back(Nested(item, name));
    return children;
}

void Fields::Fail(const char* name, std::string_view problem) const {
    // A missing field has no position of its own, so the error points at the mapping that lacks
    // it.
    const YAML::Mark mark = Has(name) ? m_Node[name].Mark() : m_Node.Mark();
    throw RecipeError(fmt::format("{}:{}: {}: {}", m_File, mark.line + 1, name, problem));
}

Fields Fields::Nested(const YAML::Node& node, const char* name) const {
    if (!node.IsMap()) Fail(name, "expected a mapping");
    return {node, m_File};
}

float Fields::ToNumber(const YAML::Node& node, const char* name, Range range) const {
    float number = 0;
    // decode returns false on bad text instead of throwing, so Fail can word the error. NaN fails
    // the comparisons and is rejected too.
    if (YAML::convert<float>::decode(node, number) && number >= range.min && number <= range.max) return number;
    Fail(name, fmt::format("expected a number from {} to {}", range.min, range.max));
}

}  // namespace brindlemar::synth

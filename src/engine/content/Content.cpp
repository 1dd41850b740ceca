/*
 * Finds authored files in the content roots and keeps what is made from them. Assets and
 * blueprints sit in maps keyed by KeyOf, so fields that name the same path share one object. An
 * asset is created and read on its first request, whereas a blueprint is only registered and gets
 * built later. The references handed out stay valid as more is loaded, because the objects are
 * held by pointer.
 */
#include "engine/content/Content.h"

#include <set>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/content/Blueprint.h"
#include "engine/content/Fields.h"
#include "engine/content/Inheritance.h"

namespace brindlemar {
namespace {

std::string FileName(std::string_view folder, const Authored& path) {
    return fmt::format("{}/{}.yaml", folder, path.text);
}

}  // namespace

Content::Content(std::vector<std::filesystem::path> roots, TypeRegistry types)
    : m_Roots(std::move(roots)), m_Types(std::move(types)) {}

Content::~Content() = default;

Content& Content::Current() {
    return Engine::Current().GetContent();
}

AuthoredPtr Content::Scalar(std::string_view text) {
    // No file is set, so errors on such a value show "code" as their place.
    return std::make_shared<Authored>(Authored::Kind::Scalar, std::string(text));
}

// A scalar is keyed by its text alone, so equal paths written in different files meet in one
// entry. A value written in place is keyed by its node as well, so two identical maps in different
// places remain separate.
Content::Key Content::KeyOf(const AuthoredPtr& value) {
    return {value->text, value->IsScalar() ? nullptr : value};
}

std::filesystem::path Content::Locate(const std::filesystem::path& relativePath) const {
    for (const auto& root : m_Roots) {
        if (std::filesystem::exists(root / relativePath)) return root / relativePath;
    }
    return {};
}

std::vector<std::string> Content::List(std::string_view folder) const {
    // The set sorts the names and merges those found in more than one root.
    std::set<std::string> paths;
    for (const auto& root : m_Roots) {
        // With an error code, a root that lacks the folder gives an empty range instead of an
        // exception.
        std::error_code missingFolder;
        for (const auto& file : std::filesystem::recursive_directory_iterator(root / folder, missingFolder)) {
            if (file.path().extension() != ".yaml") continue;
            // For the folder "data", the file data/cards/red.yaml becomes "cards/red".
            paths.insert(file.path().lexically_relative(root / folder).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::filesystem::path Content::Require(std::string_view folder, const Authored& path) const {
    std::filesystem::path file = Locate(FileName(folder, path));
    if (file.empty()) path.Fail(path.text, fmt::format("there is no file {}", FileName(folder, path)));
    return file;
}

AuthoredPtr Content::ReadFile(std::string_view folder, const Authored& path) const {
    return ReadAuthoredFile(Require(folder, path), FileName(folder, path));
}

Blueprint& Content::AddBlueprint(Key key, AuthoredPtr authored) {
    Blueprint& blueprint = *m_Blueprints.emplace_back(std::make_unique<Blueprint>(std::move(authored), *this));
    m_BlueprintsByKey[std::move(key)] = &blueprint;
    return blueprint;
}

Blueprint& Content::SceneBlueprint(std::string_view name) {
    const AuthoredPtr file = ReadFile("scenes", *Scalar(name));
    // The key of a scene holds its parsed tree, not its name. It is found again because
    // ReadAuthoredFile returns the same pointer for the same path.
    const auto known = m_BlueprintsByKey.find(KeyOf(file));
    return known != m_BlueprintsByKey.end() ? *known->second : AddBlueprint(KeyOf(file), file);
}

Blueprint& Content::BlueprintFor(const FieldSource& source, bool (*fits)(SceneObject&), std::string_view wanted) {
    const auto known = m_BlueprintsByKey.find(KeyOf(source.value));
    const bool isNew = known == m_BlueprintsByKey.end();
    // Makes a missing template fail when the field is read and not at the first Build.
    if (isNew && source.value->IsScalar()) Require("templates", *source.value);
    Blueprint& blueprint = isNew ? AddBlueprint(KeyOf(source.value), source.value) : *known->second;
    blueprint.Expect(source, fits, wanted);
    return blueprint;
}

const DataAsset& Content::AnyAssetFor(const FieldSource& source, std::string_view defaultType) {
    // Reading the fields below may load further assets and add to this map. The reference survives
    // that, since inserting into a std::map does not move its nodes.
    std::unique_ptr<DataAsset>& asset = m_Assets[KeyOf(source.value)];
    if (asset) return *asset;

    const AuthoredPtr authored =
        ExpandAsset(source.value->IsScalar() ? ReadFile("data", *source.value) : source.value, *this);
    const AuthoredPtr type = authored->Find("type");
    std::string typeName(type ? type->text : defaultType);
    const TypeRegistry::AssetFactory create = m_Types.FindAsset(typeName);
    if (!create) authored->Fail("type", fmt::format("'{}' is not a kind of data asset", typeName));

    // The asset is on record before its fields are read, so assets may refer to one another in a ring.
    asset = create();
    Fields fields({authored, typeName});
    fields("type", typeName);
    asset->Describe(fields);
    fields.Finish();
    return *asset;
}

const std::vector<const DataAsset*>& Content::LoadAnyIn(std::string_view folder) {
    // The iterator stays valid for the same reason while the assets of the folder are loaded.
    const auto [entry, isNew] = m_Folders.try_emplace(std::string(folder));
    if (!isNew) return entry->second;

    const std::filesystem::path prefix(folder);
    for (const std::string& name : List(("data" / prefix).string())) {
        const AuthoredPtr path = Scalar((prefix / name).generic_string());
        if (!ReadFile("data", *path)->Find("params")) entry->second.push_back(&AnyAssetFor({path, "asset"}, ""));
    }
    return entry->second;
}

// The last loop goes by index and asks for the size in each round, since a Prototype call may
// append to m_Blueprints and move its storage. With two blueprints registered and a third brought
// in by the second, it runs three times.
std::vector<SceneObject*> Content::CheckAll() {
    LoadAnyIn("");
    for (const std::string& scene : List("scenes")) SceneBlueprint(scene);

    // Building one blueprint brings in those it names.
    std::vector<SceneObject*> roots;
    while (roots.size() < m_Blueprints.size()) roots.push_back(&m_Blueprints[roots.size()]->Prototype());
    return roots;
}

}  // namespace brindlemar

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/content/FieldSource.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"

namespace brindlemar {

/// Everything authored: finds files, and keeps each data asset and blueprint from its first use on.
/// A mistake in a file throws `ContentError`.
class Content {
public:
    /// A file is taken from the first of `roots` that has it.
    Content(std::vector<std::filesystem::path> roots, TypeRegistry types);
    ~Content();

    static Content& Current();

    /// The asset in data/<path>.yaml.
    template <class T>
    const T& Load(std::string_view path) {
        return AssetFor<T>({Scalar(path), "asset"});
    }

    /// Every `T` in and below data/<folder>, by file name. A file with `params` is only a base for others.
    template <class T>
    std::vector<const T*> LoadFolder(std::string_view folder) {
        std::vector<const T*> matching;
        for (const DataAsset* asset : LoadAnyIn(folder)) {
            if (const T* match = dynamic_cast<const T*>(asset)) matching.push_back(match);
        }
        return matching;
    }

    /// The template in templates/<path>.yaml.
    template <class T = SceneObject>
    Template<T> LoadTemplate(std::string_view path) {
        return Template<T>(BlueprintFor({Scalar(path), "template"}, &HasPart<T>, kTypeName<T>));
    }

    /// Loads every scene and asset and every template they lead to; returns the roots of the scenes and templates.
    std::vector<SceneObject*> CheckAll();

    /// Empty when no root has the file.
    std::filesystem::path Locate(const std::filesystem::path& relativePath) const;
    /// The YAML files in and below a folder, as sorted paths from that folder without their extension.
    std::vector<std::string> List(std::string_view folder) const;
    AuthoredPtr ReadFile(std::string_view folder, const Authored& path) const;
    const TypeRegistry& Types() const { return m_Types; }

    Blueprint& SceneBlueprint(std::string_view name);
    Blueprint& BlueprintFor(const FieldSource& source, bool (*fits)(SceneObject&), std::string_view wanted);

    template <class T>
    const T& AssetFor(const FieldSource& source) {
        const T* asset = dynamic_cast<const T*>(&AnyAssetFor(source, kTypeName<T>));
        if (!asset) source.Fail("must be a " + std::string(kTypeName<T>));
        return *asset;
    }

private:
    /// What is loaded from a file is known by its path, what is written in place by its value.
    using Key = std::pair<std::string, AuthoredPtr>;

    static AuthoredPtr Scalar(std::string_view text);
    static Key KeyOf(const AuthoredPtr& value);
    std::filesystem::path Require(std::string_view folder, const Authored& path) const;
    Blueprint& AddBlueprint(Key key, AuthoredPtr authored);
    const DataAsset& AnyAssetFor(const FieldSource& source, std::string_view defaultType);
    const std::vector<const DataAsset*>& LoadAnyIn(std::string_view folder);

    std::vector<std::filesystem::path> m_Roots;
    TypeRegistry m_Types;
    std::map<Key, std::unique_ptr<DataAsset>> m_Assets;
    std::map<std::string, std::vector<const DataAsset*>> m_Folders;
    std::map<Key, Blueprint*> m_BlueprintsByKey;
    std::vector<std::unique_ptr<Blueprint>> m_Blueprints;
};

}  // namespace brindlemar

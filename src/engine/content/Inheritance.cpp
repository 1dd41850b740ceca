/*
 * Turns authored maps that build on other files into complete ones. The named file is read, its
 * `$name` params are filled, it is expanded in turn, and the entry's own keys are merged over the
 * result. Nodes are shared by pointer, so a step copies the node it changes and puts the copy in
 * place. A depth count travels with the recursion and stops an entry that is built on itself.
 */
#include "engine/content/Inheritance.h"

#include <cctype>
#include <span>

#include <fmt/core.h>

#include "engine/content/Content.h"

namespace brindlemar {
namespace {

constexpr int kDeepestNesting = 64;

AuthoredPtr Share(Authored value) {
    return std::make_shared<Authored>(std::move(value));
}

bool IsNothing(const AuthoredPtr& value) {
    return value->kind == Authored::Kind::Nothing;
}

/// Maps merge key by key and `~` removes a key; anything else is replaced whole.
Authored Merge(Authored base, const Authored& patch) {
    // For example, {a: 1, b: {x: 1, y: 2}} patched with {a: ~, b: {y: 3}} gives {b: {x: 1, y: 3}}.
    // A `~` for a key that the base lacks is stored like any other value.
    for (const auto& [key, value] : patch.entries) {
        const AuthoredPtr old = base.Find(key);
        if (old && IsNothing(value)) {
            base.Take(key);
        } else {
            base.Set(key, old && old->IsMap() && value->IsMap() ? Share(Merge(*old, *value)) : value);
        }
    }
    // Without a template the base is a default `Authored`, so the kind is set here. Later errors
    // about the merged map point at the patch.
    base.kind = Authored::Kind::Map;
    base.file = patch.file;
    base.line = patch.line;
    return base;
}

/// A scalar that is just "$name" becomes the argument, whatever its kind; elsewhere the argument's text is put in.
AuthoredPtr FillScalar(const AuthoredPtr& scalar, const Authored& arguments) {
    Authored filled = *scalar;
    std::string& text = filled.text;
    for (std::size_t start = text.find('$'); start != std::string::npos; start = text.find('$', start)) {
        // Only letters and digits belong to a name, so "$size_big" looks up "size".
        std::size_t end = start + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        AuthoredPtr argument = arguments.Find(text.substr(start + 1, end - start - 1));
        if (!argument) scalar->Fail(text, "names no entry of params");
        // A `~` inside longer text also turns the whole scalar into nothing, which lets `Fill`
        // drop the entry.
        if (end - start == text.size() || IsNothing(argument)) return argument;
        text.replace(start, end - start, argument->text);
        // Continues after the inserted text, so a `$` that came from an argument is not filled
        // again.
        start += argument->text.size();
    }
    return Share(std::move(filled));
}

/// An entry whose argument is `~` is left out. A key that is just "$name" becomes the argument's text.
AuthoredPtr Fill(const AuthoredPtr& value, const Authored& arguments) {
    if (value->IsScalar()) return value->text.find('$') == std::string::npos ? value : FillScalar(value, arguments);

    Authored filled{.kind = value->kind, .file = value->file, .line = value->line};
    for (const auto& [key, original] : value->entries) {
        AuthoredPtr entry = Fill(original, arguments);
        // A `~` written in the file itself stays, because `Merge` needs it to remove an inherited
        // key.
        if (IsNothing(entry) && !IsNothing(original)) continue;
        const AuthoredPtr named = key.starts_with('$') ? arguments.Find(key.substr(1)) : nullptr;
        filled.entries.push_back({named ? named->text : key, std::move(entry)});
    }
    return Share(std::move(filled));
}

// The `params` are both the list of accepted names and their defaults: params {hp: 10, speed: 2}
// with {hp: 30} fills `$hp` with 30 and `$speed` with 2.
AuthoredPtr WithArguments(const AuthoredPtr& file, const AuthoredPtr& given) {
    Authored body = *file;
    const AuthoredPtr params = body.Take("params");
    Authored arguments = params ? *params : Authored{};
    if (given) {
        for (const auto& [name, argument] : given->entries) {
            if (!arguments.Find(name)) argument->Fail(name, fmt::format("is not among the params of {}", *file->file));
            arguments.Set(name, argument);
        }
    }
    // A file without `params` is returned as it is, so a `$` in it stays plain text.
    return params ? Fill(Share(std::move(body)), arguments) : file;
}

void CheckExpandable(const Authored& value, int depth) {
    if (!value.IsMap()) value.Fail("entry", "must be a map");
    // Templates, bases and nested children each add one to the depth, so a cycle ends here instead
    // of exhausting the stack.
    if (depth > kDeepestNesting) value.Fail("entry", "is built on itself");
}

/// The child indices that lead to the nearest descendant of that name; empty when there is none.
std::vector<int> RouteTo(const Authored& top, std::string_view name) {
    // Searches breadth first, using `open` as a queue that is read by index while it grows. The
    // top object's own name is not tested, and among equals in depth the earlier one wins. The
    // second child's first child has the route {1, 0}.
    std::vector<std::pair<const Authored*, std::vector<int>>> open{{&top, {}}};
    for (std::size_t next = 0; next < open.size(); ++next) {
        const AuthoredPtr children = open[next].first->Find("children");
        for (int i = 0; children && i < std::ssize(children->entries); ++i) {
            const Authored& child = *children->entries[i].value;
            std::vector<int> route = open[next].second;
            route.push_back(i);
            if (const AuthoredPtr childName = child.Find("name"); childName && childName->text == name) return route;
            open.emplace_back(&child, std::move(route));
        }
    }
    return {};
}

// Expands objects by mutual recursion: `Expand` fetches what an object is built on, and `Patch`
// lays the object's keys over it and expands the children it adds.
class ObjectExpander {
public:
    explicit ObjectExpander(const Content& content) : m_Content(content) {}

    Authored Expand(const Authored& object, int depth) const {
        CheckExpandable(object, depth);
        Authored own = object;
        // The keys that steer the expansion are taken out, so they do not end up in the merged
        // object.
        const AuthoredPtr given = own.Take("with");
        AuthoredPtr file;
        if (const AuthoredPtr path = own.Take("template")) file = m_Content.ReadFile("templates", *path);
        if (const AuthoredPtr name = own.Take("scene")) file = m_Content.ReadFile("scenes", *name);
        if (given && !file) given->Fail("with", "needs a template");
        return Patch(file ? Expand(*WithArguments(file, given), depth + 1) : Authored{}, std::move(own), depth);
    }

private:
    Authored Patch(Authored object, Authored patch, int depth) const {
        // Both are taken out before the merge, which would otherwise replace the inherited
        // children with the new list. Overrides run before the new children are appended, so they
        // do not reach children added by this same patch.
        const AuthoredPtr added = patch.Take("children");
        const AuthoredPtr overrides = patch.Take("override");
        object = Merge(std::move(object), patch);
        if (overrides) {
            for (const auto& [name, innerPatch] : overrides->entries) {
                CheckExpandable(*innerPatch, depth);
                const std::vector<int> route = RouteTo(object, name);
                // `PatchAt` takes an empty route to mean the object itself, so a name that was not
                // found must stop here.
                if (route.empty()) innerPatch->Fail(name, "names no object of the template");
                object = PatchAt(std::move(object), route, *innerPatch, depth);
            }
        }
        if (added) {
            if (added->IsScalar() || added->IsMap()) added->Fail("children", "must be a list");
            const AuthoredPtr inherited = object.Find("children");
            Authored children = inherited ? *inherited : Authored{.kind = Authored::Kind::List};
            for (const auto& child : added->entries) {
                children.entries.push_back({{}, Share(Expand(*child.value, depth + 1))});
            }
            object.Set("children", Share(std::move(children)));
        }
        return object;
    }

    // Walks down the route and replaces each node on it with a changed copy, while siblings stay
    // shared. The route must come from `RouteTo` on this same object, since the children it passes
    // through are taken to exist.
    Authored PatchAt(Authored object, std::span<const int> route, const Authored& patch, int depth) const {
        if (route.empty()) return Patch(std::move(object), patch, depth);
        Authored children = *object.Find("children");
        AuthoredPtr& child = children.entries[route.front()].value;
        child = Share(PatchAt(*child, route.subspan(1), patch, depth));
        object.Set("children", Share(std::move(children)));
        return object;
    }

    const Content& m_Content;
};

Authored ExpandAssetAt(const Authored& asset, const Content& content, int depth) {
    CheckExpandable(asset, depth);
    Authored own = asset;
    const AuthoredPtr path = own.Take("base");
    if (!path) return own;
    const AuthoredPtr base = WithArguments(content.ReadFile("data", *path), own.Take("with"));
    // The base is expanded first, so the keys of the asset nearest to the request win.
    return Merge(ExpandAssetAt(*base, content, depth + 1), own);
}

}  // namespace

AuthoredPtr ExpandObject(const AuthoredPtr& object, const Content& content) {
    // No arguments are given at the top, so an object with `params` is filled from its defaults.
    return Share(ObjectExpander(content).Expand(*WithArguments(object, nullptr), 0));
}

AuthoredPtr ExpandAsset(const AuthoredPtr& asset, const Content& content) {
    return Share(ExpandAssetAt(*asset, content, 0));
}

}  // namespace brindlemar

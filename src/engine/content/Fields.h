#pragma once

#include <bitset>
#include <functional>

#include "engine/content/Content.h"
#include "engine/content/FieldSource.h"
#include "engine/content/Template.h"
#include "engine/scene/SceneObject.h"

namespace brindlemar {

/// What a type's `Describe` lists its authored fields and button handlers on. Loading, copying a template and
/// checking the content all come from that one description.
class Fields {
public:
    /// Reads one map. Call `Finish` after the description.
    explicit Fields(const FieldSource& source);

    /// A value that is left out keeps its default; a reference must be given.
    template <class T>
    void operator()(std::string_view name, T& value) {
        Read(name, value, kIsRequiredField<T>);
    }

    template <class T>
    void Optional(std::string_view name, T& value) {
        Read(name, value, false);
    }

    template <class T>
    void Required(std::string_view name, T& value) {
        Read(name, value, true);
    }

    /// Rejects what was just read, as in `fields.Check("waves", !m_Waves.empty(), "needs a wave")`.
    void Check(std::string_view name, bool isSound, std::string_view problem) const;

    /// Offers a method to buttons as "Class.Name". It takes nothing, a toggle's bool, or the n of "Class.Name(n)".
    template <class Owner, class Method>
    void Handler(std::string_view name, Owner* owner, Method method) {
        if (name != m_WantedHandler) return;
        m_FoundHandler = [owner, method]([[maybe_unused]] int argument) {
            if constexpr (std::is_invocable_v<Method, Owner*>) {
                (owner->*method)();
            } else {
                (owner->*method)(argument);
            }
        };
    }

    /// Fails on a key that the description did not name.
    void Finish() const;

    static std::function<void(int)> FindHandler(Component& component, std::string_view name);

private:
    static constexpr std::size_t kMostFields = 128;

    Fields() = default;

    template <class T>
    void Read(std::string_view name, T& value, bool isRequired) {
        if (const AuthoredPtr* authored = Claim(name, isRequired))
            ReadField(FieldSource{*authored, name, m_Owner}, value);
    }

    const AuthoredPtr* Claim(std::string_view name, bool isRequired);

    const Authored* m_Map = nullptr;
    std::string_view m_MapName;
    SceneObject* m_Owner = nullptr;
    std::bitset<kMostFields> m_Claimed;
    std::string_view m_WantedHandler;
    std::function<void(int)> m_FoundHandler;
};

/// A plain record with a `Describe` of its own is authored as a map.
template <class Record>
requires requires(Record& record, Fields& fields) {
    record.Describe(fields);
}
void ReadField(const FieldSource& source, Record& record) {
    Fields fields(source);
    record.Describe(fields);
    fields.Finish();
}

/// Finds the nearest object of the authored name that `fits`: the owner, below it, then around each ancestor, never
/// leaving the template. "A/B" is the nearest B below the nearest A, "." the owner and ".." its parent.
SceneObject& ResolveReference(const FieldSource& source, bool (*fits)(SceneObject&), std::string_view wanted);

template <class T>
inline constexpr bool kIsRequiredField<Handle<T>> = true;

template <class T>
void ReadField(const FieldSource& source, Handle<T>& handle) {
    handle = PartOf<T>(ResolveReference(source, &HasPart<T>, kTypeName<T>));
}

template <class T>
inline constexpr bool kIsRequiredField<Template<T>> = true;

/// A path below content/templates, or an object written in place.
template <class T>
void ReadField(const FieldSource& source, Template<T>& value) {
    value = Template<T>(Content::Current().BlueprintFor(source, &HasPart<T>, kTypeName<T>));
}

/// A path below content/data, or an asset written in place, whose `type` defaults to the field's.
template <std::derived_from<DataAsset> T>
void ReadField(const FieldSource& source, const T*& asset) {
    asset = &Content::Current().AssetFor<T>(source);
}

}  // namespace brindlemar

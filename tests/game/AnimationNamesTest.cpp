/*
 * Reads the authored files in the data and templates folders and checks that the animation states
 * and triggers they name exist on a matching animator. A data file is expanded and searched for
 * units, and each unit is checked against the models given beside it. A template is checked
 * against the animators in its own prototype. Both paths end in Expect, which looks up one name
 * and counts it, so that the test can tell at the end whether the walk covered enough.
 */
#include <gmock/gmock.h>

#include "battle/units/CharacterModel.h"
#include "engine/animation/Animator.h"
#include "engine/content/Blueprint.h"
#include "engine/content/Content.h"
#include "engine/content/Inheritance.h"
#include "playtest/Playtest.h"

namespace brindlemar {
namespace {

/// Walks what is authored, and holds each field that names an animation state or a trigger against the animators that
/// would play it: those of its own template or, for a unit, that of each model it may be given.
class AnimationAudit {
public:
    void Asset(const AuthoredPtr& asset) { Units(*ExpandAsset(asset, m_Content)); }

    void Object(const AuthoredPtr& object) {
        for (const Name& name : NamesIn(*Spelled(object))) {
            const std::vector<Animator*> animators = Prototype(object).GetAllBelow<Animator>();
            // A unit has no animator until it is given a model.
            if (!animators.empty()) Expect(name, animators);
        }
    }

    int m_Checked = 0;

private:
    struct Name {
        AuthoredPtr value;
        bool isTrigger;
    };

    static bool IsUnitKey(const std::string& key) {
        return key == "enemyPrefab" || key == "characterPrefab" || key == "sbirePrefab";
    }

    static std::vector<Name> NamesIn(const Authored& value) {
        std::vector<Name> names;
        for (const auto& [key, entry] : value.entries) {
            const bool isTrigger = key.ends_with("Trigger") || key.ends_with("TriggerName");
            const bool isState = key.ends_with("State") || key.ends_with("tateName");
            // The ending of the key decides: `hitTrigger` and `hitTriggerName` name triggers,
            // `hitState`, `hitStateName` and `stateName` name states. "tateName" lacks its first
            // letter so that it matches in either case.
            if (entry->IsScalar() && (isTrigger || isState)) names.push_back({entry, isTrigger});
            // Names inside a nested unit are played by that unit's model, so they are left to
            // Unit.
            if (!IsUnitKey(key)) std::ranges::copy(NamesIn(*entry), std::back_inserter(names));
        }
        return names;
    }

    void Units(const Authored& value) {
        for (const auto& [key, entry] : value.entries) {
            if (!IsUnitKey(key)) {
                Units(*entry);
            } else if (const AuthoredPtr model = value.Find("sbireModelPrefab")) {
                Unit(entry, model);
            } else {
                // Without `sbireModelPrefab`, the table that holds the unit must hold
                // `modelPrefabs`. The unit is checked once per listed model, so a name that one of
                // them lacks fails.
                for (const auto& listed : value.Find("modelPrefabs")->entries) Unit(entry, listed.value);
            }
        }
    }

    // Checks the unit's names against the model's one animator, then the model's own names, then
    // the units nested in this one. The recursion stops where a unit names no further unit.
    void Unit(const AuthoredPtr& unit, const AuthoredPtr& model) {
        const AuthoredPtr spelled = Spelled(unit);
        for (const Name& name : NamesIn(*spelled)) Expect(name, {Prototype(model).Get<CharacterModel>()->m_Animator});
        Object(model);
        Units(*spelled);
    }

    void Expect(const Name& name, const std::vector<Animator*>& animators) {
        ++m_Checked;
        const std::string& text = name.value->text;
        const auto plays = [&](const Animator* animator) {
            return name.isTrigger ? animator->HasTrigger(text) : animator->HasState(text);
        };
        EXPECT_TRUE(std::ranges::any_of(animators, plays))
            << *name.value->file << ':' << name.value->line << ": " << text;
    }

    AuthoredPtr Spelled(const AuthoredPtr& object) const {
        // A scalar is the name of a template file to read; anything else is the object itself,
        // written in place.
        return ExpandObject(object->IsScalar() ? m_Content.ReadFile("templates", *object) : object, m_Content);
    }

    SceneObject& Prototype(const AuthoredPtr& object) const {
        return m_Content.BlueprintFor({object, "template"}, &HasPart<SceneObject>, "object").Prototype();
    }

    Content& m_Content = Content::Current();
};

TEST(AnimationNamesTest, EveryStateAndTriggerThatTheContentNamesExists) {
    const Playtest game;
    const Content& content = Content::Current();
    AnimationAudit audit;
    for (const char* folder : {"data", "templates"}) {
        for (const std::string& name : content.List(folder)) {
            const AuthoredPtr path = ParseAuthored(name, "test");
            const AuthoredPtr file = content.ReadFile(folder, *path);
            // Such a file needs values for its params, and there are none here to expand it with.
            if (file->Find("params")) continue;
            folder == std::string_view("data") ? audit.Asset(file) : audit.Object(path);
        }
    }
    // Keeps the test from passing because the walk found next to nothing, for instance after keys
    // were renamed.
    EXPECT_GT(audit.m_Checked, 400);
}

}  // namespace
}  // namespace brindlemar

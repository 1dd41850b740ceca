/*
 * Checks how authored YAML becomes objects, components and data assets. The small types below
 * describe their fields to the content, which fills them from text; the tests write templates and
 * assets to files, spawn from them and follow the resulting references. They cover arguments,
 * overrides, references inside copies, assets built on others, and the exact wording of errors.
 */
#include "engine/content/Action.h"
#include "engine/content/Fields.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

enum class Mood { CALM, CROSS };

// An asset that can refer to another of its kind, by path or written in place, so that chains and
// rings can be built.
struct Dish : DataAsset {
    void Describe(Fields& fields) override {
        fields("cost", cost);
        fields("mood", mood);
        fields.Optional("next", next);
    }

    int cost = 0;
    Mood mood = Mood::CALM;
    const Dish* next = nullptr;
};

// Has a field of each kind that needs resolving: a handle to an object by name, a template by
// file, and an action that names a handler with its argument. Resize must be registered in
// Describe for an action to reach it.
struct Gadget : Component {
    void Describe(Fields& fields) override {
        fields("label", label);
        fields("size", size);
        fields.Optional("partner", partner);
        fields.Optional("spare", spare);
        fields("onUse", onUse);
        fields.Handler("Resize", this, &Gadget::Resize);
    }
    void Resize(int newSize) { size = newSize; }

    std::string label;
    int size = 1;
    Handle<Gadget> partner;
    Template<Gadget> spare;
    Action onUse;
};

// Its handle is not optional, unlike the partner of a Gadget, so leaving it out is an error.
struct Holder : Component {
    void Describe(Fields& fields) override { fields("gadget", gadget); }

    Handle<Gadget> gadget;
};

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        // The size has no default, and a null argument leaves the field as the component set it. A
        // pair spawned without a size therefore has 1.
        Write("templates/pair.yaml", R"(
params: {tone: red, size: ~}
name: Pair
Gadget: {label: a-$tone-one, size: $size, partner: Twin}
children:
  - {name: Twin, Gadget: {size: 2, label: twin, onUse: Gadget.Resize(9)}}
)");
        BootWith<Gadget, Holder, Dish>();
    }
};

TEST_F(ContentTest, TemplatesTakeArgumentsOverridesAndExtraChildren) {
    SceneObject& object = Spawn(R"(
template: pair
with: {tone: blue}
override: {Twin: {Gadget: {size: 5}}}
children: [{name: Extra, template: pair, with: {size: 7}}]
)");
    const Gadget& gadget = *object.Get<Gadget>();
    EXPECT_EQ(gadget.label, "a-blue-one");
    EXPECT_EQ(gadget.size, 1);
    // The override finds Twin by name and replaces only its size, so the label stays. The pair
    // nested as Extra has a Twin of its own, which keeps its 2.
    EXPECT_EQ(gadget.partner->size, 5);
    EXPECT_EQ(gadget.partner->label, "twin");

    const Gadget& extra = *object.Find("Extra")->Get<Gadget>();
    EXPECT_EQ(extra.size, 7);
    EXPECT_EQ(extra.partner->size, 2);
}

TEST_F(ContentTest, InnerReferencesAndHandlersFollowEachCopy) {
    const Template<Gadget> pair = Content::Current().LoadTemplate<Gadget>("pair");
    const Gadget* first = pair.Spawn();
    const Gadget* second = pair.Spawn();
    // The handler belongs to the second copy's twin, so only that one becomes 9. Had the copies
    // shared references, the first copy or the template itself would have changed as well.
    second->partner->onUse();
    EXPECT_EQ(first->partner->size, 2);
    EXPECT_EQ(second->partner->size, 9);
    EXPECT_EQ(pair->partner->size, 2);
}

TEST_F(ContentTest, AParameterMayNameTheComponent) {
    Write("templates/any.yaml", "{params: {class: ~}, $class: {size: 4}}");
    EXPECT_TRUE(Spawn("{template: any, with: {class: Gadget}}").Get<Gadget>());
}

TEST_F(ContentTest, AssetsBuildOnOneAnotherAndLoadByFolder) {
    // These form a ring: a leads to b, b to a dish written in place, and that one back to a.
    // Loading must cope with an asset that is asked for while it is still being read.
    Write("data/Dishes/base.yaml", "{params: {cost: 0}, type: Dish, cost: $cost, mood: CROSS}");
    Write("data/Dishes/a.yaml", "{base: Dishes/base, with: {cost: 3}, next: Dishes/b}");
    Write("data/Dishes/b.yaml", "{type: Dish, next: {cost: 8, next: Dishes/a}}");
    const auto dishes = Content::Current().LoadFolder<Dish>("Dishes");
    // The folder has three files but gives two dishes, a and then b. The base with params is not
    // among them, nor is the dish written inside b.
    ASSERT_EQ(dishes.size(), 2u);
    EXPECT_EQ(dishes[0]->cost, 3);
    EXPECT_EQ(dishes[0]->mood, Mood::CROSS);
    EXPECT_EQ(dishes[0]->next, dishes[1]);
    EXPECT_EQ(dishes[1]->next->next, dishes[0]);
}

TEST_F(ContentTest, MistakesAreReportedWithFileLineAndField) {
    Write("templates/loop.yaml", "children: [{template: loop}]");
    // Spawned text goes by the name test, and a mistake is placed at the line of the field at
    // fault. The template that contains itself is reported under its own file instead. Messages
    // are compared whole, so a change of wording has to be made here too.
    const std::pair<const char*, const char*> cases[] = {
        {"Gadget:\n  sise: 2", "test:2: sise: is not a field of Gadget"},
        {"Gadget:\n  size: 2.5", "test:2: size: '2.5' is not a whole number"},
        {"name: a\nGizmo: {}", "test:2: Gizmo: is not a component"},
        {"Holder: {}", "test:1: gadget: is missing from Holder"},
        {"{name: a, Holder: {gadget: a}}", "test:1: gadget: there is no Gadget named 'a'"},
        {"Gadget: {onUse: Gadget.Explode}", "test:1: onUse: there is no handler Gadget.Explode"},
        {"Gadget: {spare: lost}", "test:1: lost: there is no file templates/lost.yaml"},
        {"{template: pair, with: {tint: 1}}", "test:1: tint: is not among the params of templates/pair.yaml"},
        {"{template: pair, override: {Twain: {}}}", "test:1: Twain: names no object of the template"},
        {"template: loop", "templates/loop.yaml:1: entry: is built on itself"},
        {"name: a\nname: b", "test:2: name: is given twice"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&] { Spawn(yaml); }, testing::ThrowsMessage<ContentError>(testing::StrEq(message)));
    }
}

}  // namespace
}  // namespace brindlemar

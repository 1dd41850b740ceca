#include "playtest/Sight.h"

#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Pressable.h"
#include "engine/widgets/WorldPanel.h"
#include "foundation/View.h"
#include "playtest/Playtest.h"
#include "services/screens/DebugPage.h"
#include "services/screens/DebugScreen.h"
#include "services/screens/PrivacyScreen.h"

namespace brindlemar::Sight {

std::vector<std::string> Views() {
    std::vector<std::string> views;
    for (const Component* component : Scenes::Root().GetAllBelow<Component>()) {
        if (!component->IsLive()) continue;
        const auto* view = dynamic_cast<const AnyView*>(component);
        if (view && view->IsVisible()) views.emplace_back(component->Type().name);
        if (dynamic_cast<const PrivacyScreen*>(component)) views.emplace_back(kTypeName<PrivacyScreen>);
        if (dynamic_cast<const DebugPage*>(component)) views.emplace_back(kTypeName<DebugScreen>);
    }
    return views;
}

std::vector<SeenText> Texts() {
    std::vector<SeenText> texts;
    for (Label* label : Scenes::Root().GetAllBelow<Label>()) {
        if (label->Text().empty() || !label->IsOnShow()) continue;
        const SceneObject& object = label->Object();
        const float scale = object.GetAbove<WorldPanel>() ? 1 : glm::length(object.ToWorld().Vector({0, 1, 0}));
        texts.push_back(
            {WithoutTags(label->Text()), label->IsClipped(), label->HasMissingGlyphs(), label->FittedSize() * scale});
    }
    return texts;
}

std::vector<SeenButton> Buttons() {
    std::vector<SeenButton> buttons;
    for (const Pressable* button : Scenes::Root().GetAllBelow<Pressable>()) {
        if (!button->IsOnShow()) continue;
        const Vec2 center = button->ScreenCenter();
        buttons.push_back(
            {button->HandlerName(), Playtest::FlipY(center), button->IsUsable(), Pointer::ControlAt(center) != button});
    }
    return buttons;
}

}  // namespace brindlemar::Sight

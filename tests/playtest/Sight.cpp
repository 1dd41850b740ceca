#include "playtest/Sight.h"

#include <unordered_map>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Image.h"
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
namespace {

/// Letters bleed into their neighbours by a window pixel of smoothing, which is two design pixels in the smallest
/// window the game is played in; two texts that share no more than that are only touching.
constexpr float kOverlapTolerance = 2;
/// Behind a veil at least this dense a text is too faint to read, so whatever is drawn over the veil cannot clash
/// with it. A popup's scrim is denser; the veils that mark a choice on a card are not. It is measured against the text
/// over it, as a panel and its texts fade in together.
constexpr float kHidingOpacity = 0.8f;

/// Something drawn at one point of the frame, in design pixels from the top left.
struct Drawn {
    Bounds box;
    int order;
    float opacity;
};

/// What a frame would show, in the order it would be drawn.
struct Survey {
    std::unordered_map<const Label*, Drawn> texts;
    /// The widgets that shield what is behind them from the pointer: scrims, panels, the faces of buttons.
    std::vector<Drawn> shields;
};

Bounds OnScreen(const Painter& painter, const Bounds& local) {
    const Bounds window = painter.ToWindow(local).Intersection(painter.GetState().clip);
    if (window.IsEmpty()) return {};
    const ViewportFit& fit = Viewport::Fit();
    const Vec2 a = Playtest::FlipY(fit.ToScreen(window.min)), b = Playtest::FlipY(fit.ToScreen(window.max));
    return {glm::min(a, b), glm::max(a, b)};
}

Survey TakeSurvey() {
    Survey survey;
    int order = 0;
    Engine::Current().Shared<Renderer>().Survey([&](Drawable& drawable, Painter& painter) {
        ++order;
        const float opacity = painter.GetState().opacity;
        if (auto* label = dynamic_cast<Label*>(&drawable)) {
            const Bounds ink = label->InkArea();
            if (!ink.IsEmpty()) survey.texts[label] = {OnScreen(painter, ink), order, opacity * label->GetColor().a};
        } else if (const auto* image = dynamic_cast<const Image*>(&drawable); image && image->TakesPointer()) {
            survey.shields.push_back({OnScreen(painter, image->Area()), order, opacity * image->GetColor().a});
        }
    });
    return survey;
}

std::string PlaceOf(const SceneObject& object) {
    std::string place = object.Name();
    const SceneObject* above = object.Parent();
    for (int step = 0; step < 2 && above; ++step, above = above->Parent()) place = above->Name() + '/' + place;
    return place;
}

bool Contains(const Bounds& outer, const Bounds& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min + kOverlapTolerance)) &&
           glm::all(glm::greaterThanEqual(outer.max, inner.max - kOverlapTolerance));
}

/// Whether a shield drawn over the lower text covers all that the two share.
bool IsHidden(const Bounds& area, const Drawn& under, const Drawn& over, const Survey& survey) {
    return std::ranges::any_of(survey.shields, [&](const Drawn& shield) {
        const float seen = shield.order < over.order ? over.opacity : 1;
        return shield.order > under.order && shield.opacity >= kHidingOpacity * seen && Contains(shield.box, area);
    });
}

std::vector<std::pair<SeenText, Drawn>> SurveyedTexts(const Survey& survey) {
    std::vector<std::pair<SeenText, Drawn>> texts;
    for (Label* label : Scenes::Root().GetAllBelow<Label>()) {
        if (label->Text().empty() || !label->IsOnShow()) continue;
        const SceneObject& object = label->Object();
        const float scale = object.GetAbove<WorldPanel>() ? 1 : glm::length(object.ToWorld().Vector({0, 1, 0}));
        const auto drawn = survey.texts.find(label);
        const Drawn seen = drawn != survey.texts.end() ? drawn->second : Drawn{};
        texts.push_back({{WithoutTags(label->Text()), label->IsClipped(), label->HasMissingGlyphs(),
                          label->FittedSize() * scale, seen.box, PlaceOf(object)},
                         seen});
    }
    return texts;
}

}  // namespace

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
    for (auto& [text, drawn] : SurveyedTexts(TakeSurvey())) texts.push_back(std::move(text));
    return texts;
}

std::vector<SeenOverlap> Overlaps() {
    const Survey survey = TakeSurvey();
    std::vector<std::pair<SeenText, Drawn>> texts = SurveyedTexts(survey);
    std::erase_if(texts, [](const auto& text) { return text.second.box.IsEmpty() || text.second.opacity <= 0; });
    std::ranges::sort(texts, {}, [](const auto& text) { return text.second.order; });

    std::vector<SeenOverlap> overlaps;
    for (auto under = texts.begin(); under != texts.end(); ++under) {
        for (auto over = under + 1; over != texts.end(); ++over) {
            const Bounds shared = under->second.box.Intersection(over->second.box);
            if (glm::any(glm::lessThanEqual(shared.Size(), Vec2(kOverlapTolerance)))) continue;
            if (!IsHidden(shared, under->second, over->second, survey)) overlaps.push_back({under->first, over->first});
        }
    }
    return overlaps;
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

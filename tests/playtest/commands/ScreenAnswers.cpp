/*
 * Answers what is on the screen at the moment: the scene's name, the views, the texts and the
 * buttons. Positions and sizes are rounded to whole numbers.
 */
#include "engine/math/Numbers.h"
#include "engine/scene/Scene.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"

namespace brindlemar {
namespace {

const LookAnswer kScene("scene", [] { return Json(Engine::Current().GetScene().Name()); });

const LookAnswer kViews("views", [] { return Json(Sight::Views()); });

const LookAnswer kTexts("texts", [] {
    Json texts = Json::array();
    for (const Sight::SeenText& seen : Sight::Texts()) {
        // Corner and size are rounded apart, so x plus width can miss the rounded far edge by one:
        // a text from 10.4 with width 20.4 gives 10 and 20, while its edge at 30.8 rounds to 31.
        const Vec2 size = seen.box.Size();
        texts.push_back({{"text", seen.text},
                         {"clipped", seen.isClipped},
                         {"missingGlyphs", seen.hasMissingGlyphs},
                         {"x", RoundToInt(seen.box.min.x)},
                         {"y", RoundToInt(seen.box.min.y)},
                         {"width", RoundToInt(size.x)},
                         {"height", RoundToInt(size.y)}});
    }
    return texts;
});

const LookAnswer kButtons("buttons", [] {
    Json buttons = Json::array();
    for (const Sight::SeenButton& seen : Sight::Buttons()) {
        buttons.push_back({{"handler", seen.handler},
                           {"enabled", seen.isEnabled},
                           {"covered", seen.isCovered},
                           {"x", RoundToInt(seen.point.x)},
                           {"y", RoundToInt(seen.point.y)}});
    }
    return buttons;
});

}  // namespace
}  // namespace brindlemar

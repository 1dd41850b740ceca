/*
 * Fills the shared look of widgets from data, and builds the running game's skin from it.
 */
#include "engine/widgets/Theme.h"

#include "engine/Engine.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void ReadField(const FieldSource& source, FontFile& font) {
    Fields fields(source);
    fields.Required("path", font.path);
    fields("scale", font.scale);
    fields("face", font.face);
    fields("embolden", font.embolden);
    fields("languages", font.languages);
    fields.Finish();
}

void Theme::Describe(Fields& fields) {
    fields("fonts", fonts);
    // Has to follow the read above, which fills the list.
    fields.Check("fonts", !fonts.empty(), "needs a font");
    fields("ink", ink);
    fields("outlineShare", outlineShare);
    fields("outlineBase", outlineBase);
    fields("outlineMax", outlineMax);
    fields("drop", drop);
    fields("smallestText", smallestText);
    fields("disabledTint", disabledTint);
    fields("pressedScale", pressedScale);
    fields("tapHoldOff", tapHoldOff);
}

// The theme must stay declared before the fonts: members are initialised in order of declaration,
// and the font set is built from the loaded theme.
Skin::Skin() : theme(Content::Current().Load<Theme>("Theme")), fonts(theme.fonts) {}

Skin& Skin::Current() {
    return Engine::Current().Shared<Skin>();
}

}  // namespace brindlemar

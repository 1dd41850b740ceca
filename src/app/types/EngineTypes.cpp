/*
 * Adds the audio channel and the general widgets to the shared registry; AllTypes calls it before
 * the other groups.
 */
#include "app/Types.h"
#include "engine/audio/AudioChannel.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Stack.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WorldPanel.h"

namespace brindlemar {

void AddEngineTypes(TypeRegistry& types) {
    types.Add<AudioChannel>();
    // Box, Row and Column have no headers of their own names. CameraView, another class from the
    // widgets folder, is added by AddDrawingTypes instead.
    types.Add<Screen, Theme, Box, Row, Column, GridLayout, WorldPanel, FadeGroup>();
    types.Add<Image, Label, Button, Toggle, InputField, ScrollView>();
}

}  // namespace brindlemar

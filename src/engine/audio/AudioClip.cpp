/*
 * Turns an authored key into the path of its rendered sound, and fails at the field that names it
 * when no content root holds the recipe.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/core.h>

#include "engine/content/Content.h"
#include "platform/Paths.h"

namespace brindlemar {

void ReadField(const FieldSource& source, AudioClip& clip) {
    const std::string recipe = fmt::format("sounds/{}.yaml", source.Text());
    if (Content::Current().Locate(recipe).empty()) source.Fail("there is no file " + recipe);
    clip.m_File = Paths::SoundFolder() / (source.Text() + ".wav");
}

}  // namespace brindlemar

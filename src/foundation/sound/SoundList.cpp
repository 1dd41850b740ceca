/*
 * Loads keyed sounds and finds them by a linear scan, refusing content that lists a key twice, so
 * a lookup has one possible answer.
 */
#include "foundation/sound/SoundList.h"

#include "engine/content/Fields.h"

namespace brindlemar {

void Sound::Describe(Fields& fields) {
    fields.Required("key", m_SoundKey);
    fields("key", m_SoundSource);  // a recipe is named after the key it is played by
    fields("volume", m_Volume);
}

const Sound* SoundList::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_Sounds, key, &Sound::m_SoundKey);
    return found == m_Sounds.end() ? nullptr : &*found;
}

void ReadField(const FieldSource& source, SoundList& list) {
    ReadField(source, list.m_Sounds);
    for (const Sound& sound : list.m_Sounds) {
        // Find stops at the first match, so a later entry with the same key gets back an address
        // that is not its own.
        if (list.Find(sound.m_SoundKey) != &sound) source.Fail("has a key twice");
    }
}

}  // namespace brindlemar

#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace brindlemar {

class Fields;

struct Sound {
    std::string m_SoundKey;
    float m_Volume = 1;
    AudioClip m_SoundSource;

    void Describe(Fields& fields);
};

/// The sounds that a manager can play, by key.
class SoundList {
public:
    const Sound* Find(std::string_view key) const;

    friend void ReadField(const FieldSource& source, SoundList& list);

private:
    std::vector<Sound> m_Sounds;
};

}  // namespace brindlemar

#pragma once

namespace brindlemar {

class Fields;

/// How hard a heavy blow shakes the screen.
class CameraShake {
public:
    void Describe(Fields& fields);
    void Play() const;

private:
    float m_Duration = 0;
    float m_Intensity = 0;
};

}  // namespace brindlemar

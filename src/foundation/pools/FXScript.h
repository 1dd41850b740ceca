#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class ParticleEmitter;

/// A particle effect that lives in a pool.
class FXScript : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

    /// The name of its pool.
    const std::string& ID() const { return _ID; }
    void Play();
    /// Back to the scale it woke with.
    void ResetSize();

private:
    Handle<ParticleEmitter> _particleSystem;
    std::string _ID;
    Vec3 _initialScale{1};
};

}  // namespace brindlemar

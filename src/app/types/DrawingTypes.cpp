/*
 * Adds the types for rendering, animation and physics to the shared registry, with several classes
 * to one Add call.
 */
#include "app/Types.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Trail.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/DebrisBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/CameraView.h"

namespace brindlemar {

void AddDrawingTypes(TypeRegistry& types) {
    // CameraView is listed with the cameras, although its header is among the engine's widgets.
    types.Add<Camera, CameraView, MeshRenderer, Screen, SpriteRenderer>();
    // AnimationSet is the one class in this call without a header of its own name.
    types.Add<AnimationSet, Animator, ParticleEmitter, Rig, Trail>();
    types.Add<BoxCollider, DebrisBody>();
}

}  // namespace brindlemar

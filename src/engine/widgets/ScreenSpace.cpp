/*
 * Converts points between the screen and the space an object lives in. Objects under a Screen, and
 * any object while there is no main camera, keep their x and y as they are; the others go through
 * that camera.
 */
#include "engine/widgets/ScreenSpace.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace brindlemar {
namespace {

const Camera* CameraShowing(const SceneObject& object) {
    return object.GetAbove<Screen>() ? nullptr : Camera::Main();
}

}  // namespace

Vec2 ToScreenSpace(const SceneObject& object, Vec3 point) {
    const Camera* camera = CameraShowing(object);
    return camera ? camera->WorldToScreen(point) : Vec2(point);
}

Vec3 FromScreenSpace(const SceneObject& object, Vec2 point) {
    const Camera* camera = CameraShowing(object);
    return {camera ? Vec2(camera->ScreenToWorld(point)) : point, object.Position().z};
}

Vec2 ToLocalSpace(const SceneObject& object, Vec2 point) {
    return object.ToWorld().Inverse().Point(FromScreenSpace(object, point));
}

}  // namespace brindlemar

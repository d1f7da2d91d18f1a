// A view of the scene.
#include "engine/render/camera.h"

#include "engine/base/run_state.h"
#include "engine/scene/input.h"

namespace engine {
namespace {

// In the order in which the cameras were enabled, which decides between equal depths in All().
struct RunningCameras {
  std::vector<Camera*> all;
};

}  // namespace

// Sorts a copy, so the kept order is untouched and a change of depth counts from the next call.
std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = RunState<RunningCameras>().all;
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

Ref<Camera> Camera::Main() {
  for (Camera* camera : All()) {
    if (camera->cullingMask != 0 && !camera->targetTexture) return camera;
  }
  return {};
}

bool Camera::Shows(const SceneObject& object) const {
  if (!(cullingMask & MaskOf(object.layer))) return false;
  const float limit = layerCullDistances.at(object.layer);
  // Measures depth along the view direction to the object's origin, not the straight distance.
  // Objects behind the camera give a negative depth and pass.
  return limit <= 0 || glm::dot(object.Position() - Owner().Position(), Owner().Forward()) <= limit;
}

// The screen counts as at least one pixel each way, so that Aspect() and ScreenToViewportPoint()
// do not divide by zero.
Vec2i Camera::PixelSize() const { return targetTexture ? targetTexture.Size() : glm::max(Screen::Size(), 1); }

float Camera::Aspect() const {
  // As floats, since whole numbers would turn 1920 / 1080 into 1.
  const Vec2 size = PixelSize();
  return size.x / size.y;
}

Vec2 Camera::HalfExtentAt(float distance) const { return Vec2{Aspect(), 1} * HalfHeightAt(distance); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec2 aside = ScreenToViewportPoint(point) * 2.f - 1.f;
  // Two points at depths 0 and 1 fix the ray, whether or not the lens widens with distance.
  const Vec3 from{aside * HalfExtentAt(0), 0}, through{aside * HalfExtentAt(1), 1};
  return {Owner().Position() + Owner().Rotation() * from, Owner().Rotation() * glm::normalize(through - from)};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 local = glm::inverse(Owner().Rotation()) * (point - Owner().Position());
  // The view's extent can be 0 in the camera's own plane, so such a point yields zeros instead of
  // a division by it.
  if (local.z == 0) return {};
  return {Vec2(local) / HalfExtentAt(local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const Ray ray = ScreenPointToRay(point);
  // z is a depth along the view, but the ray may run aslant. Dividing by the cosine gives the way
  // along the ray: a depth of 10 at a cosine of 0.5 is 20.
  return ray.At(point.z / glm::dot(ray.direction, Owner().Forward()));
}

Vec2 Camera::ScreenToViewportPoint(Vec2 point) const { return point / Vec2(PixelSize()); }

void Camera::OnEnable() { RunState<RunningCameras>().all.push_back(this); }
void Camera::OnDisable() { std::erase(RunState<RunningCameras>().all, this); }

}  // namespace engine

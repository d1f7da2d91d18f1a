// Where one picture is seen from.
#include "engine/render/view.h"

namespace engine {

View::View(Vec3 from, Quat rotation, float fieldOfView, Vec2i pixels, float nearClip, float farClip, bool forTexture)
    : position(from),
      right(rotation * kRight),
      up(rotation * kUp),
      forward(rotation * kForward),
      size(pixels),
      upsideDown(forTexture) {
  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  halfExtent = Vec2{aspect, 1} * std::tan(glm::radians(fieldOfView) / 2);
  Mat4 projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
  if (upsideDown) projection[1][1] *= -1;
  toClip = projection * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
}

bool View::Sees(Vec3 centre, float radius) const {
  const Vec3 offset = centre - position;
  const Vec2 aside = glm::abs(Vec2{glm::dot(offset, right), glm::dot(offset, up)});
  const Vec2 limit = halfExtent * DepthOf(centre) + radius * glm::sqrt(1.f + halfExtent * halfExtent);
  return aside.x <= limit.x && aside.y <= limit.y;
}

}  // namespace engine

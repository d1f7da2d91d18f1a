// Where one picture is seen from.
#include "engine/render/view.h"

namespace engine {

// Derives from one pose and lens both the matrix that takes world points to clip space and the
// side limits that Sees tests spheres against. The limits grow linearly with depth, so they are
// kept as a value at depth 0 and a gain per unit. Sees leaves the near and far planes out.
View::View(Vec3 from, Quat rotation, const Lens& viewLens, Vec2i pixels, bool forTexture)
    : position(from),
      right(rotation * kRight),
      up(rotation * kUp),
      forward(rotation * kForward),
      size(pixels),
      upsideDown(forTexture),
      lens(viewLens) {
  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  halfExtent_ = Vec2{aspect, 1} * lens.HalfHeightAt(0);
  widening_ = Vec2{aspect, 1} * lens.HalfHeightAt(1) - halfExtent_;
  Mat4 projection =
      lens.orthographicSize
          ? glm::orthoLH_NO(-halfExtent_.x, halfExtent_.x, -halfExtent_.y, halfExtent_.y, lens.nearClip, lens.farClip)
          : glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect, lens.nearClip, lens.farClip);
  if (upsideDown) projection[1][1] *= -1;
  toClip = projection * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
}

bool View::Sees(Vec3 centre, float radius) const {
  const Vec3 offset = centre - position;
  const Vec2 aside = glm::abs(Vec2{glm::dot(offset, right), glm::dot(offset, up)});
  // The root stretches the radius to its reach past a slanted side: where the picture widens by 1
  // per unit of depth, a sphere of radius 2 gets about 2.83 extra.
  const Vec2 limit = halfExtent_ + widening_ * DepthOf(centre) + radius * glm::sqrt(1.f + widening_ * widening_);
  return aside.x <= limit.x && aside.y <= limit.y;
}

}  // namespace engine

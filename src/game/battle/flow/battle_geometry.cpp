// Where the armies stand, for the figures' abilities and for the camera.
#include <limits>

#include "engine/render/camera.h"
#include "game/battle/figures/animal.h"
#include "game/battle/flow/battle_manager.h"

namespace game {
namespace {

// Answers questions about where the armies stand, worked out from the figures' positions at each
// call. Spread gathers the box round one or both sides, and the centre and width come from it. The
// methods that take isPlayer look at the side opposite to it. The search for a free spot checks
// both armies.
constexpr int kEmptyPositionTries = 100;

// The smallest box round some figures.
struct Spread {
  // The box starts inside out, so the first figure sets both corners. If none is added, min stays
  // above max, which is how GroundCentre knows to return the origin.
  Vec3 min{std::numeric_limits<float>::infinity()}, max{-std::numeric_limits<float>::infinity()};

  Spread& Add(const BattleManager::Figures& figures) {
    for (const auto& figure : figures) {
      min = glm::min(min, figure->Owner().Position());
      max = glm::max(max, figure->Owner().Position());
    }
    return *this;
  }
  // For x from -2 to 4 and z from 1 to 5 this gives (1, 0, 3).
  Vec3 GroundCentre() const { return min.x > max.x ? Vec3(0) : Vec3(min.x + max.x, 0, min.z + max.z) / 2.f; }
};

// Turns an angle from 0 to 360 into its distance from straight ahead: 350 becomes 10.
float Folded(float degrees) { return degrees > 180 ? 360 - degrees : degrees; }

}  // namespace

Vec3 BattleManager::GetMidPointOfEnemyArmy(bool isPlayer) const { return Spread().Add(Side(!isPlayer)).GroundCentre(); }

Vec2 BattleManager::GetEnemyArmyXBounds(bool isPlayer) const {
  // With no figures on that side the result is infinity and minus infinity, so the caller has to
  // allow for an empty army.
  const Spread spread = Spread().Add(Side(!isPlayer));
  return {spread.min.x, spread.max.x};
}

Vec3 BattleManager::GetPointBehindEnemyArmy(bool isPlayer, float distanceBehind) const {
  // The player's enemies stand towards positive z. Multiplying by the direction lets one maximum
  // serve both sides: for the enemy, a figure at z = -6 with an extent of 1 gives a reach of 7,
  // and a distance of 2 leads to z = -9.
  const float direction = isPlayer ? 1 : -1;
  float reach = 0;
  for (const auto& figure : Side(!isPlayer)) {
    reach = std::max(reach, figure->Owner().Position().z * direction + figure->AnimalExtents().z);
  }
  return {GetMidPointOfEnemyArmy(isPlayer).x, 0, (reach + distanceBehind) * direction};
}

Vec3 BattleManager::GetEmptyPositionNearPoint(Vec3 point, float radius, float maxDistance) const {
  Vec3 candidate = point;
  const auto inTheWay = [&](const Ref<Animal>& figure) {
    return glm::distance(figure->Owner().Position(), candidate) < figure->AnimalRadius() + radius;
  };
  for (int i = 0; i < kEmptyPositionTries; ++i) {
    // The first try is the point itself, and the search widens from there: with a maximum of 10,
    // try 50 looks up to 5 away on each axis. If all tries fail, the last candidate is returned
    // although it is taken.
    const float reach = maxDistance * static_cast<float>(i) / kEmptyPositionTries;
    candidate.x = point.x + Random().Range(-1.f, 1.f) * reach;
    candidate.z = point.z + Random().Range(-1.f, 1.f) * reach;
    if (std::ranges::none_of(playerArmy_, inTheWay) && std::ranges::none_of(enemyArmy_, inTheWay)) break;
  }
  return candidate;
}

Vec3 BattleManager::GetCenterPointAndBoundsOfBothArmies(Vec2& bounds, const Camera& camera) const {
  const Quat toCamera = glm::inverse(camera.Owner().Rotation());
  const Vec3 eye = camera.Owner().Position();
  bounds = {0, 0};
  for (const bool isPlayer : {false, true}) {
    for (const auto& figure : Side(isPlayer)) {
      const Vec3 angles = ToEuler(LookRotation(toCamera * (figure->Owner().Position() - eye)));
      // Keeps the widest angle from the camera's axis on each of its two axes, in degrees.
      bounds = glm::max(bounds, Vec2(Folded(angles.x), Folded(angles.y)));
    }
  }
  return Spread().Add(enemyArmy_).Add(playerArmy_).GroundCentre();
}

float BattleManager::GetTotalHealth(std::span<const Ref<Animal>> figures) {
  float total = 0;
  for (const auto& figure : figures) total += static_cast<float>(figure->CurrentHP());
  return total;
}

}  // namespace game

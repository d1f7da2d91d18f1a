// Widgets for the moments when the player wins something.
#include "game/ui/kit/prizes.h"

#include <numbers>

#include "engine/base/random.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {

constexpr float kLap = 2 * std::numbers::pi_v<float>;
constexpr int kTwinkles = 9, kScraps = 90;
constexpr float kConfettiSeconds = 2.8f;
// How quickly the air stops a scrap's throw, and the speed at which it then sinks.
constexpr float kDrag = 3.2f, kSinkSpeed = 420;
constexpr std::array kScrapColours{theme::kCoin, theme::kGem, theme::kGo, theme::kSky, theme::kDanger, theme::kWhite};

Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

Widget Twinkles(float radius) {
  Widget stars = Box();
  for (int i = 0; i < kTwinkles; ++i) {
    // Every second star is drawn in to four fifths of the radius, so that the ring looks less
    // regular. The sizes go round 44, 60 and 76.
    const Vec2 place = Direction(kLap * i / kTwinkles) * radius * (i % 2 == 0 ? 1 : 0.8f);
    stars.With({Picture("kit/twinkle").Size(Vec2(44 + i % 3 * 16)).At(anchor::kCentre, place)});
  }
  const auto shine = [](SceneObject& object, float progress) {
    for (const auto& star : object.Children()) {
      // A star shows only during the positive half of its sine. Each runs 4/9 of a lap ahead of
      // the one before it, so neighbours shine at nearly opposite times and no two of the nine
      // share a phase.
      star->SetLocalScale(std::max(0.f, std::sin(kLap * progress)));
      progress += 4.f / kTwinkles;
    }
  };
  return stars.Setup([=](SceneObject& object) {
    AddAnimator(object, {{"Loop", {.length = 2.2f, .loop = true, .drive = shine}}});
  });
}

// Builds the whole mesh anew from the progress alone and keeps nothing between frames, so a burst
// can restart at any moment. The end leaves the mesh empty.
void PoseConfetti(SceneObject& object, float progress, Vec2 origin) {
  MeshGraphic& mesh = *object.Get<MeshGraphic>();
  mesh.vertices.clear();
  mesh.indices.clear();
  if (progress >= 1) return;
  // Fades over the last quarter: a progress of 0.875 gives an alpha of 0.5.
  mesh.colour.a = InverseLerp(1, 0.75f, progress);
  // `thrown` is the share of its throw that a scrap has covered: 0 at the start, about 0.96 after
  // one second.
  const float seconds = progress * kConfettiSeconds, thrown = 1 - std::exp(-kDrag * seconds);
  // Seeded afresh, so that each scrap draws the same numbers in every frame.
  Generator random;
  for (int i = 0; i < kScraps; ++i) {
    const Vec2 reach = random.InsideUnitCircle() * 720.f + Vec2(0, 260);
    // The number of draws for a scrap must not depend on the progress, or all later scraps would
    // jump between frames.
    const float phase = random.Range(0.f, kLap), spin = random.Range(-7.f, 7.f), weight = random.Range(0.7f, 1.3f);
    // The fall starts at rest and nears a steady speed as the drag takes hold. At one second a
    // scrap of weight 1 has a drift of about -294, which the next line scales by `thrown`.
    const Vec2 drift{24 * std::sin(phase + 4 * seconds), -kSinkSpeed * weight * (seconds - thrown / kDrag)};
    const Vec2 centre = origin + (reach + drift) * thrown;
    // Scraps grow from nothing and have their full size once a third of the throw is done, after
    // about 0.13 seconds.
    const Vec2 along = Direction(phase + spin * seconds) * 19.f * weight * std::min(1.f, thrown * 3);
    // The cosine narrows the scrap to a line and opens it again mirrored, which looks like
    // tumbling.
    const Vec2 across = Vec2(-along.y, along.x) * 0.6f * std::cos(phase + 9 * seconds);
    // Two triangles share the scrap's four corners, so exactly four vertices must follow for each
    // scrap, in order round its outline.
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(4 * i + corner);
    for (const Vec2& corner : {along + across, along - across, -along - across, across - along}) {
      mesh.vertices.push_back({centre + corner, kScrapColours[i % kScrapColours.size()]});
    }
  }
}

// Idle has no drive, so nothing is posed until Celebrate plays the second state by its name.
void AddCelebration(SceneObject& object, float seconds, Drive drive) {
  AddAnimator(object, {{"Idle"}, {"Celebrate", {.length = seconds, .drive = std::move(drive)}, "Idle"}});
}

}  // namespace

Widget PrizeLight(float size) {
  return Box({Rays(theme::kWhite.WithAlpha(0.3f), size), Glow(Colour::Hex(0xFFE9B0, 0.6f), size * 0.8f),
              Twinkles(size * 0.31f)})
      .Size(size, size);
}

Widget PrizeStage(float height, Colour colour) {
  return Backdrop(colour).With({PrizeLight(1500).At(anchor::kCentre, {0, height})});
}

Widget PrizeTile(PictureName icon, float iconSize, Widgets lines) {
  return Column({Icon(icon, iconSize)}).With(std::move(lines)).On(Well()).Pad({10, 24, 10, 16}).Gap(0);
}

Widget Confetti(float height) {
  return Widget("Confetti").CoverScreen().Setup([height](SceneObject& object) {
    object.Add<MeshGraphic>();
    AddCelebration(object, kConfettiSeconds, [height](SceneObject& confetti, float progress) {
      PoseConfetti(confetti, progress, {0, height});
    });
  });
}

void PopsInTurn(SceneObject& row) {
  AddCelebration(row, 0.9f, [](SceneObject& object, float progress) {
    float start = 0.15f;
    for (const auto& child : object.Children()) {
      // Of three active children the last starts at 0.51 and is full at 0.81. The cap of 0.7 lets
      // any further ones finish by 1. An inactive child is posed too but takes no turn.
      PopIn(*child, InverseLerp(start, start + 0.3f, progress));
      if (child->ActiveSelf()) start = std::min(start + 0.18f, 0.7f);
    }
  });
}

// Starts from time 0 even if a burst is still running. The object must have its animator already,
// from Confetti or PopsInTurn.
void Celebrate(SceneObject& object) { object.Get<Animator>()->Play("Celebrate", 0, 0.f); }

// Needs an Entrances on a parent, so the object must already lie within its frame when this runs.
void CelebratesOnOpening(SceneObject& object) {
  object.GetInParents<Entrances>()->onOpening.Subscribe(&object, [&object] { Celebrate(object); });
}

}  // namespace game::kit

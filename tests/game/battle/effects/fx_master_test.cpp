// The effect pools and the animation relay.
#include "game/battle/effects/fx_master.h"

#include "game/battle/effects/animation_event_relay.h"
#include "support/world_test.h"

namespace game {
namespace {

// Emits effects from two small pools and checks which copy comes back: one pool is a ring of
// three, the other starts with one copy and grows. The copies are children of the master, so their
// sibling index tells which was handed out. Following a target and destroying a copy take effect
// as frames run.
class FXMasterTest : public test::WorldTest {
 protected:
  static constexpr FXTypes kRing = FXTypes::SmokePuff, kGrowing = FXTypes::StunSmall;

  static SceneObject& AddMaster() {
    const Template effect{"Effect", [](SceneObject&) {}};
    const std::vector<FXPool> pools{{kRing, effect, 3}, {kGrowing, effect, 1, PoolBehaviourType::Expand}};
    return CreateObject("Effects").Add<FXMaster>(pools).Owner();
  }
};

TEST_F(FXMasterTest, ARingIsHandedOutInTurnAndReplacesADestroyedCopy) {
  // With no master in the scene, emitting gives back nothing; the same goes below for a kind
  // without a pool.
  EXPECT_FALSE(FXMaster::EmitFX(kRing, {}));
  AddMaster();
  EXPECT_FALSE(FXMaster::EmitFX(FXTypes::StunBurst, {}));
  // The ring moves on before it hands out, so it starts at copy 1 and wraps after copy 2.
  for (const int index : {1, 2, 0, 1}) EXPECT_EQ(FXMaster::EmitFX(kRing, {})->SiblingIndex(), index);

  // This takes copy 2. Four more emits go right round the ring of three and so reach its place.
  FXMaster::EmitFX(kRing, {})->Destroy();
  RunFrames();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(FXMaster::EmitFX(kRing, {})->ActiveInHierarchy());
}

TEST_F(FXMasterTest, AGrowingPoolReusesOnlyWhatWasFreed) {
  SceneObject& master = AddMaster();
  SceneObject& target = CreateObject("Target");
  const auto attached = FXMaster::EmitFX(kGrowing, {}, target, {}, nullptr, true);
  // The pool's only copy is in use, so this one makes it grow. It stays under the master and
  // copies the target's position instead of becoming its child.
  const auto following = FXMaster::EmitFX(kGrowing, {}, target);
  target.SetPosition({1, 2, 3});
  RunFrames();
  EXPECT_EQ(attached->Parent(), &target);
  EXPECT_EQ(following->Parent(), &master);
  EXPECT_EQ(following->Position(), target.Position());

  FXMaster::FreeFXInstance(kGrowing, following);
  EXPECT_EQ(FXMaster::EmitFX(kGrowing, {}), following);
  RunFrames();
  EXPECT_EQ(following->Position(), Vec3{}) << "it must have forgotten its old target";
}

TEST_F(FXMasterTest, EveryKindHasAnEffectInTheAssets) {
  CreateObject("Effects").Add<FXMaster>();
  for (const FXTypes kind : EnumValues<FXTypes>()) {
    EXPECT_EQ(static_cast<bool>(FXMaster::EmitFX(kind, {})), kind != FXTypes::None) << EnumName(kind);
  }
}

TEST_F(FXMasterTest, TheRelayCallsOnlyTheListenersOfItsIndex) {
  auto& relay = CreateObject("Visual").Add<AnimationEventRelay>();
  int perks = 0;
  relay.SubcribeToEvent(1, [&] { ++perks; });
  // Index 0 is valid but has no listener, 1 has the one listener, and 2 is out of range and is
  // logged.
  for (const int index : {0, 1, 2}) relay.RelayEvent(index);
  EXPECT_EQ(perks, 1);
  EXPECT_TRUE(Logged("Event Relay index [2] out of range!"));
}

}  // namespace
}  // namespace game

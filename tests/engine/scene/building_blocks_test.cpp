// Tree searches, pools, the state machine and the small components that any scene may use.
#include "engine/animation/animation_callbacks.h"
#include "engine/canvas/tint.h"
#include "engine/render/custom_layer_clipping.h"
#include "engine/render/random_material_selector.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/prefab_recycler.h"
#include "engine/scene/single_touch.h"
#include "engine/scene/state_machine.h"
#include "support/world_test.h"

namespace engine {
namespace {

using BuildingBlocksTest = test::WorldTest;

// The copy needs a Component of its own, because the pool under test is an ObjectPool of Component
// and hands out that component, not the object.
Template Marked(std::string name) {
  return {std::move(name), [](SceneObject& object) { object.Add<Component>(); }};
}

// Two objects are called X, one three levels down the first branch and one two levels down the
// second. FindChildRecursive goes level by level and starts with the root itself; FindDeep follows
// each branch to its end and leaves the root out, so looking for R finds nothing and gives an
// empty name.
TEST_F(BuildingBlocksTest, TheTreeIsSearchedByDepthOrByBranch) {
  SceneObject& root = CreateObject("R");
  SceneObject& branch = root.AddChild("A");
  SceneObject& deep = branch.AddChild("B").AddChild("X");
  SceneObject& shallow = root.AddChild("C").AddChild("X");
  // The first branch is switched off to show that FindDeep still goes through inactive objects.
  branch.SetActive(false);
  EXPECT_EQ(GetFullName(FindChildRecursive(root, "X")), "R/C/X");
  EXPECT_EQ(GetTransformPath(*FindDeep(root, "X")), "/R/A/B/X");
  EXPECT_EQ(FindChildRecursive(root, "R"), &root);
  EXPECT_EQ(GetFullName(FindDeep(root, "R")), "");

  // Ignoring an object spares that object alone: A stays on layer 0 while B and X below it move to
  // 4. The false argument leaves the root on its layer too.
  const Ref<SceneObject> ignored[] = {branch};
  SetLayerRecursively(root, 4, false, ignored);
  std::string layers;
  for (const auto& object : ChildrenDeep(root)) layers += fmt::format("{}{} ", object->name, object->layer);
  EXPECT_EQ(layers, "A0 B4 X4 C4 X4 ");
  EXPECT_EQ(root.layer, 0);

  shallow.SetPosition(kUp);
  // The scale of 3 must be gone after the move: a point one to the right of the object then lies
  // exactly one to the right of its new parent, at up plus right.
  deep.SetLocalScale(3);
  ParentAndResetTransform(deep, shallow);
  EXPECT_EQ(deep.ToWorld(kRight), kUp + kRight);
  RemoveAllChildren(root);
  RunFrames();
  EXPECT_TRUE(root.Children().empty());
}

TEST_F(BuildingBlocksTest, APoolGrowsFromTheTemplateOfItsKey) {
  auto& pool = CreateObject("Pool").Add<ObjectPool<Component>>();
  pool.items = {Marked("First"), Marked("Second")};
  // The keys run beside the items, so key 7 stands for First and key 0 for Second. Key 1 is
  // therefore unknown, although there is an item at position 1.
  pool.index = {7, 0};
  // Each item starts with two copies, which makes four. The third request for key 0 finds both of
  // its copies in use and adds three more, which makes the seven children counted below.
  pool.basePoolSize = 2;
  pool.increaseByAtCapacity = 3;
  pool.Initialise();
  for (int i = 0; i < 3; ++i) {
    SceneObject& copy = pool.GetItemFromPool(0)->Owner();
    EXPECT_TRUE(copy.name == "Second" && !copy.ActiveSelf());
    // The pool hands a copy out switched off and leaves it to the caller to switch it on.
    copy.SetActive(true);
  }
  EXPECT_EQ(pool.Owner().Children().size(), 7u);
  EXPECT_FALSE(pool.GetItemFromPool(1));
  EXPECT_TRUE(Logged("Pool doesn't contain 1"));
}

TEST_F(BuildingBlocksTest, ARecyclerKeepsOnlyItsCapacity) {
  SceneObject& parent = CreateObject("Parent");
  PrefabRecycler recycler(Marked("Copy"), parent, 2);
  // The handles outlive the copies and read as none once a copy is destroyed, which is how the
  // test tells who survived.
  std::vector<Ref<SceneObject>> copies;
  // Each copy is moved away from the origin, so that the later check on its position proves a
  // reused copy is reset.
  for (int i = 0; i < 5; ++i) copies.emplace_back(recycler.GetNew())->SetPosition(kUp);
  // With room for two, the first two copies released are kept and the other three destroyed. The
  // store gives back the latest one first, so the next GetNew returns copies[1] and leaves
  // copies[0] inside.
  for (const auto& copy : copies) recycler.Release(*copy);
  RunFrames();
  EXPECT_EQ(parent.Children().size(), 2u);
  EXPECT_EQ(copies[1], &recycler.GetNew());
  EXPECT_TRUE(copies[1]->ActiveSelf() && copies[1]->Position() == Vec3{});
  // Without the flag only the copy waiting in the store goes; copies[1] is in use and survives
  // until the call with true.
  recycler.DestroyAll(false);
  RunFrames();
  EXPECT_TRUE(!copies[0] && copies[1]);
  recycler.DestroyAll(true);
  RunFrames();
  EXPECT_FALSE(copies[1]);
}

TEST_F(BuildingBlocksTest, AStateMachineLeavesBeforeItEntersAndTimesTheState) {
  std::string calls;
  const auto note = [&calls](char call) { return [&calls, call](StateMachine&) { calls += call; }; };
  // The three calls are those on entering, updating and leaving. Expected is "(" from the
  // constructor, "." from Update, nothing from asking for the same state again, ")(" from forcing
  // it and ")" from moving on to the passing state.
  const StateMachine::State state{note('('), note('.'), note(')')};
  // This state leaves from within its own Update, so the machine must cope with its current state
  // becoming null in the middle of the call.
  const StateMachine::State passing{.Update = [](StateMachine& machine) { machine.ChangeState(nullptr); }};
  // The frame runs before the machine is built, so the positive time checked below comes from its
  // single Update and not from a frame in between.
  RunFrames();
  StateMachine machine(&state);
  machine.Update();
  machine.ChangeState(&state);
  EXPECT_TRUE(machine.TimeSpentInCurrentState() > 0 && !machine.PreviousState());
  machine.ChangeState(&state, true);
  machine.ChangeState(&passing);
  machine.Update();
  EXPECT_EQ(calls, "(.)()");
  EXPECT_TRUE(!machine.CurrentState() && machine.PreviousState() == &passing && machine.TimeSpentInCurrentState() == 0);
}

TEST_F(BuildingBlocksTest, TheLastTouchIsRemembered) {
  Vec3 position;
  Input::MovePointer({3, 4});
  Input::PressPointer();
  RunFrames();
  EXPECT_TRUE(SingleTouch::JustTouchedDown() && SingleTouch::GetTouchPosition(position));
  Input::ReleasePointer();
  RunFrames(2);
  // The position is cleared so that the last check can show that GetTouchPosition fills in the
  // remembered place even when it returns false.
  position = {};
  EXPECT_TRUE(SingleTouch::JustTouchedUp() && !SingleTouch::GetTouchPosition(position));
  EXPECT_EQ(position, Vec3(3, 4, 0));
}

TEST_F(BuildingBlocksTest, AWatchedStateIsReportedOncePerEnabling) {
  SceneObject& object = CreateObject("Door");
  auto& animator = object.Add<Animator>(AnimatorController{{AnimatorLayer{.states = {{"Shut"}, {"Open"}}}}});
  auto& watcher = object.Add<AnimationCallbacks>();
  watcher.testState = "Open";
  int reports = 0;
  watcher.AnimatorEnteredTestState.Subscribe([&] { ++reports; });
  RunFrames(2);
  EXPECT_EQ(reports, 0);
  animator.Play("Open");
  RunSeconds(1);
  watcher.SetEnabled(false);
  watcher.SetEnabled(true);
  RunSeconds(1);
  // The animator stays in Open for about two seconds of frames, yet there is one report for
  // entering it and one more after the watcher is switched off and on.
  EXPECT_EQ(reports, 2);
}

TEST_F(BuildingBlocksTest, LayersAreClippedApartAndASeedPicksTheMaterial) {
  const Camera& camera = *Instantiate({"Camera",
                                       [](SceneObject& object) {
                                         object.Add<Camera>();
                                         // The distance is set while the template is being built,
                                         // before the camera object is created. The far object
                                         // stands 11 away: beyond the 10 of layer 2, but still
                                         // shown on its first layer, which has no distance set
                                         // here.
                                         object.Add<CustomLayerClipping>().layerDistances[2] = 10;
                                       }})
                              .Get<Camera>();
  SceneObject& far = CreateObject("Far");
  far.SetPosition(kForward * 11.f);
  EXPECT_TRUE(camera.Shows(far));
  far.layer = 2;
  EXPECT_FALSE(camera.Shows(far));

  auto& renderer = far.Add<ModelRenderer>();
  auto& selector = far.Add<RandomMaterialSelector>();
  selector.Materials = {{"a"}, {"b"}};
  std::string picks;
  for (int i = 0; i < 16; ++i) {
    // Seeds 0 to 7 are used twice over. The two halves must match, as a seed fixes its pick, and
    // the picks must not all be one material, or the seed would have no effect.
    selector.Init(i % 8);
    picks += renderer.material.name;
  }
  EXPECT_EQ(picks.substr(0, 8), picks.substr(8));
  EXPECT_NE(picks, std::string(16, picks[0]));
  // Each call must leave the other's part alone: the colour is set after the alpha, and the alpha
  // of 0.5 is still there.
  SetAlpha(renderer, 0.5f);
  SetColorOnly(renderer, {1, 0, 0, 1});
  EXPECT_EQ(renderer.material.tint, (Colour{1, 0, 0, 0.5f}));
}

}  // namespace
}  // namespace engine

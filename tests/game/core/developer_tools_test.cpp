// The developer's logger, the stack of spare objects and the designer's saved curves.
#include "engine/base/assets.h"
#include "engine/base/data.h"
#include "game/core/debug/debug_tools.h"
#include "game/core/recycle_stack.h"
#include "game/core/saved_anim_curve.h"
#include "support/world_test.h"

namespace game {
namespace {

using DeveloperToolsTest = test::WorldTest;

TEST_F(DeveloperToolsTest, TheLoggerWritesOnlyErrorsAfterItsPrefix) {
  using enum DebugLogging::DebugTypes;
  // A space is added after a prefix that lacks one and not doubled after one that has it: "Stock:"
  // and "Stock: " both give "Stock: empty". Plain messages and warnings leave no entry.
  for (const auto& [type, prefix, expected] : {std::tuple{OnScreen, "Stock:", "Stock: empty"},
                                               {Console, "Stock: ", "Stock: empty"},
                                               {ConsoleWithOnScreenErrors, "", "empty"},
                                               {None, "Stock:", ""}}) {
    log.clear();
    const DebugLogging logger(type, prefix);
    logger.Log("shown");
    logger.LogWarning("shown");
    logger.LogError("empty");
    EXPECT_EQ(log, expected[0] ? std::vector<std::string>{expected} : std::vector<std::string>{}) << prefix;
  }
}

TEST_F(DeveloperToolsTest, SpareObjectsComeBackLastInFirstOut) {
  int made = 0;
  const Template source{"Spare", [&](SceneObject&) { ++made; }};
  RecycleStack stack;
  SceneObject& first = stack.RetrieveOrCreate(source, false);
  SceneObject& second = stack.RetrieveOrCreate(source, true);
  stack.Recycle(first);
  stack.Recycle(second);
  EXPECT_FALSE(first.ActiveSelf() || second.ActiveSelf());
  // `second` was recycled last, so it comes back first, and is switched on again because the
  // caller asks for it.
  EXPECT_EQ(&stack.RetrieveOrCreate(source, true), &second);
  EXPECT_TRUE(second.ActiveSelf());
  EXPECT_EQ(made, 2);

  // At this point `first` lies in the stack and `second` has been taken out of it.
  const Ref<SceneObject> stacked = first, taken = second;
  // Emptying destroys the spares but leaves alone what was handed out; the frame run next lets the
  // destruction take effect.
  stack.Empty();
  RunFrames();
  EXPECT_FALSE(stacked);
  EXPECT_TRUE(taken);
  stack.Recycle(second);
  stack.Clear();
  stack.RetrieveOrCreate(source, false);
  // After Clear() the recycled object is no longer handed out, so a third one is made.
  EXPECT_EQ(made, 3);
}

TEST_F(DeveloperToolsTest, ASavedCurveEndsAtItsLastKeyAndNeedsOne) {
  const auto& sheen = Assets::Load<SavedAnimCurve>("units/sheen.json");
  const float end = sheen.curve.Keys().back().time;
  EXPECT_GT(end, 0);
  // The time of the last key still belongs to the curve; only a later one is past the end.
  EXPECT_FALSE(sheen.IsTimePastEnd(end));
  EXPECT_TRUE(sheen.IsTimePastEnd(end + 0.001f));
  // A curve without keys is refused on reading, so code that asks for the last key finds one.
  EXPECT_THROW(Data::Parse(R"({"curve": []})", "keyless").As<SavedAnimCurve>(), AssetError);
}

}  // namespace
}  // namespace game

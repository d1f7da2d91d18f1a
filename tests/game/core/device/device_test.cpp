// What the game makes of the device: haptics, the screen's class and gestures.
#include "platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "game/core/device/camera_extension.h"
#include "game/core/device/device_aspect.h"
#include "game/core/device/haptics.h"
#include "game/core/device/native_system_locale.h"
#include "game/core/device/touch_gestures.h"
#include "platform/services.h"
#include "platform/vibrator.h"
#include "support/world_test.h"

namespace game {
namespace {

using DeviceTest = test::WorldTest;

TEST_F(DeviceTest, HapticsNeedARecentPhone) {
  auto& device = platform::Provide<platform::Device>();
  // The level after "API-" decides, with 25 as the lowest that passes. A description without one
  // counts as not valid and raises no error.
  for (const auto& [description, valid] : {std::pair{"OS 7.1 / API-25 (x)", true},
                                           {"OS 7 / API-24 (x)", false},
                                           {"OS-beta", false},
                                           {"Linux 6.1", false}}) {
    device.operatingSystem = description;
    EXPECT_EQ(Haptics::IsDeviceValid(), valid) << description;
  }
}

TEST_F(DeviceTest, HapticsCheckTheDeviceOnceAtTheFirstEffectThatTheSwitchLets) {
  struct Motor : platform::Vibrator {
    int effects = 0;
    // An empty pattern is not counted as an effect.
    void Play(const std::vector<Pulse>& pattern) override { effects += !pattern.empty(); }
  };
  const auto& motor = platform::Provide<platform::Vibrator, Motor>();
  auto& device = platform::Provide<platform::Device>();
  device.operatingSystem = "OS 7 / API-24 (x)";
  Haptics::ToggleHaptics(false);
  // With the switch off this must not even look at the device. A check made here would find level
  // 24, and its answer would stick.
  Haptics::Play(HapticTypes::Success);
  device.operatingSystem = "OS 7.1 / API-25 (x)";
  Haptics::ToggleHaptics(true);
  Haptics::Play(HapticTypes::Selection);
  device.operatingSystem = "Linux 6.1";
  Haptics::ToggleHaptics(true);
  // The device would no longer pass, but the answer from the first effect is kept, even across the
  // toggle. Hence 2 effects: a check at the switched-off call would have led to 0, and a check at
  // every effect to 1.
  Haptics::Play(HapticTypes::Failure);
  EXPECT_EQ(motor.effects, 2);
}

TEST_F(DeviceTest, TheCountryIsTheDevicesOrEmptyWithAWarning) {
  auto& device = platform::Provide<platform::Device>();
  for (const auto& [country, warned] : {std::pair{"BR", false}, {"", true}}) {
    log.clear();
    device.country = country;
    EXPECT_EQ(NativeSystemLocale::GetLocale(), country);
    EXPECT_EQ(Logged("[GetSystemLanguage] Returned null or empty location value"), warned) << country;
  }
}

TEST_F(DeviceTest, TheInterfaceCameraIsTheTaggedOneElseTheMainWithAWarningEachTime) {
  constexpr std::string_view kMissing = "Camera tagged 'UICamera' does not exist";
  const auto warnings = [&] {
    return std::ranges::count_if(log, [&](const auto& line) { return line.starts_with(kMissing); });
  };
  const Ref<Camera> main = CreateObject("Main").Add<Camera>();
  RunFrames();
  // The main camera is only a stopgap and is not remembered, so each call searches again and warns
  // again: one warning after the first, two after the second.
  for (int call = 1; call <= 2; ++call) {
    EXPECT_EQ(CameraExtension::GetUICamera(), main);
    EXPECT_EQ(warnings(), call);
  }
  SceneObject& tagged = CreateObject("Interface");
  tagged.tag = "UICamera";
  const Ref<Camera> interface = tagged.Add<Camera>();
  RunFrames();
  EXPECT_EQ(CameraExtension::GetUICamera(), interface);
  tagged.tag = "Other";
  // The tagged camera is remembered once found, so taking its tag away changes nothing and adds no
  // warning.
  EXPECT_EQ(CameraExtension::GetUICamera(), interface);
  EXPECT_EQ(warnings(), 2);
}

TEST_F(DeviceTest, ClassifiesScreens) {
  using enum AspectRatio::Ratios;
  // The sides' ratio need not match exactly: 2400 / 1080 is 2.22, while 19.5 / 9 is 2.17. At 2560
  // / 1080 = 2.37 no class fits any more, and a square counts as portrait.
  for (const auto& [size, ratio] : {std::pair{Vec2i{2560, 1080}, Undefined},
                                    {{1920, 1080}, Landscape_16_9},
                                    {{2400, 1080}, Landscape_195_9},
                                    {{1080, 1920}, Portrait_16_9},
                                    {{800, 800}, Portrait_4_3}}) {
    Screen::SetSize(size);
    // Ratio() gives what Calculate() last worked out, so it must be called again after a change of
    // size.
    AspectRatio::Calculate();
    EXPECT_EQ(AspectRatio::Ratio(), ratio) << size.x;
  }
  // At 240 dots per inch the two screens below measure about 12.6 and 10.7 inches across the
  // diagonal, with sides in the ratio 1.6 and 2.17.
  Screen::SetDpi(240);
  Screen::SetSize({1600, 2560});
  EXPECT_EQ(DeviceAspect::GetDeviceType(), DeviceAspect::DeviceAspectType::Tablet);
  Screen::SetSize({1080, 2340});
  EXPECT_EQ(DeviceAspect::GetDeviceType(), DeviceAspect::DeviceAspectType::Phone);
}

TEST_F(DeviceTest, APressIsOneTapOrOneSwipe) {
  using enum TouchGestures::GestureTypes;
  Screen::SetDpi(100);
  auto& gestures = CreateObject("Gestures").Add<TouchGestures>();
  // At 100 dots per inch, 25 pixels of travel (a quarter of an inch) still make a tap and 26 a
  // swipe. The larger of the two components gives the direction: {20, 30} goes up, not right.
  for (const auto& [travel, expected] : {std::pair{Vec2{25, 0}, Tap}, {{-26, 5}, SwipeLeft}, {{20, 30}, SwipeUp}}) {
    std::vector<TouchGestures::GestureTypes> seen;
    // Every gesture of every frame is collected, so one reported twice makes the list too long.
    const auto step = [&] {
      RunFrames();
      if (const auto gesture = gestures.UpdateGestures(); gesture != None) seen.push_back(gesture);
    };
    Input::MovePointer({100, 100});
    Input::PressPointer();
    step();
    Input::MovePointer(Vec2{100, 100} + travel);
    step();
    // The finger rests here for a further frame, in which a swipe already seen must not be
    // reported again.
    step();
    Input::ReleasePointer();
    step();
    EXPECT_EQ(seen, std::vector{expected});
  }
}

}  // namespace
}  // namespace game

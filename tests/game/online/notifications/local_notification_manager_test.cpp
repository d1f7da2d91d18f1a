// Which reminders are scheduled, and when they may appear.
#include "game/online/notifications/local_notification_manager.h"

#include "platform/desktop/desktop_notifications.h"
#include "platform/services.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using LocalNotificationTest = test::GameTest;

// Reads the reminders that the desktop service holds, so the tests can check their times and texts
// while the game is minimised, restored or started again. The cast is to a reference and throws if
// another kind of service is in place.
const std::vector<platform::Notification>& Scheduled() {
  return dynamic_cast<platform::DesktopNotifications&>(platform::Service<platform::Notifications>()).Scheduled();
}

TEST_F(LocalNotificationTest, ATimingChestComesFirstAndTheNextReminderADayLater) {
  const DateTime chestEnd = options.now + 30min;
  Boot(test::Veteran(7, {{"BasicChests", 1}, {"BasicChestEndTime", FormatDateTime(chestEnd)}}));
  // Losing focus alone schedules nothing; minimising does.
  Play("focus off");
  EXPECT_TRUE(Scheduled().empty());

  Play("minimise");
  ASSERT_EQ(Scheduled().size(), 2u);
  // The end time was saved as text, so a second's difference is allowed.
  EXPECT_NEAR(TotalSeconds(Scheduled()[0].fireTime - chestEnd), 0, 1);
  EXPECT_EQ(Scheduled()[1].fireTime - Scheduled()[0].fireTime, 24h);
  // The boss of level index 9.
  EXPECT_TRUE(Scheduled()[1].text.ends_with(": 2")) << Scheduled()[1].text;
  // No opening bracket may be left in the text that the player reads.
  EXPECT_EQ(Scheduled()[1].text.find('['), std::string::npos);

  Play("restore");
  EXPECT_TRUE(Scheduled().empty());
}

TEST_F(LocalNotificationTest, NothingAppearsUntilThePlayerHasSaidSure) {
  for (const bool sure : {false, true}) {
    BootToMenu(test::Undisturbed(4));
    LocalNotificationManager::ShowLocalNotificationsPopup();
    player().Until("LocalNotifications", 5);
    player().Tap(sure ? "LocalNotifications/Yes" : "LocalNotifications/No");
    // The answer has to be saved, since it is tested after a restart.
    Restart();
    // 200000 seconds are more than two days, well past the daily reminder.
    Play("minimise\nclock 200000\nwait 0.1");
    EXPECT_EQ(Logged("Notification: "), sure);
  }
}

}  // namespace
}  // namespace game

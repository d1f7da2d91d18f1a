// The look of the missions tab.
#include "engine/base/assets.h"
#include "engine/canvas/image.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/rewards/reward_settings.h"
#include "game/screens/missions/ui_daily_mission_tile.h"
#include "game/screens/missions/ui_missions_screen.h"
#include "game/ui/global_icons.h"
#include "game/ui/kit/kit.h"

namespace game {
using namespace kit;

namespace {

// Builds the tab's widgets and stores them through Into in the fields that UI_MissionsScreen and
// UI_DailyMissionTile later fill. BuildRow serves as the template from which the screen makes its
// rows. The reward marks are made once, with the panel, and then follow the screen's onTicketsPaid
// event to place and tick themselves.
void BuildRow(SceneObject& object) {
  auto& row = object.Add<UI_DailyMissionTile>();
  // The amounts start out empty; UI_DailyMissionTile::Initialise writes them.
  const auto pay = [](PictureName icon, Ref<Text>& amount) {
    return Amount(icon, Value({}, Type::Lead).FontSize(36).Into(amount), 48);
  };
  const auto tickets = [](Ref<Text>& amount) {
    return Column({Icon("icons/ticket", 96), Value().Height(50).Into(amount)}).Gap(-14).Width(120);
  };
  const Widget task = Column({
      Label(Type::Lead).FontSize(42).Align(anchor::kLeft).Height(54).Into(row.description),
      Bar(theme::kGo, 48, {Value({}, Type::Small).FontSize(32).Into(row.fillBarText)}).Into(row.fillBar),
      Row({pay("icons/coin", row.coinsAmount), pay("icons/gem", row.gemsAmount)}).Align(anchor::kLeft).Height(50),
  });
  constexpr Edges kPadding{28, 14, 28, 28};
  // The order of the layers matters: the claim background lies under the open row, and the claimed
  // look comes last so that it covers both. Go and Claim are both built, and UpdateInfo chooses
  // which one is seen.
  Card(theme::kPaper, {Card(Colour::Hex(0xFFE895)).Into(row.claimBackground),
                       Row({tickets(row.ticketAmount), Widget(task).Gap(6).Grow(),
                            TextButton("Go", LocIDs::Go, Bind(row, &UI_DailyMissionTile::GoToMission))
                                .Size(210, 124)
                                .Into(row.goButton),
                            TextButton("Claim", LocIDs::Claim, Bind(row, &UI_DailyMissionTile::Claim), theme::kGo)
                                .Size(210, 124)
                                .Into(row.claimButton)})
                           .Pad(kPadding),
                       Row({tickets(row.ticketAmountComplete),
                            Label(Type::Body).Align(anchor::kLeft).Grow().Into(row.descriptionComplete),
                            Icon("icons/check", 110).Width(210)})
                           .On(Card(Colour::Hex(0xBFE3B4)))
                           .Pad(kPadding)
                           .Into(row.completeHeirarchy)})
      .Height(220)
      .BuildOn(object);
}

// Chests, card packs and currencies have a picture for each kind, while a card reward falls
// through to the general icon of its reward type.
std::string RewardPicture(const TicketRewardItem& item) {
  const GlobalIcons& icons = Global::globalIcons();
  switch (item.reward) {
    case RewardTypes::Chest:
      return icons.chestIcons[item.chestType];
    case RewardTypes::CardPack:
      return icons.cardPackIcons[item.cardPackType];
    case RewardTypes::Currency:
      return icons.currencyIcons[item.currencyType];
    case RewardTypes::Card:
      break;
  }
  return icons.rewardTypeIcons[item.reward];
}

// It stands at its threshold along the bar, and is ticked once paid.
Widget RewardMark(UI_MissionsScreen& screen, const TicketRewardItem& item) {
  // Copied out, so that the handler below, which runs long after this function returns, does not
  // depend on `item`.
  const int threshold = item.ticketUnlockThreshold;
  return Box({RecordPicture(RewardPicture(item)).Size(108, 108).At(anchor::kTop),
              Counter(theme::kSky, 76, std::to_string(threshold)).At(anchor::kBottom, {0, -12}),
              Icon("icons/check", 70).Named("Paid").At(anchor::kTopRight, {10, -50})})
      .Size(120, 170)
      .At(anchor::kLeft, {-60, 58})
      .Then([&screen, threshold](SceneObject& mark) {
        // The position is worked out on each raise and not at building time, because the total
        // number of tickets comes from the current missions. UI_MissionsScreen::Fill raises the
        // event on opening, which gives the marks their first place.
        screen.onTicketsPaid.Subscribe(&mark, [&mark, threshold](int paid) {
          RectTransform& rect = RectTransform::Of(mark);
          // Both anchors get the same value, so the mark moves along the bar without stretching.
          // With 120 tickets in the day, a threshold of 30 stands at 0.25.
          rect.anchorMin.x = rect.anchorMax.x =
              InverseLerp(0, MasterManager::MissionManager().TotalNumberOfTickets(), threshold);
          // Reaching the threshold exactly counts: a mark at 30 is ticked when 30 is raised.
          mark.Find("Paid")->SetActive(paid >= threshold);
        });
      });
}

// The marks are children of the bar itself, so a mark's share of the width meets the fill at the
// same number of tickets.
Widget TicketTrack(UI_MissionsScreen& screen) {
  Widgets marks;
  for (const auto& item : Assets::Load<RewardSettings>("economy/rewards.json").ticketRewardItems) {
    marks.push_back(RewardMark(screen, item));
  }
  return Card(theme::kPaper,
              {Column({Icon("icons/ticket", 116),
                       Row({Value("0", Type::Small).Into(screen.earnedTicketText), Value("/", Type::Small),
                            Value({}, Type::Small).Into(screen.totalTicketText)})
                           .Gap(0)
                           .Height(54)})
                   .Gap(-10)
                   .Size(170, 170)
                   .At(anchor::kLeft, {24, 6}),
               Bar(theme::kCoin, 46, std::move(marks)).Fill({210, 150, 96, 54}).Into(screen.fillBar)})
      .Height(250);
}

}  // namespace

void BuildMissionsPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::Missions);
  panel.panelsToShow = {PanelID::Nav, PanelID::Currency};
  // Added before the widgets are mounted, because they store themselves in its fields and the
  // marks subscribe to its event.
  auto& screen = panel.Owner().Add<UI_MissionsScreen>();
  // UI_MissionsScreen::Fill builds a row from this for each mission that has none yet.
  screen.dailyMissionTilePrefab = {"Mission", BuildRow};
  // The list takes the height that the other parts leave. The page reaches 30 below the top of the
  // tab bar, and the list's bottom padding of 70 lets the last row scroll clear of that overlap.
  Mount(panel, {Page(Column({Ribbon(Label(LocIDs::DailyQuests, Type::Heading), theme::kLegendary),
                             Amount("icons/timer",
                                    Label(LocIDs::Challenge_TimeUntilReset, Type::Small).Into(screen.timerOnScreen), 48)
                                 .Height(52),
                             TicketTrack(screen),
                             ScrollList(Column().Gap(16).Into(screen.scrollRectTransform)).Pad({0, 0, 0, 70}).Grow()})
                         .Gap(14)
                         .Fill({theme::kMargin, kPagePadding.top, theme::kMargin, theme::kTabBar - 30}))});
}

}  // namespace game

// One row of the missions tab: progress, rewards, and a button to claim them or to go and earn them.
#include "game/screens/missions/ui_daily_mission_tile.h"

#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "game/art/sound_names.h"
#include "game/core/master_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/missions/missions_stats.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/menu/ui_nav.h"
#include "game/screens/missions/ui_missions_screen.h"
#include "game/screens/stages/campaign_entry.h"
#include "game/screens/store/ui_store_screen.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// A row keeps just its mission's type and looks the mission up in the manager each time, so
// progress and claims are read from one place. Initialise fills in the texts and UpdateInfo sets
// the bar and buttons. Claim pays a finished mission and then refreshes both the row and the
// missions screen, while an unfinished one leads through GoToMission to a screen where it can be
// advanced.
struct Pay {
  int coins, gems, tickets;
};

// The three reward lists are indexed by the mission's difficulty, so each needs an entry for every
// difficulty in use.
Pay PayFor(const Mission& mission) {
  const auto& row = MissionsStats::StatsById().at(mission.missionID);
  return {row.coinReward[mission.difficulty], row.gemReward[mission.difficulty], row.ticketReward[mission.difficulty]};
}

}  // namespace

void ShowMissionText(UILocLabelBase& label, const Mission& mission) {
  label.SetNewLocID(MissionsStats::StatsById().at(mission.missionID).descritpion,
                    {mission.goal, mission.CurrentTargetAsString()});
}

// Throws if the manager has no mission of this type, so rows must be initialised again whenever
// the set changes, as UI_MissionsScreen::Fill does.
const Mission& UI_DailyMissionTile::CurrentMission() const {
  const Mission* mission = MasterManager::MissionManager().FindMission(type_);
  if (!mission) throw std::logic_error("A mission's row has outlived its day.");
  return *mission;
}

void UI_DailyMissionTile::Initialise(const Mission& mission) {
  // Set first, because UpdateInfo below finds its mission through type_.
  type_ = mission.missionID;
  const Pay pay = PayFor(mission);
  completeHeirarchy->SetActive(mission.claimed);
  ticketAmount->text = ticketAmountComplete->text = std::to_string(pay.tickets);
  coinsAmount->text = std::to_string(pay.coins);
  gemsAmount->text = std::to_string(pay.gems);
  ShowMissionText(*description, mission);
  ShowMissionText(*descriptionComplete, mission);
  UpdateInfo();
}

void UI_DailyMissionTile::UpdateInfo() {
  const Mission& mission = CurrentMission();
  // With a goal of 10 and a progress of 3, the bar stands at 0.3.
  fillBar->SetValue(InverseLerp(0, mission.goal, mission.progress));
  fillBarText->text = fmt::format("{} / {}", mission.progress, mission.goal);
  // At most one button shows: Go while unfinished, Claim once finished, and neither after the
  // claim.
  goButton->SetActive(!mission.Complete());
  claimButton->SetActive(mission.Complete() && !mission.claimed);
  claimBackground->SetActive(mission.Complete());
}

void UI_DailyMissionTile::Claim() {
  // A repeated tap on a claimed row ends here, before anything is reported or paid twice.
  if (Claimed()) return;
  if (!Complete()) return GoToMission();
  const Pay pay = PayFor(CurrentMission());
  AnalyticsManager::Items items;
  // Coins and gems are reported just when the mission pays some; tickets are listed even at zero.
  if (pay.coins > 0) items.push_back(TransactionParameter::Coins(pay.coins));
  if (pay.gems > 0) items.push_back(TransactionParameter::Gems(pay.gems));
  items.push_back(TransactionParameter::Tickets(pay.tickets));
  AnalyticsManager::SendTransactionEvent("missionClaimed", AnalyticsManager::TransactionType::source, items);

  // Tickets are not added to the inventory here; the missions screen reads their count from the
  // mission manager.
  MasterManager::MissionManager().ClaimMission(CurrentMission());
  MasterManager::InventoryManager().AddToCurrencies(pay.coins, Currency::Coins);
  MasterManager::InventoryManager().AddToCurrencies(pay.gems, Currency::Gems);
  Initialise(CurrentMission());
  // Comes after ClaimMission, since it reads the new ticket count to decide which ticket rewards
  // are due.
  MasterManager::UIManager().missionsScreen->UpdateProgress();
}

void UI_DailyMissionTile::GoToMission() const {
  switch (type_) {
    case Missions::OpenChests:
      return GoToMainMenu();
    case Missions::CoinsFromIdle:
      return GoToIdleChest();
    case Missions::CoinsFromAds:
      return GoToFreeCoins();
    // Types without a screen of their own are sent to a campaign battle.
    default:
      return GoToBattlefield();
  }
}

void UI_DailyMissionTile::GoToMainMenu() {
  PanelManager::SwitchToScreen(PanelID::Missions, PanelID::MainMenu);
  MasterManager::UIManager().nav->PressNavIcon(UI_Nav::NavIndexes::Home);
}

void UI_DailyMissionTile::GoToIdleChest() {
  GoToMainMenu();
  // The main menu is opened first, so the idle rewards panel comes up over it and not over the
  // missions tab.
  PanelManager::EnablePanel(PanelID::IdleRewards);
}

void UI_DailyMissionTile::GoToFreeCoins() {
  PanelManager::SwitchToScreen(PanelID::Missions, PanelID::Store);
  MasterManager::UIManager().nav->PressNavIcon(UI_Nav::NavIndexes::Store);
  MasterManager::UIManager().storeScreen->FocusOnFreeCoins();
}

void UI_DailyMissionTile::GoToBattlefield() {
  EnterCampaignSetUp(PanelID::Missions);
  Audio::Play("MUSIC_Sortie");
  if (MasterManager::LevelManager().GetCurrentCampaignLevel().hasBoss) Audio::Play("SFX_BossSplash");
  Audio::Play("UI_In");
}

}  // namespace game

// Showing a round's rewards, tripling its coins, and leaving it.
#include "game/screens/end_of_round/ui_eor.h"

#include "engine/canvas/text.h"
#include "game/art/sound_names.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/effects/fx_master.h"
#include "game/battle/figures/animal_pool.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/grid/fight_area.h"
#include "game/battle/input/input_manager.h"
#include "game/battle/projectiles/projectile_pool.h"
#include "game/core/master_manager.h"
#include "game/online/ads/ad_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/screens/stages/campaign_entry.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// Fills the reward rows when an end-of-round panel opens, triples the coins after a rewarded ad,
// and leads on to the menu or to a battle. Coin and gem amounts come from the inventory's running
// total for the round, and chest amounts from the last completed level. Both ways out call
// ClearBattlefield, which ends the round, so tripling has to happen before either of them.
int Earned(Currency currency) { return MasterManager::InventoryManager().GetRewardsThisRound(currency); }

// A row with nothing to pay is hidden, not shown as "x 0"; an amount of 3 gives "x 3".
void ShowReward(SceneObject& row, Text& label, int amount) {
  row.SetActive(amount > 0);
  label.text = fmt::format("x {}", amount);
}

}  // namespace

void UI_EOR::ClearBattlefield() {
  MasterManager::InventoryManager().EndRound();
  MasterManager::BattleManager().EraseArmies();
  MasterManager::ArmyManager().ModifyAllAvailable(false);
  AnimalPool::Instance().DisableAll();
  ProjectilePool::Instance().DisableAll();
  FXMaster::DisableAll();
  Audio::StopCategory("Perks");
}

void UI_EOR::Start() {
  // The id comes from the panel on the same object, so one class serves several panels. It must be
  // set before the subscription, which uses it.
  panel_ = Owner().Get<Panel>()->panelID;
  PanelManager::SubscribePreEnable(panel_, Bind(*this, &UI_EOR::WhenEnabled));
  Initialise();
}

void UI_EOR::Update() {
  if (PanelManager::BackPressedOn(panel_)) ReturnToMenu();
}

void UI_EOR::Initialise() {
  // Without a completed level this is empty: chests and gems then count as 0 and their rows
  // vanish, while coins earned in the round still show.
  const auto& won = MasterManager::BattleManager().LastLevelCompleted();
  Audio::Stop("MUSIC_MiniBoss");
  Audio::Stop("MUSIC_MainMenu");
  // Menu and Next are opposites, so exactly one of the two buttons is offered.
  const bool pastTutorial = MasterManager::UIManager().battleFieldSetup->SeenMergingFTUE();
  menuButton->SetActive(pastTutorial);
  nextButton->SetActive(!pastTutorial);
  // GrantTripleCoins hides this, so each refill of the panel has to bring it back.
  tripleRewards->SetActive(true);
  ShowReward(*basicChestContainer, *basicChestText, won ? won->chestRewards[ChestTypes::BasicChest] : 0);
  ShowReward(*epicChestContainer, *epicChestText, won ? won->chestRewards[ChestTypes::EpicChest] : 0);
  ShowReward(*coinContainer, *coinText, Earned(Currency::Coins));
  ShowReward(*gemContainer, *gemText, won ? Earned(Currency::Gems) : 0);
}

void UI_EOR::TripleRewards() { AdManager::ShowRewarded("eor_triple_rewards", Bind(*this, &UI_EOR::GrantTripleCoins)); }

void UI_EOR::GrantTripleCoins() {
  // Only the extra coins are reported: 50 earned gives 100 here, beside a multiplier of 3. The
  // total must be read before TripleRewardsThisRound changes it.
  TransactionParameter added = TransactionParameter::Coins(SaturatingMultiply(2, Earned(Currency::Coins)));
  added.AdditionalProperties = {{"multiplier", 3}};
  AnalyticsManager::SendTransactionEvent("tripleCoins", AnalyticsManager::TransactionType::source, {added});
  MasterManager::InventoryManager().TripleRewardsThisRound();
  // Reads the total again, so that the row shows the tripled coins.
  ShowReward(*coinContainer, *coinText, Earned(Currency::Coins));
  tripleRewards->SetActive(false);
}

void UI_EOR::ReturnToMenu() {
  AdManager::ToggleBanner(false);
  ClearBattlefield();
  LeaveBattlefield(panel_, FightArea::instance->IsChallengeLevel() ? PanelID::Challenges : PanelID::MainMenu);
  AnimalPool::Instance().TriggerCull();
  Audio::Play("UI_Reward");
  Audio::Stop("MUSIC_EOR");
  Audio::Stop("MUSIC_EORBossWin");
}

void UI_EOR::LoadNextLevel() {
  AdManager::ToggleBanner(false);
  ClearBattlefield();
  PanelManager::DisableMultiple({panel_, PanelID::Callouts});
  // The current campaign level is looked up whether the panel's button says Next or Retry.
  const Level& level = MasterManager::LevelManager().GetCurrentCampaignLevel();
  MasterManager::AreaManager().SetupArea(&level, PanelID::BattlefieldSetUp);
  MasterManager::InputManager().ChangeState(InputStates::BattlefieldSetUp);
  FightArea::instance->SetUpFightArea();
  Audio::Play("MUSIC_Sortie");
  Audio::Play("UI_Reward");
  Audio::Stop("MUSIC_EOR");
  if (level.hasBoss) Audio::Play("SFX_BossSplash");
  Audio::Play("UI_In");
}

void UI_EOR::StartBossBattleMusic() { Audio::Play("MUSIC_EORBossWin"); }

}  // namespace game

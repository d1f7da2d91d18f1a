// The bot's sittings: at each step it looks at the screen and does the one most useful thing.
#include "campaign/bot.h"

#include "campaign/barracks_plan.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/figures/animal.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/store/store_info.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "playtest/view.h"

namespace campaign {
namespace {

using namespace game;
using playtest::Failure;

// A sitting ends after this many battles, or sooner after this many losses in a row.
constexpr int kBattlesPerSitting = 10, kLossesBeforeBreak = 3;
// Added to the clock at the end of a sitting to give the time at which the next one starts.
constexpr std::chrono::hours kBreak{12};
// Beyond these the game, or the bot, is stuck.
constexpr int kMostStepsPerBattle = 1500, kMostLossesInARow = 30;
constexpr double kLongestBattle = 180;
// Seconds to wait before looking again when a step found nothing to do.
constexpr double kGlance = 0.25;

// Buttons that are always right to press, the most urgent first.
constexpr std::array kRoutineButtons{
    "Consent/Accept",   "Splash/Start",          "ToyPreview/Close",       "NewCard/Close",    "Unlock/Claim",
    "Unlock/Next",      "Unlock/Open",           "OpeningPack/Skip",       "OpeningPack/Next", "OpeningPack/Open",
    "TotalPacks/Close", "NewAnimalUnlock/Close", "FutureChallenges/Close", "MergeFtue/Close",  "MergeAll/Yes",
    "Missions/Claim",   "SpinWheel/SpinFree",    "SpinWheel/Close",        "EOR_Win/Next",     "EOR_Win/Menu",
    "EOR_WinBoss/Next", "EOR_WinBoss/Menu",      "EOR_Lose/Next",          "EOR_Lose/Menu",    "StageSelect/Battle"};
// For any other popup or sheet: take what is given, and decline what is asked.
constexpr std::array kAnswers{"Claim", "Collect", "Done", "No", "Later", "Ok", "Close"};

int Held(Currency currency) { return MasterManager::InventoryManager().GetAmountOfCurrency(currency); }

// Sums the figures' present health, so it gives the full strength before the first blow and what
// is left of it afterwards. Fight() relies on both.
Strength SideStrength(bool isPlayer) {
  Strength total;
  for (const auto& figure : MasterManager::BattleManager().Side(isPlayer)) {
    total += FigureStrength(figure->animalEnum, figure->health, figure->damage, figure->GetAttackSpeed());
  }
  return total;
}

// Counts back from the latest battle to the last win: won, lost, lost gives 2. Without a win it is
// the length of the run. Unlike losses_, it reaches across sittings.
int LossesInARow(const Run& run) {
  return static_cast<int>(std::find_if(run.rbegin(), run.rend(), std::mem_fn(&BattleRecord::won)) - run.rbegin());
}

class Sitting {
 public:
  // The options and the run are held by reference and must outlive the sitting. Battles are
  // appended to the caller's run, which all sittings share.
  Sitting(playtest::Player& player, const BotOptions& options, int number, Run& run)
      : player_(player), options_(options), number_(number), run_(run) {}

  // Tells whether the bot has reached its goal.
  bool Play() {
    while (!over_) {
      // Fight() sets the count back to zero, so the limit applies to the steps between two battles
      // and not to the whole sitting.
      if (++steps_ > kMostStepsPerBattle) throw Failure("The bot finds no way to the next battle");
      if (player_.HasQuit()) throw Failure("The game has quit");
      // Every step decides on a fresh look, because the press before it may have changed the
      // screen.
      view_ = playtest::ShownFrames();
      view_.buttons = playtest::ReachableButtons();
      if (!Step()) player_.Wait(kGlance);
    }
    return done_;
  }

 private:
  bool Shown(std::string_view panel) const { return std::ranges::count(view_.panels, panel) > 0; }

  bool Offers(std::string_view button) const {
    return std::ranges::count(view_.buttons, button, &playtest::View::Button::name) > 0;
  }

  // True means that the button was in the last look and a tap was tried, not that the tap had an
  // effect. Callers end their step on true, and the next look shows the outcome.
  bool Press(std::string_view button) {
    if (!Offers(button)) return false;
    try {
      player_.Tap(button);
    } catch (const Failure&) {
      // It went away while the buttons were locked. The next look shows what came instead.
    }
    return true;
  }

  // False when there is nothing to do but wait.
  bool Step() {
    // An open dialog ends the step here even if no answer is on offer, so nothing behind it gets
    // pressed. Consent and MergeAll are let through because their buttons, Accept and Yes, are in
    // kRoutineButtons and not in kAnswers.
    if (const auto dialog = view_.sheet ? view_.sheet : view_.popup;
        dialog && dialog != "Consent" && dialog != "MergeAll") {
      return std::ranges::any_of(kAnswers, [&](const char* answer) { return Press(*dialog + '/' + answer); });
    }
    if (std::ranges::any_of(kRoutineButtons, [&](const char* button) { return Press(button); })) return true;
    if (Shown("LuckyBoost")) return TakeLuckyBoost();
    // Missions/Claim is a routine button, so this is reached only when there is nothing left to
    // claim.
    if (Shown("Missions")) return Press("Nav/Home");
    if (Shown("MainMenu")) return VisitMenu();
    // The barracks have no panel name of their own here; their close button tells that they are
    // open.
    if (Shown("BattlefieldSetUp")) return Offers("BattlefieldSetUp/CloseBarracks") ? TidyBarracks() : Prepare();
    return false;
  }

  bool VisitMenu() {
    RewardsManager& rewards = MasterManager::RewardsManager();
    for (const ChestTypes chest : {ChestTypes::BasicChest, ChestTypes::EpicChest}) {
      const bool ready =
          MasterManager::InventoryManager().HasEnoughChests(1, chest) && rewards.GetTimeRemaining(chest) == 0;
      if (ready && Press(fmt::format("MainMenu/{}", EnumName(chest)))) return true;
    }
    // Missions wait until the sitting is about to end. Press() stands last in the condition so
    // that the flag is set only after a real press, and the flag keeps the bot from going back and
    // forth.
    if (MasterManager::MissionManager().HasCompletedUnclaimedMissions() && Tired() && !visitedMissions_ &&
        Press("Nav/Missions")) {
      return visitedMissions_ = true;
    }
    if (rewards.SpinWheelSpins() == 0 && Press("MainMenu/SpinWheel")) return true;
    if (!Offers("MainMenu/Battle")) return false;
    // The only place where a sitting ends. It comes after the chests, missions and wheel, so these
    // are dealt with even when the goal is already reached.
    over_ = Tired();
    return over_ || Press("MainMenu/Battle");
  }

  bool Tired() const { return done_ || battles_ >= kBattlesPerSitting || losses_ >= kLossesBeforeBreak; }

  // The rarest that its gems allow, for this is all that it spends them on.
  bool TakeLuckyBoost() {
    for (const AnimalRarity rarity : {AnimalRarity::Legendary, AnimalRarity::Epic, AnimalRarity::Normal}) {
      // The first rarity that the gems cover decides. With costs of 50, 20 and 0, 30 gems would
      // take the Epic one.
      if (Held(Currency::Gems) >= MasterManager::StoreInfo().GetLuckyBoostCost(rarity)) {
        return Press(fmt::format("LuckyBoost/{}", EnumName(rarity)));
      }
    }
    return false;
  }

  // Does one thing per step: spend, then merge or swap, then fight. The battle starts only when
  // the earlier ones no longer apply.
  bool Prepare() {
    if (!UI_BattlefieldSetUp::StableFull()) {
      const bool affordable = Held(Currency::Coins) >= MasterManager::RewardsManager().CurrentCostForCard();
      if (Press("BattlefieldSetUp/LuckyBoost") || (affordable && Press("BattlefieldSetUp/BuyCard"))) return true;
    }
    // These are the same tests that TidyBarracks() makes before it closes the barracks. If they
    // differed, the bot could open and close them endlessly.
    if ((CanMerge() || BestSwap()) && Press("BattlefieldSetUp/Barracks")) {
      player_.Wait(2 * kGlance);
      return true;
    }
    if (!Offers("BattlefieldSetUp/Start")) return false;
    Fight();
    return true;
  }

  static bool CanMerge() { return MasterManager::ArmyManager().GetMergeableCount() > 0; }

  // Merging comes first because it changes the units that BestSwap() compares. One swap is made
  // per step, and the next is worked out from the new grid.
  bool TidyBarracks() {
    if (CanMerge()) return Press("BattlefieldSetUp/MergeAll");
    const auto swap = BestSwap();
    if (!swap) return Press("BattlefieldSetUp/CloseBarracks");
    CarryOut(player_, *swap);
    return true;
  }

  void Fight() {
    const BattleManager& battle = MasterManager::BattleManager();
    Press("BattlefieldSetUp/Start");
    // The tap may not have started a battle. The step count then stays as it is, so repeated
    // failures still run into the limit.
    if (!battle.BattleInProgress()) return;

    LevelManager& levels = MasterManager::LevelManager();
    // Taken before another frame runs, while both sides are unhurt and the level index is still
    // that of this battle. The test for done_ below compares against that index.
    BattleRecord record{.seed = options_.seed,
                        .level = levels.CurrentCampaignLevelIndex(),
                        .player = SideStrength(true),
                        .enemy = SideStrength(false),
                        .sitting = number_,
                        .cardsBought = MasterManager::RewardsManager().NumberOfCardsBought()};
    for (const auto& unit : MasterManager::ArmyManager().CurrentFormation()) {
      record.topRank = std::max(record.topRank, unit.unitRank);
    }

    const double start = Time::UnscaledNow();
    for (; battle.PlayerArmySize() > 0 && battle.EnemyArmySize() > 0; player_.RunFrames()) {
      if (Time::UnscaledNow() - start > kLongestBattle) throw Failure("The battle does not end");
    }
    record.seconds = static_cast<float>(Time::UnscaledNow() - start);
    // If both sides fall in the same frame, this counts as a win.
    record.won = battle.EnemyArmySize() == 0;
    // The share of the winner's starting health that is left: 300 of 1200 gives 0.25.
    record.healthLeft = SideStrength(record.won).health / (record.won ? record.player : record.enemy).health;
    run_.push_back(record);
    player_.Wait(battle.eorDelay);

    steps_ = 0;
    ++battles_;
    losses_ = record.won ? 0 : losses_ + 1;
    // A win of the last level leaves the campaign where it is.
    done_ = record.won && (record.level + 1 >= options_.levels || levels.CurrentCampaignLevelIndex() == record.level);
    if (LossesInARow(run_) > kMostLossesInARow) throw Failure("The bot gives up");
  }

  playtest::Player& player_;
  const BotOptions& options_;
  int number_;
  Run& run_;
  playtest::View view_;
  // steps_ counts from the last battle, the other two from the start of the sitting.
  int steps_ = 0, battles_ = 0, losses_ = 0;
  // done_ does not stop Play() by itself. It makes Tired() true, and over_ then follows at the
  // menu.
  bool visitedMissions_ = false, over_ = false, done_ = false;
};

std::string Whereabouts() {
  const playtest::View view = playtest::Look();
  std::vector<std::string> buttons;
  for (const auto& button : view.buttons) buttons.push_back(button.name);
  return fmt::format("at level index {}, facing {}", view.level, fmt::join(buttons, " "));
}

}  // namespace

Run PlayCampaign(const BotOptions& options) {
  playtest::PlayerOptions launch{.launch = {.profile = options.profile}};
  launch.log = [](Log::Level level, std::string_view message) {
    if (level == Log::Level::Fault) fmt::print("fault: {}\n", message);
  };
  Run run;
  for (int number = 1;; ++number) {
    // Gives each sitting its own seed: seed 2 has 2003 in its third sitting. Runs with
    // neighbouring seeds share none before the thousandth sitting.
    launch.seed = static_cast<std::uint64_t>(options.seed) * 1000 + number;
    // A new launch on the same profile, so progress carries over from one sitting to the next.
    playtest::Player player(launch);
    bool done = false;
    try {
      done = Sitting(player, options, number, run).Play();
    } catch (const Failure& failure) {
      // The picture and Whereabouts() both need the game still running, so they come before player
      // goes out of scope.
      if (!options.stuckShot.empty()) player.Shot(options.stuckShot);
      throw Failure(fmt::format("{} {}", failure.what(), Whereabouts()));
    }
    player.Quit();
    if (options.onBreak) options.onBreak(run);
    // Checked after onBreak, so the records are handed over first, and before done, so a finished
    // campaign with a fault still fails.
    if (Log::FaultCount() > 0) throw Failure("An exception was caught");
    if (done) return run;
    launch.now = std::chrono::floor<std::chrono::seconds>(Clock::Now()) + kBreak;
  }
}

}  // namespace campaign

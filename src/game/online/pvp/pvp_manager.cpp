// Battles against the armies that other players have published.
#include "game/online/pvp/pvp_manager.h"

#include "engine/base/data.h"
#include "engine/base/sequences.h"
#include "engine/base/strings.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/grid/fight_area.h"
#include "game/battle/input/input_manager.h"
#include "game/core/master_manager.h"
#include "game/online/backend/play_fab_api.h"
#include "game/online/backend/play_fab_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/screens/pvp/ui_pvp_main.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace game {
namespace {

// How many entries a refresh asks the leaderboard for.
constexpr int kChallengersListed = 10;
// Stands in for damage divided by attack speed when a boss is rated, whatever its rank.
constexpr float kBossFigureRating = 50;

bool LoggedIn() { return PlayFabAPI::Authentication::UserLoggedIn(); }

// Errors other than the two named codes all become Unavailable. Unusable never comes from here,
// since it is about an army's content and not about a request.
PvpManager::RefreshOutcome OutcomeOf(const std::optional<backend::Error>& error) {
  using enum PvpManager::RefreshOutcome;
  if (!error) return Succeeded;
  if (error->code == backend::ErrorCode::ServiceFull) return Full;
  return error->code == backend::ErrorCode::ServiceBusy ? Busy : Unavailable;
}

// Unusable when the player has published an army that cannot be fought, which the challenge must not call none.
PvpManager::RefreshOutcome TakeArmy(const PlayFabGetPlayerDataResponse& response, PvpPlayerData& player) {
  using enum PvpManager::RefreshOutcome;
  // A failed request leaves an army fetched earlier in place, so the challenger can still be
  // fought.
  if (response.Error) return OutcomeOf(response.Error);
  const auto record = response.Objects.find(PvpManager::kDefendingArmyKey);
  // No record, or an empty one, means that nothing was published. That counts as a successful
  // read, and ChallengeRoutine learns from the missing packet that there is nothing to fight.
  if (record == response.Objects.end() || record->second.value.empty()) return Succeeded;
  std::string why;
  auto packet = PvpArmyPacket::FromJson(record->second.value, &why);
  // Two checks in turn: FromJson refuses a text of the wrong shape, IsPlayable an army that breaks
  // the battle's rules.
  if (!packet || !packet->IsPlayable()) {
    // FromJson gives a reason only when it fails, so a packet that was read but refused needs one
    // here.
    if (packet) why = "no battle can be set up against it";
    // exchange sets the flag and returns its old value, so only the first refusal is logged. A
    // refresh makes new player records, and with them the flag starts at false again.
    if (!std::exchange(player.refusalLogged, true)) {
      Log::Warning("[PvpManager] Refused the army of {}: {}", player.ShownName(), why);
    }
    return Unusable;
  }
  player.ArmyPacket = std::move(packet);
  return Succeeded;
}

// Only the units and the grid size are filled in; the rest of the level keeps its defaults. The
// army must already have passed IsPlayable, since nothing is checked here.
void SetUpBattle(const PvpArmyPacket& army) {
  Level level;
  level.levelUnits = army.formation;
  level.levelGridSize = army.gridSize;
  MasterManager::AreaManager().SwitchArea(MenuAreas::Menu, MenuAreas::GameArea);
  PanelManager::SwitchToScreen(PanelID::PvpMain, PanelID::BattlefieldSetUp);
  MasterManager::InputManager().ChangeState(InputStates::BattlefieldSetUp);
  FightArea::Instance()->SetUpFightArea(level, nullptr);
}

}  // namespace

// Both results are dropped: the calls are made for their checks on the key and on the value's
// shape. IsPlayable is not asked here, only when the army is fetched for a challenge.
void PvpManager::ReadBuiltInRivalData(std::string_view key, const Data& value) {
  constexpr std::array<std::string_view, 1> kKnown{kDefendingArmyKey};
  value.Lookup(key, kKnown);
  value.As<PvpArmyPacket>();
}

std::string PvpPlayerData::ShownName() const {
  // Shortened before the replacements, which put one space for each character and so cannot make
  // the name longer again.
  std::string name(FirstCharacters(DisplayName.empty() ? PlayFabId : DisplayName, PlayFabAPI::User::kLongestName));
  // The byte is compared as unsigned because the bytes of non-ASCII UTF-8 characters are 128 and
  // up. As a signed char they would be negative, count as below the space and be wiped out.
  std::ranges::replace_if(
      name, [](unsigned char c) { return c < ' '; }, ' ');
  // These Unicode line breaks take several bytes each in UTF-8, so the test on single bytes above
  // cannot find them.
  for (const char* lineBreak : {"\u0085", "\u2028", "\u2029"}) name = ReplaceAll(name, lineBreak, " ");
  return name;
}

Routine PvpManager::InitialiseRoutine() {
  co_await WaitOneFrame();
  initialised_ = true;
}

void PvpManager::RefreshChallengers() {
  // A call during a running refresh starts no second one, so two refreshes cannot fill the list at
  // once.
  if (!refresh_) refresh_ = StartRoutine(RefreshRoutine());
}

Routine PvpManager::RefreshRoutine() {
  std::optional<backend::Error> error;
  // Whatever broke the last attempt may have taken the login with it.
  if (!LoggedIn() || lastRefresh_ != RefreshOutcome::Succeeded) {
    const auto login = PlayFabManager::Instance().AnonymousLogin();
    co_await login;
    error = PlayFabManager::Instance().LoginError();
  }
  // Without a login the leaderboard is not asked, and the login's error becomes the outcome.
  if (!error) {
    const auto board =
        PlayFabAPI::Leaderboards::GetLeaderboardAroundPlayer(PlayFabStatisticNames::Rank, kChallengersListed);
    co_await board;
    error = board.Result().Error;
    // Cleared only once a good answer is in, so that the old list survives a failure.
    if (!error) currentChallengers_.clear();
    for (const backend::LeaderboardEntry& entry : board.Result().LeaderboardEntries) {
      // Each refresh makes new records, so armies fetched before are dropped with the old ones. A
      // challenge under way keeps its own record alive through its shared pointer.
      const Challenger& player = currentChallengers_.emplace_back(std::make_shared<PvpPlayerData>());
      player->DisplayName = entry.profile.displayName;
      player->PlayFabId = entry.playerId;
      player->Rank = entry.position;
      player->builtIn = entry.profile.builtIn;
    }
  }

  // Set before the screen is told, so that LastRefresh already speaks of this attempt. The screen
  // is told after a failure too.
  lastRefresh_ = OutcomeOf(error);
  MasterManager::UIManager().pvpMain->UpdateChallengers();
}

void PvpManager::ChallengePlayer(int index) {
  // The index refers to the list as it is now, which may have changed since it was shown; one out
  // of range is ignored.
  if (challenge_ || !IsInRange(currentChallengers_, index) || !currentChallengers_[index]) return;
  challenge_ = StartRoutine(ChallengeRoutine(currentChallengers_[index]));
}

// The challenger is taken by value, because the list may be replaced while the routine waits and a
// reference into it would dangle.
Routine PvpManager::ChallengeRoutine(Challenger player) {
  const auto hasArmy = RefreshPlayerArmy(player);
  co_await hasArmy;
  // The player may have left the screen during the fetch. Then no battle starts and no failure is
  // raised.
  if (!MasterManager::UIManager().pvpMain->IsShowing()) co_return;
  if (hasArmy.Result()) {
    rival_ = player;
    SetUpBattle(*player->ArmyPacket);
  } else {
    // Holds the outcome of the read just awaited, so Succeeded here means that the challenger has
    // no army.
    onChallengeFailed.Raise(lastArmyRead_);
  }
}

AsyncResult<bool> PvpManager::RefreshPlayerArmy(const Challenger& player) {
  // Reset first, so that the path without a request does not report the outcome of an earlier
  // challenger.
  lastArmyRead_ = RefreshOutcome::Succeeded;
  if (player->PlayFabId.empty() || !LoggedIn()) {
    // Nothing can be fetched, so the answer rests on the army already held. The result is complete
    // at once, and a waiting routine simply goes on.
    return AsyncResult<bool>::AlreadyCompleted(player->ArmyPacket.has_value());
  }
  const AsyncResult<bool> result;
  // The callback holds its own copies of the player and the result, since it may run long after
  // this method has returned.
  PlayFabManager::GetPlayerData({kDefendingArmyKey}, player->PlayFabId)
      .OnComplete([self = Ref(this), player, result](const PlayFabGetPlayerDataResponse& response) {
        // The manager may be gone by the time of the answer. The army is then not taken, but the
        // result is still completed so that no one waits for ever.
        if (self) self->lastArmyRead_ = TakeArmy(response, *player);
        result.Complete(player->ArmyPacket.has_value());
      });
  return result;
}

void PvpManager::UploadArmy() {
  if (!upload_) upload_ = StartRoutine(UploadRoutine());
}

Routine PvpManager::UploadRoutine() {
  bool ranked = false;
  // Cleared for each upload, or an earlier success would count for this one.
  armyUploaded_ = false;
  // One packet serves for the check, the upload and the rating, so all three see the same
  // formation even if the player changes it meanwhile.
  const PvpArmyPacket packet{MasterManager::ArmyManager().CurrentFormation(),
                             MasterManager::LevelManager().GetCurrentCampaignLevel().levelGridSize};
  // An army that every rival would refuse must not replace the one that is posted.
  if (LoggedIn() && packet.IsPlayable()) {
    // Public, because other players read this record when they challenge. The call is not awaited;
    // OnArmyUploaded notes its success.
    PlayFabManager::SetPlayerData(kDefendingArmyKey, packet.ToJson(), Bind(*this, &PvpManager::OnArmyUploaded),
                                  backend::Permission::Public);
    // Requests are answered in order, so the army's answer is in by the time that this one is.
    const auto rank = PlayFabManager::SetStatistic(PlayFabStatisticNames::Rank, ToInt(GetArmyRating(packet.formation)));
    co_await rank;
    ranked = rank.Result().WasSuccessful();
  }
  Log::Info("{}", ranked ? "Successfully updated rank" : "Failed to update rank");
  // Raised on every path, so a listener also hears false when nothing was sent.
  onUploadFinished.Raise(ranked && armyUploaded_);
}

void PvpManager::OnArmyUploaded(const backend::DataUpdate& /*result*/) {
  Log::Info("Ayy success");
  armyUploaded_ = true;
}

// Adds up damage divided by attack speed, times the number of figures. Damage 20 at speed 2 with 3
// figures gives 30, while a boss of 3 figures gives 150.
float PvpManager::GetArmyRating(const Formation& units) {
  float rating = 0;
  for (const UnitLoccationContainer& unit : units) {
    const AnimalUnit* kind = MasterManager::AnimalsContainer().GetAnimalUnit(unit.unitID);
    // A unit that the catalogue does not know adds nothing.
    if (!kind) continue;
    // Ranks count from 1 and the lists from 0. at() throws for a rank outside the list; a boss's
    // rank is not looked at.
    const float perFigure = unit.isBoss ? kBossFigureRating
                                        : kind->stats.baseDamages.at(unit.unitRank - 1) /
                                              kind->stats.baseAttackSpeeds.at(unit.unitRank - 1);
    rating += perFigure * static_cast<float>(kind->figureCount);
  }
  return rating;
}

void PvpManager::AddDebugPlayer() {
  // It has no PlayFabId, so RefreshPlayerArmy sends no request for it. The next successful refresh
  // removes it with the rest of the list.
  currentChallengers_.emplace_back(std::make_shared<PvpPlayerData>())->TitleId =
      platform::Service<platform::Settings>().Get("debugOpponentId");
}

}  // namespace game

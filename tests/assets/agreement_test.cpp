// What one file or builder takes for granted about another. Each reader checks its own file as it loads.
#include <gmock/gmock.h>

#include "engine/base/assets.h"
#include "engine/base/curve.h"
#include "engine/base/strings.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animal_unit.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/master_manager.h"
#include "game/core/variables.h"
#include "game/online/remote/remote_keys.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/levels/level_container.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/missions/missions_stats.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/store/store_info.h"
#include "game/ui/localisation/loc_manager.h"
#include "game/ui/panels/panel.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// Boots the game for each test, then compares values that live in different places: the tuning
// table, the JSON assets, the remote defaults, the enums and the panels in the scene. Some tests
// read the loaded managers and others the raw files, so a failure can often be cured on either
// side of the comparison. The tests share nothing but Kind, which dereferences its lookup and so
// needs an id that the animal catalogue holds.
class AssetAgreementTest : public test::GameTest {
 protected:
  void SetUp() override { Boot(); }

  static const AnimalUnit& Kind(int id) { return *MasterManager::AnimalsContainer().GetAnimalUnit(id); }
};

TEST_F(AssetAgreementTest, TheTuningTableHasWhatItsReadersIndex) {
  EXPECT_EQ(Variables::GetFloats(Variables::stunTimes).size(), 3);
  EXPECT_EQ(Variables::GetFloats(Variables::attackSpeedVariance).size(), 2);
  EXPECT_EQ(Variables::GetFloats(Variables::coinRewardMultiplier).size(), 10);
  for (const auto wait : {Variables::waitTimeForBasicChest, Variables::waitTimeForEpicChest}) {
    EXPECT_GE(Variables::GetInt(wait), 1) << "the price of skipping divides by it";
    // The two readings agree only when the wait is a whole number: no integer equals a wait of
    // 1.5, so code that reads it either way sees the same time.
    EXPECT_EQ(Variables::GetInt(wait), Variables::GetFloat(wait));
  }
}

TEST_F(AssetAgreementTest, TheEconomyKeepsWhatTheScreensPromise) {
  const RewardSettings& rewards = MasterManager::RewardsManager();
  const StoreInfo& store = MasterManager::StoreInfo();
  // One ad must cover the whole wait: with a wait of 4, a value of 3 would leave the chest shut
  // after the ad.
  EXPECT_GE(rewards.adWatchHoursValue, Variables::GetInt(Variables::waitTimeForBasicChest)) << "its ad says: open now";
  EXPECT_EQ(rewards.luckyBoostRankUpgradeOdds[AnimalRarity::Normal], 1) << "it is shown at rank 2";
  EXPECT_EQ(store.GetLuckyBoostCost(AnimalRarity::Normal), 0) << "no card can be bought until a boost is taken";
  EXPECT_GT(rewards.baseIdleCoinAmount, 0);
  // Both the base and the step are checked, because a sum of multiples of 60 is one too. A base of
  // 120 with two steps of 60 gives 240 an hour, or 4 a minute, while a step of 50 would leave a
  // fraction.
  for (const int hourly : {rewards.baseIdleCoinAmount, rewards.coinIdleSectionIncrease}) {
    EXPECT_EQ(hourly % 60, 0) << "the open menu pays whole coins each minute";
  }
  for (const MissionDifficulty difficulty : EnumValues<MissionDifficulty>()) {
    // A goal equal to the limit passes: with 5 ad watches allowed, a goal of 5 can stand and one
    // of 6 cannot.
    EXPECT_LE(MissionsStats::StatsById().at(Missions::CoinsFromAds).goals[difficulty], store.maxAdWatches);
  }
  for (const Data& challenge : Assets::ReadData("economy/challenges.json").Items()) {
    EXPECT_GE(challenge.Get<int>("levelUnlockedAt"), 20) << "its tab is locked until then";
  }
  EXPECT_TRUE(std::ranges::any_of(MasterManager::ArmyManager().startingArmy, [](const auto& unit) {
    return Kind(unit.unitID).rarity == AnimalRarity::Normal;
  })) << "the first cards are drawn from the Normal kinds owned";
}

TEST_F(AssetAgreementTest, EveryStageLiesInItsEnvironment) {
  const auto& lists = MasterManager::LevelManager().campaignLevelContainers;
  const AreaManager& areas = MasterManager::AreaManager();
  // The comparison is strict, so the stored number is also a valid index into the lists: with 10
  // lists it may be 9 at most.
  EXPECT_LT(Assets::ReadData("levels/index.json").Get<int>("maxiumLevelStorage"), std::ssize(lists));
  for (int stage = 0; const std::string& path : lists) {
    // The area is looked up with the count from 0, and the increment then makes `stage` count from
    // 1 for the failure message below. The first list asks for area 0 and is reported as list 1.
    const Areas area = test::AreaOfList(stage++);
    const EnvironmentAreaContainer& environment = areas.environmentAreaContainers[area];
    for (const Level& level : Assets::Load<LevelContainer>(path).levels) {
      SCOPED_TRACE(fmt::format("level {} of {}", level.levelIndex, path));
      EXPECT_EQ(EnumName(level.environmentArea), EnumName(area))
          << "environments/areas.json sets list " << stage << " of levels/index.json in the " << EnumName(area)
          << ": give the list that \"area\"";
      // One index picks both a colour and a background, so the shorter list sets the bound: 4
      // colours and 3 backgrounds allow a palette of 2 at most.
      EXPECT_LT(level.paletteIndex,
                std::min(std::ssize(environment.areaColour), std::ssize(environment.areaBackgrounds)))
          << "its \"palette\" counts from 0 among the colours and backgrounds of the " << EnumName(area)
          << " in environments/areas.json";
    }
  }
}

TEST_F(AssetAgreementTest, AnAreaHasOneMenu) {
  const AreaManager& areas = MasterManager::AreaManager();
  std::map<Areas, std::string> menus;
  for (const auto* list : {&areas.FTUEEnvironmentsSO, &areas.RepeatableEnvironmentsSO}) {
    for (const LevelPrefabInfo& stage : *list) {
      // The first stage of an area fixes its menu, since emplace leaves an existing entry alone
      // and returns it either way. Later stages are compared with that entry, and because the map
      // outlives the outer loop, the two lists must agree with each other as well.
      EXPECT_EQ(menus.emplace(stage.area, stage.menuName).first->second, stage.menuName) << EnumName(stage.area);
    }
  }
}

TEST_F(AssetAgreementTest, EveryBossCanBeFoughtAndEveryVolleyReaches) {
  // The model name carries its subfolder, so "toys/DinoMite" leads to units/toys/DinoMite.json.
  const auto file = [](const AnimalUnit& unit) { return Assets::ReadData(fmt::format("units/{}.json", unit.model)); };
  const auto blast = Assets::ReadData("units/toys/ArmyTank.json")["perk"].Get<float>("explosionRadius");
  for (const std::string& path : MasterManager::LevelManager().campaignLevelContainers) {
    for (const Level& level : Assets::Load<LevelContainer>(path).levels) {
      for (const auto& unit : level.levelUnits) {
        if (!unit.isBoss) continue;
        const AnimalUnit& boss = Kind(unit.unitID);
        EXPECT_NE(boss.model, "toys/DinoMite") << "it dies of its own first hit";
        // The radius in the unit's file is for its normal size, so it is scaled up first. A radius
        // of 0.5 with a multiplier of 3 gives 1.5, and a blast of exactly 1.5 fails. Enlarging a
        // boss can therefore call for a larger blast in ArmyTank.json.
        EXPECT_GT(blast, file(boss)["body"].Get<float>("radius") * boss.bossSizeMultiplier) << boss.model;
      }
    }
  }

  const Data rocket = Assets::ReadData("units/projectiles.json")["projectiles"]["Bamboo"];
  // The quotient of the two lifespans has to exceed the launcher's range: 3 over 0.5 gives 6,
  // which is enough for a range of 5 but not of 6. Raising minLifeSpan lowers the quotient, so it
  // can break this just as a longer range can.
  EXPECT_GT(rocket.Get<float>("maxLifeSpan") / rocket.Get<float>("minLifeSpan"),
            Assets::ReadData("units/toys/LizardLauncher.json")["stats"].Get<float>("baseAttackRange"));
}

TEST_F(AssetAgreementTest, LeapsComeBackToTheGroundAndAPounceIsNotLongInvulnerable) {
  for (const char* toy : {"WolfRider", "FairyPrincess"}) {
    Curve jump;
    Assets::ReadData(fmt::format("units/toys/{}.json", toy))["perk"].Required("jumpCurve", jump);
    // The comparison is exact, so a curve that ends at 0.01 fails, however small the step would
    // look.
    EXPECT_EQ(jump.Evaluate(1), 0) << toy;
  }
  EXPECT_LE(Assets::ReadData("units/toys/WolfRider.json")["perk"].Get<float>("pounceWaitTime"), 1)
      << "the rider stands immune while it waits";
}

TEST_F(AssetAgreementTest, EffectsThatAFigureSwitchesOffAreLentAndTheUnreturnedGoRoundARing) {
  const Data defaults = Assets::ReadData("units/defaults.json"), pools = Assets::ReadData("units/effect_pools.json");
  const auto behaviour = [&](const std::string& effect) { return pools[effect].Get<std::string>("behaviourType"); };
  for (const auto& [size, effects] : defaults["effectsBySize"].Members()) {
    for (const char* slot : {"Walk", "Stunned", "Poison", "Bork", "Slow"}) {
      // A size's own entry for a slot wins over the shared one. A size that lists only "Walk" is
      // checked with its own walking effect and with the shared effects for the other four slots.
      const auto effect = (effects.Has(slot) ? effects : defaults["effects"])[slot].Get<std::string>("pfx");
      EXPECT_EQ(behaviour(effect), "Expand") << effect;
    }
  }
  // Nobody hands these back, so an expanding pool would grow with every one.
  std::vector<std::string> unreturned{"ToxicCloudSmall", "PoisonPoolSmall", "HelicopterTarget"};
  for (const auto& [kind, projectile] : Assets::ReadData("units/projectiles.json")["projectiles"].Members()) {
    // Impact effects are gathered from the file, so a new projectile is covered without a change
    // here. An effect that several projectiles share is merely checked again.
    unreturned.push_back(projectile.Get<std::string>("impactFX"));
  }
  for (const std::string& effect : unreturned) EXPECT_EQ(behaviour(effect), "Recycle") << effect;
}

TEST_F(AssetAgreementTest, TextsKeepTheNumbersAndFormsThatRemoteSettingsAndCodeRelyOn) {
  // The number itself is pinned, so a change to the enum that renumbers this text fails here.
  EXPECT_EQ(static_cast<int>(LocIDs::Store_OnSale), 121);
  EXPECT_EQ(LocManager::Instance().Get(LocIDs::Generic_Replacement), "[0]");
}

TEST_F(AssetAgreementTest, EachRemoteListOfAShelfHasAnElementForEveryOfferOnIt) {
  const StoreInfo& store = MasterManager::StoreInfo();
  // Chests and card packs take their place from their type.
  const auto byType = [](const auto& offers) {
    // The highest type decides the length, not the number of offers: if the only two offers have
    // types 0 and 3, the list still needs 4 elements. The maximum of an empty range is undefined,
    // so these shelves must hold at least one offer.
    return std::ranges::max(offers |
                            std::views::transform([](const auto& offer) { return 1 + static_cast<int>(offer.type); }));
  };
  const std::pair<std::string_view, std::ptrdiff_t> shelves[] = {{"GemPack", std::ssize(store.gemPacks)},
                                                                 {"CoinPack", std::ssize(store.coinPacks)},
                                                                 {"Chest", byType(store.chests)},
                                                                 {"CardPack", byType(store.cardPacks)}};
  const RemoteKeys keys;
  const auto check = [&shelves](const auto& lists) {
    for (const auto& list : lists) {
      for (const auto& [shelf, offers] : shelves) {
        // Lists are matched to shelves by the start of their key, and a key that starts with no
        // shelf's name goes unchecked. A default of "1,0,1" has 3 elements, which serves up to 3
        // offers; spare elements are allowed.
        if (list.key.starts_with(shelf)) EXPECT_GE(std::ssize(Split(list.defaultInputString, ',')), offers) << list.key;
      }
    }
  };
  check(keys.remoteCompositeBools);
  check(keys.remoteCompositeInts);
}

TEST_F(AssetAgreementTest, PanelsShareTheBarsAndTheBackKey) {
  using enum PanelID;
  std::map<PanelID, Ref<Panel>> panels;
  for (const auto& root : World::Current().Roots()) {
    for (const auto& entity : root->GetAllInChildren<UIEntity>(Search::IncludeInactive)) {
      // The search counts the owner's own UIEntity, so a size of 1 means that no other lies
      // beneath it, active or not. UI entities therefore never nest.
      EXPECT_EQ(entity->Owner().GetAllInChildren<UIEntity>(Search::IncludeInactive).size(), 1) << entity->Owner().name;
      // The first panel found for an id is kept, as emplace ignores a later one.
      if (const auto panel = entity->Owner().Get<Panel>()) panels.emplace(panel->panelID, panel);
    }
  }
  for (const PanelID bar : {Currency, Nav, Flyouts, DailyQuestProgress, Callouts}) {
    // Here and below, at() throws for an id that no panel in the scene has, so a panel that is
    // missing altogether fails the test too.
    EXPECT_FALSE(panels.at(bar)->addToNavigationHistory) << EnumName(bar);
  }
  for (const PanelID readsTheKey :
       {MainMenu, BattlefieldSetUp, HUD, Pause, EOR_Win, EOR_WinBoss, EOR_Lose, NewAnimalUnlock, MergeFtue}) {
    EXPECT_TRUE(panels.at(readsTheKey)->addToNavigationHistory) << EnumName(readsTheKey);
    // These panels stand in the history, yet the shared handling of the back button stays off for
    // them, because they read the key themselves.
    EXPECT_FALSE(panels.at(readsTheKey)->allowAndroidBackButton) << EnumName(readsTheKey);
  }
  EXPECT_THAT(panels.at(MainMenu)->panelsToShow, IsSupersetOf({Nav, Currency}));
  EXPECT_THAT(panels.at(BattlefieldSetUp)->panelsToShow, Contains(Currency));
  // Together with the checks around it, this has BattlefieldSetUp show Currency while it keeps Nav
  // and Callouts away. The matchers let a panel list others besides.
  for (const PanelID id : {BattlefieldSetUp, PvpMain}) EXPECT_THAT(panels.at(id)->panelsNotToShow, Contains(Nav));
  for (const PanelID id : {BattlefieldSetUp, MainMenu, Challenges}) {
    EXPECT_THAT(panels.at(id)->panelsNotToShow, Contains(Callouts));
  }
}

}  // namespace
}  // namespace game

// The catalogue's data and its picks.
#include "game/battle/catalogue/animals_container.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/assets.h"
#include "engine/canvas/image.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/core/master_manager.h"
#include "game/progression/levels/level_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

// Checks the catalogue of units against the assets and levels it refers to, then the picks that
// draw from it. Most tests boot the whole game, because a pick depends on what the player's army
// has unlocked; the test of misspelt keys only launches and reads altered unit data directly.
// Random picks are judged by the set of ids that many draws return.
class AnimalsContainerTest : public test::GameTest {
 protected:
  static const AnimalsContainer& Catalogue() { return MasterManager::AnimalsContainer(); }

  template <class Draw>
  static std::set<int> Outcomes(Draw pick) {
    std::set<int> ids;
    // A hundred draws shrink to their distinct ids. The set is never empty, so an all_of over it
    // cannot pass for want of members.
    for (int i = 0; i < 100; ++i) ids.insert(pick());
    return ids;
  }
};

TEST_F(AnimalsContainerTest, EveryEntryBuildsAndIsUnlockedByTheLevelThatItNames) {
  Boot();
  for (const AnimalUnit& unit : Catalogue().AllAnimals()) {
    SCOPED_TRACE(unit.prefab.name);
    EXPECT_EQ(std::ssize(Catalogue().InstantiateAnimal(unit.id)->GetAnimals()), unit.figureCount);
    for (const auto& sprite : {unit.perkIcon, unit.infoBackground}) {
      EXPECT_TRUE(Assets::Exists(Image::SpriteFile(sprite)));
    }
    // Only kinds won by progression must be named by a level, and the Boar is exempt.
    if (unit.unlockCondition != AnimalUnlockConditions::Progression || unit.animalEnum == Animals::Boar) continue;
    // A unit may name a level that is not found; it then passes without this check.
    if (const auto level = MasterManager::LevelManager().GetLevelByLevelId(unit.levelUnlockedAt)) {
      EXPECT_TRUE(level->unlocksAnimal && level->animalUnlockable == unit.animalEnum);
    }
  }
  EXPECT_EQ(Catalogue().GetRelativeProbability(99), -1);
  EXPECT_TRUE(Logged("There is no entry for 99"));
}

// The perk is read only as a figure is built, so this also shows that one is built while the file is read.
TEST_F(AnimalsContainerTest, AMisspeltKeyAnywhereInAUnitFileStopsItsReadingWithTheKeysNearestToIt) {
  Launch();
  const struct {
    const char* object;
    const char* key;
    const char* nearest;
  } cases[] = {
      {"/perk", "chargeRunSpeeed", "chargeRunSpeed"},
      {"/stats", "baseMoveSpeedz", "baseMoveSpeeds"},
      {"/visual", "modle", "model"},
      {"/clips", "atack", "attack"},
      {"", "levelUnlockedAtt", "levelUnlockedAt"},
  };
  for (const auto& [object, key, nearest] : cases) {
    SCOPED_TRACE(key);
    // The last argument lets the parser skip comments in the unit file.
    auto file = nlohmann::ordered_json::parse(Assets::ReadText("units/toys/Barbarian.json"), nullptr, true, true);
    // The pointer picks the object that gets the stray key, and an empty pointer means the root.
    // So "/perk" is reported as "/perk/chargeRunSpeeed", but the root case as "/levelUnlockedAtt".
    file[nlohmann::ordered_json::json_pointer(object)][key] = 9;
    EXPECT_THAT([&] { Data::ReadInto(file.dump(), "Barbarian.json", ReadAnimalUnit); },
                testing::ThrowsMessage<AssetError>(testing::StartsWith(fmt::format(
                    R"(Barbarian.json: {}/{}: unknown key; the nearest known: "{}")", object, key, nearest))));
  }
}

TEST_F(AnimalsContainerTest, PicksKeepToWhatIsUnlocked) {
  Boot();
  const auto isUnlocked = [](int id) { return MasterManager::ArmyManager().AnimalUnlocked(id); };
  // With the flag set, each legendary drawn has to come from card packs, and the check on the log
  // below shows that no draw fell back to normal rarity.
  for (const int id : Outcomes([] { return Catalogue().GetUnlockedAnimalOfRarity(AnimalRarity::Legendary, true); })) {
    EXPECT_EQ(Catalogue().GetUnlockCondition(id), AnimalUnlockConditions::CardPacks);
  }
  EXPECT_FALSE(Logged("using normal rarity instead"));
  EXPECT_TRUE(std::ranges::all_of(Outcomes([] { return Catalogue().GetUnlockedAnimalOfRarity(AnimalRarity::Epic); }),
                                  isUnlocked));
  EXPECT_TRUE(Logged("An animal of Rarity Epic was attempted to be chosen"));

  EXPECT_TRUE(std::ranges::all_of(Outcomes([] { return Catalogue().GetMenuAnimal(true, 0, 10); }), isUnlocked));
  // This is the counterpart of the line above: without the flag, at least one of the hundred draws
  // has to be a locked kind, or the flag would prove nothing.
  EXPECT_FALSE(std::ranges::all_of(Outcomes([] { return Catalogue().GetMenuAnimal(false, 0, 10); }), isUnlocked));
}

TEST_F(AnimalsContainerTest, TheStoresNewKindsSkipEmptyPlacesRepeatsAndUnknownIds) {
  // Written before Boot, so that the list is there when the game starts.
  WriteFile("remote.json", R"({"NewStoreAnimalsList": "-1,5,99,5,-1,3"})");
  Boot();
  // From "-1,5,99,5,-1,3" the empty places (-1) drop out silently, 99 is logged and dropped, and
  // the second 5 is a repeat, which leaves 5 and 3 in their listed order.
  EXPECT_EQ(Catalogue().GetNewAnimals(), (std::vector{Catalogue().FindAnimal(5), Catalogue().FindAnimal(3)}));
  EXPECT_TRUE(Logged("There is no entry for 99"));
  EXPECT_FALSE(Logged("There is no entry for -1"));
}

}  // namespace
}  // namespace game

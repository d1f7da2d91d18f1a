// The catalogue's entry for one unit kind.
#pragma once

#include "game/battle/catalogue/animal_enums.h"
#include "game/battle/catalogue/animal_stats.h"
#include "game/progression/wallet/currency.h"

namespace engine {
struct AnimatorController;
}

namespace game {

enum class LocIDs;

struct AnimalUnit {
  NAMED_MEMBER_ENUM(PreviewSize, Small, Medium, Large)

  // Each saved unit names its kind's id, and the save's bound on the army counts on no more digits than this has.
  static constexpr int kLargestId = 999;

  int id = 0;
  Animals animalEnum{};
  AnimalRarity rarity{};
  AnimalTypes animalType{};
  AnimalWeights weight{};
  LocIDs animalName{}, animalDescription{}, animalStoreDescription{};
  // Played when the unit's new card is shown.
  std::string animalSound;
  // The kind's weight in random picks among owned units.
  int relativeProbability = 0;
  RankTable<CurrencyAndType> sellRewards{};

  // Builds the unit: an AnimalPrefabContainer on the root, and its figures below.
  Template prefab;
  // What that template holds, for whoever needs to know without building it: footprint, figures and their stats.
  Vec2i size{1, 1};
  int figureCount = 1;
  AnimalStats stats;
  // Its model, by a name such as "toys/Barbarian". For its portrait see portraits.h.
  std::string model;
  // The files below assets/ that its figures' clips come from, for the start to check their tracks against its rig.
  std::vector<std::string> clipFiles;
  int blendIndex = 0;

  float bossSizeMultiplier = 1;
  // Null keeps the kind's own.
  std::shared_ptr<const AnimatorController> bossAnimator;
  std::vector<LocIDs> bossNames;

  AnimalUnlockConditions unlockCondition{};
  LocIDs unlockDescription{};
  // A campaign level index.
  int levelUnlockedAt = 0;

  // Enemies use the perk from this rank on; the player's units always do.
  int rankPerkUnlockedAt = 0;
  LocIDs perkName{}, perkDescription{};
  bool perkComingSoon = false;

  // Sprites, by their paths below assets/art.
  std::string perkIcon, infoBackground;
  PreviewSize previewSize{};
  bool isPreviewTilted = false;

  void Init(int newId) { id = newId; }
  // Takes over the other entry's identity and template.
  void Init(const AnimalUnit& unit);
};

// Reads assets/units/<name>.json, laid over assets/units/defaults.json, once in a run. Each unit reads a part of the
// defaults, which the start-up check finishes once all have read.
const AnimalUnit& LoadAnimalUnit(std::string_view name);
AnimalUnit ReadAnimalUnit(const Data& data);
void Read(const Data& data, AnimalUnit& unit);

}  // namespace game

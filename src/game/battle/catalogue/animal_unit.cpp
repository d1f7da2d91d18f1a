// Reads a catalogue entry. docs/units.md has the format.
#include "game/battle/catalogue/animal_unit.h"

#include "engine/base/assets.h"
#include "engine/canvas/image.h"
#include "game/battle/catalogue/unit_template.h"
#include "game/battle/figures/figure_clips.h"
#include "game/ui/localisation/loc_ids.h"

namespace game {
namespace {

// Builds a catalogue entry from a kind's file and the shared defaults. ReadAnimalUnit reads what
// only the kind itself can set, then its texts and unlock rule, and then lays three layers over
// each other, the most specific last. The boss clips and the template follow, once the merged
// values are in place. Failed checks are raised on the data that holds the value, so the error
// points there.
constexpr int kBossTitles = 5;
constexpr std::string_view kUnitDefaults = "units/defaults.json";

// A kind's texts are the rows that are named after it.
void ReadTexts(const Data& data, AnimalUnit& unit) {
  // The stem is the kind's name unless the data gives another. For Lion the rows are Name_Lion,
  // Lion_Description and so on.
  const auto stem = data.Get("texts", std::string(EnumName(unit.animalEnum)));
  // A row that is missing is blamed on the key that names its stem, or on the file where the kind's name is the stem.
  const auto row = [](const Data& where, const std::string& name) {
    const auto id = ParseEnum<LocIDs>(name);
    // This must not return for an unknown name, since the id is dereferenced next.
    if (!id) where.FailNotAmong(name, EnumNames<LocIDs>(), fmt::format("there is no text \"{}\"", name));
    return *id;
  };
  const Data named = data.Has("texts") ? data["texts"] : data;
  unit.animalName = row(named, "Name_" + stem);
  unit.animalDescription = row(named, stem + "_Description");
  unit.animalStoreDescription = row(named, "StoreDescription_" + stem);
  unit.perkName = row(named, "PerkName_" + stem);
  unit.perkDescription = row(named, "PerkDescription_" + stem);
  if (!data.Has("bossTitles")) return;
  // Titles count from 1 and all five must exist. Without the key, the list of boss names stays
  // empty.
  for (int i = 1; i <= kBossTitles; ++i) {
    unit.bossNames.push_back(
        row(data["bossTitles"], fmt::format("{}_Boss_Title_{}", data.Get<std::string>("bossTitles"), i)));
  }
}

void ReadUnlock(const Data& data, AnimalUnit& unit) {
  // The key's presence decides, not its value: level 0 still means an unlock by progression.
  const bool byLevel = data.Has("levelUnlockedAt");
  data.Optional("levelUnlockedAt", unit.levelUnlockedAt);
  unit.unlockCondition = byLevel ? AnimalUnlockConditions::Progression : AnimalUnlockConditions::CardPacks;
  unit.unlockDescription =
      byLevel ? LocIDs::Animal_Unlock_Description_At_Level : LocIDs::Animal_Unlock_Description_Card_Packs;
}

// What the defaults, the defaults of a rarity and a kind's own file may each set.
void ReadLayer(const Data& data, const RankTable<float>& rankGrowth, AnimalUnit& unit) {
  data.Optional("relativeProbability", unit.relativeProbability);
  data.Optional("sellRewards", unit.sellRewards);
  data.Optional("rankPerkUnlockedAt", unit.rankPerkUnlockedAt);
  data.Optional("bossSizeMultiplier", unit.bossSizeMultiplier);
  data.Optional("animalSound", unit.animalSound);
  data.Optional("infoBackground", unit.infoBackground);
  // Checked only in the layer that names the sprite, so a bad path is blamed on the right one.
  if (data.Has("infoBackground")) Image::RequireSprites(data["infoBackground"]);
  if (data.Has("stats")) ReadStats(data["stats"], rankGrowth, unit.stats);
}

}  // namespace

// Fields not assigned here, such as the weight, stats and boss names, keep this entry's own
// values.
void AnimalUnit::Init(const AnimalUnit& unit) {
  id = unit.id;
  animalEnum = unit.animalEnum;
  rarity = unit.rarity;
  animalType = unit.animalType;
  animalDescription = unit.animalDescription;
  prefab = unit.prefab;
  relativeProbability = unit.relativeProbability;
  model = unit.model;
}

const AnimalUnit& LoadAnimalUnit(std::string_view name) {
  return Assets::Load<AnimalUnit>(fmt::format("units/{}.json", name));
}

// Replaces the whole entry, so nothing it held before survives.
void Read(const Data& data, AnimalUnit& unit) { unit = ReadAnimalUnit(data); }

AnimalUnit ReadAnimalUnit(const Data& data) {
  const Data& defaults = Assets::ReadDataOnce(kUnitDefaults);

  AnimalUnit unit;
  data.Required("kind", unit.animalEnum);
  // Without an id of its own, a kind uses its number in the enum, so reordering the enum would
  // change its id.
  unit.id = data.Get("id", static_cast<int>(unit.animalEnum));
  data.Check(unit.id >= 0, "the id must not be negative");
  data.Required("rarity", unit.rarity);
  data.Required("type", unit.animalType);
  data.Required("weight", unit.weight);
  data.Required("previewSize", unit.previewSize);
  data.Required("perkIcon", unit.perkIcon);
  Image::RequireSprites(data["perkIcon"]);
  data.Optional("perkComingSoon", unit.perkComingSoon);
  data.Optional("isPreviewTilted", unit.isPreviewTilted);
  data.Optional("blendIndex", unit.blendIndex);
  ReadTexts(data, unit);
  ReadUnlock(data, unit);

  // Growth comes from the defaults alone, and the same factors serve all three layers.
  const auto rankGrowth = defaults.Get<RankTable<float>>("rankGrowth");
  // Later layers win. With a relativeProbability of 10 in the defaults, 5 for the rarity and none
  // in the kind's file, the unit gets 5.
  for (const Data& layer : {defaults, defaults["rarities"][EnumName(unit.rarity)], data}) {
    ReadLayer(layer, rankGrowth, unit);
  }
  unit.bossAnimator = ReadBossClips(data["clips"]);
  // Comes last because it is handed the unit itself and so finds the merged stats there.
  AttachUnitTemplate(data, defaults, unit);
  return unit;
}

}  // namespace game

// How each rarity is named, coloured and announced.
#include "game/screens/collection/rarity_style.h"

#include "game/art/sound_names.h"
#include "game/ui/kit/theme.h"
#include "game/ui/localisation/loc_ids.h"

namespace game {
namespace {

// Keeps all that depends on rarity in one constant table, which the functions below index
// directly. A fanfare is optional and left empty where there is none.
struct Style {
  LocIDs name;
  Colour colour;
  SoundName sound, fanfare;
};

// Rows are matched to rarities by position, so they must follow the order of the enum.
constexpr EnumArray<AnimalRarity, Style> kStyles{
    {LocIDs::AnimalRarity_Normal, theme::kNormal, "UI_CardRevealCommon", {}},
    {LocIDs::AnimalRarity_Epic, theme::kEpic, "UI_CardRevealEpic", "MUSIC_CardEpic"},
    {LocIDs::AnimalRarity_Legendary, theme::kLegendary, "UI_CardRevealLegendary", "MUSIC_CardLegendary"},
};

}  // namespace

LocIDs RarityName(AnimalRarity rarity) { return kStyles[rarity].name; }
Colour RarityColour(AnimalRarity rarity) { return kStyles[rarity].colour; }

void PlayCardRevealSound(AnimalRarity rarity) {
  Audio::Play(kStyles[rarity].sound);
  if (!kStyles[rarity].fanfare.Empty()) Audio::Play(kStyles[rarity].fanfare);
}

void StopCardRevealSounds() {
  // Needs no rarity, as it stops the reveal sound of every row; a fanfare plays on.
  for (const Style& style : kStyles.values) Audio::Stop(style.sound);
}

}  // namespace game

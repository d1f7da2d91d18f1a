// Checks the names that the code and the records use against those that the assets define.
#include "game/scenes/name_check.h"

#include "engine/animation/animator_controller.h"
#include "engine/audio/sound_recipe.h"
#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "engine/canvas/image.h"
#include "engine/render/model.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/sprite_names.h"
#include "game/art/sound_names.h"
#include "game/battle/catalogue/animal_unit.h"
#include "game/battle/projectiles/projectile_pool.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/areas/environment_template.h"
#include "game/ui/kit/picture_names.h"

namespace game {
namespace {

// Collects each name in use together with the place that uses it, collects the names that exist,
// and throws an AssetError at the first use without a match. NamesInUse fills one list per kind,
// and NamesDefined takes that result because it looks up just the pictures and rigs in use. The
// comparing CheckNames works on those two values alone and loads nothing. The units come from what
// Assets has kept, so the records must have been read before: the loading scene calls CheckRecords
// first.
constexpr std::string_view kArtFolder = "art/", kArtType = ".svg";
constexpr std::string_view kAreasFile = "environments/areas.json";
constexpr std::string_view kMovesFolder = "clips/moves/";

std::string NoSound(std::string_view id) { return fmt::format("no file of assets/sounds defines \"{}\"", id); }

void AddRecordSounds(std::vector<NameUse>& sounds) {
  for (const auto& [path, unit] : Assets::Kept<AnimalUnit>()) {
    // A unit may have no sound. The areas and projectiles below have no such exception, so their
    // ids go to the check whatever they hold.
    if (unit.animalSound.empty()) continue;
    sounds.push_back({unit.animalSound, fmt::format("assets/{}: /animalSound", path), NoSound(unit.animalSound)});
  }
  const auto& areas = Assets::Load<AreaCatalogue>(kAreasFile).areas;
  // Walks the enum and not the file, so each area is covered and its name can be put into the
  // place: "assets/environments/areas.json: /areas/", then the area, then "/ambienceName".
  for (const Areas area : EnumValues<Areas>()) {
    const std::string& id = areas[area].ambienceName;
    sounds.push_back({id, fmt::format("assets/{}: /areas/{}/ambienceName", kAreasFile, EnumName(area)), NoSound(id)});
  }
  const auto& projectiles = Assets::Load<ProjectileRecipes>(kProjectilesFile).recipes;
  for (const ProjectileType type : EnumValues<ProjectileType>()) {
    const std::string& id = projectiles[type].impactSound;
    sounds.push_back(
        {id, fmt::format("assets/{}: /projectiles/{}/impactSound", kProjectilesFile, EnumName(type)), NoSound(id)});
  }
}

// Tracks of the same bone on several channels are one use.
void AddTracks(std::map<std::string, TrackUse>& tracks, const std::vector<BoneTrack>& clipTracks,
               std::string_view where, const std::set<std::string, std::less<>>& rigs) {
  for (const BoneTrack& track : clipTracks) {
    const std::string at = fmt::format("{}/tracks/{}.{}", where, track.bone, EnumName(track.channel));
    // The key leaves the channel out, and try_emplace keeps the first entry. A bone with three
    // channels gives three tracks but one use, whose place names the first channel.
    tracks.try_emplace(fmt::format("{}/{}", where, track.bone), TrackUse{track.bone, at, rigs});
  }
}

// Which rigs play each clip file follows from the units and the idle chest, whose models name their rigs.
std::vector<TrackUse> ClipTracks() {
  // Keyed by clip file, so a clip that several units share is loaded once below and carries the
  // rigs of all of them.
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> rigsByClip;
  const auto serve = [&](const std::string& clip, std::string_view model) {
    const std::string& rig = Model::Load(model).rig;
    // A model without a rig adds nothing. A clip that only such models play gets no entry, and its
    // tracks are not checked.
    if (!rig.empty()) rigsByClip[clip].insert(rig);
  };
  for (const auto& [path, unit] : Assets::Kept<AnimalUnit>()) {
    for (const std::string& clip : unit.clipFiles) serve(clip, unit.model);
  }
  // The chest is no unit, so the loop above does not reach it.
  serve(std::string(kIdleChestClips), kIdleChestModel);

  std::map<std::string, TrackUse> tracks;
  for (const auto& [clip, rigs] : rigsByClip) {
    // The folder decides the file's form: a file under clips/moves/ is a single clip, and another
    // one is a controller with a clip in each state of each layer.
    if (clip.starts_with(kMovesFolder)) {
      // The place ends in a colon and a space because AddTracks appends "/tracks/", the bone and
      // the channel.
      AddTracks(tracks, Assets::Load<AnimationClip>(clip).tracks, fmt::format("assets/{}: ", clip), rigs);
      continue;
    }
    const auto& layers = Assets::Load<AnimatorController>(clip).layers;
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
      for (const AnimatorState& state : layers[layer].states) {
        // Layers go by their index and states by their name, so a place reads like
        // "/layers/0/states/" and the state, before AddTracks adds the track.
        const std::string where = fmt::format("assets/{}: /layers/{}/states/{}", clip, layer, state.name);
        AddTracks(tracks, state.clip.tracks, where, rigs);
      }
    }
  }
  std::vector<TrackUse> uses;
  // The map is sorted by place and bone, so with several bad tracks the same one is refused at
  // each start.
  for (auto& [key, use] : tracks) uses.push_back(std::move(use));
  return uses;
}

// A look for each picture in use; the folder is listed only to find the nearest to one that is missing.
std::set<std::string, std::less<>> PicturesDefined(const std::vector<NameUse>& pictures) {
  std::set<std::string, std::less<>> names;
  for (const NameUse& picture : pictures) {
    // While the files exist, one lookup per picture is enough. At the first missing one the whole
    // folder is listed and the loop ends: the listing covers the pictures not yet looked at, and
    // the missing one is not in it, so the check still refuses it.
    if (!Assets::Exists(Image::SpriteFile(picture.name))) {
      std::ranges::move(Assets::NamesIn(kArtFolder, kArtType), std::inserter(names, names.end()));
      break;
    }
    names.insert(picture.name);
  }
  return names;
}

// Does not return, so callers need no code after it. The views in the known names must stay valid
// until the message has been built.
[[noreturn]] void Refuse(std::string_view where, std::string_view reason, std::vector<std::string_view> known,
                         std::string_view name) {
  throw AssetError(fmt::format("{}: {}", where, NotAmong(reason, known, name)));
}

void CheckAmong(const std::vector<NameUse>& uses, const std::set<std::string, std::less<>>& defined) {
  for (const NameUse& use : uses) {
    // The list of known names is built only for a failure, so a good start does not pay for it.
    if (!defined.contains(use.name)) Refuse(use.where, use.reason, {defined.begin(), defined.end()}, use.name);
  }
}

std::string RigList(const std::set<std::string, std::less<>>& rigs) {
  std::string list;
  // The set is sorted, so the rigs "b" and "a" give "a, b".
  for (const std::string& rig : rigs) list += (list.empty() ? "" : ", ") + rig;
  return list;
}

}  // namespace

UsedNames NamesInUse() {
  UsedNames used;
  // Code has no key to point at, so the place is the file that ought to be there.
  for (const std::string_view picture : kCodePictures) {
    used.pictures.push_back({std::string(picture), fmt::format("assets/{}", Image::SpriteFile(picture)),
                             "the code shows this picture, but there is no such file"});
  }
  // The two arrays become spans, which gives them one type whatever their lengths, so a single
  // loop serves both.
  for (const auto& sprites :
       {std::span<const std::string_view>(kEngineSprites), std::span<const std::string_view>(kCodeSprites)}) {
    for (const std::string_view sprite : sprites) {
      used.sprites.push_back({std::string(sprite), fmt::format("assets/sprites/{}.svg", sprite),
                              "the code draws this sprite, but there is no such file"});
    }
  }
  for (const auto& [id, recipe] : Sounds()) {
    // Here the roles are reversed: the sound files use the categories and the code defines them.
    // The recipe brings its own place along, so the refusal can point into the right file.
    used.categories.push_back({recipe.category, recipe.categoryWhere,
                               fmt::format("\"{}\" is no sound category that the game knows", recipe.category)});
  }
  for (const std::string_view sound : kCodeSounds) {
    // An id that code plays belongs to no particular file, so the place is the whole folder.
    used.sounds.push_back({std::string(sound), "assets/sounds",
                           fmt::format("the code plays \"{}\", but no file here defines it", sound)});
  }
  AddRecordSounds(used.sounds);
  used.tracks = ClipTracks();
  return used;
}

DefinedNames NamesDefined(const UsedNames& used) {
  DefinedNames defined;
  defined.pictures = PicturesDefined(used.pictures);
  for (const std::string_view sprite : SpriteBatch::Sprites()) defined.sprites.emplace(sprite);
  for (const auto& [id, recipe] : Sounds()) defined.sounds.insert(id);
  for (const std::string_view category : kSoundCategories) defined.categories.emplace(category);
  for (const TrackUse& track : used.tracks) {
    for (const std::string& rig : track.rigs) {
      // Many clips share a rig, so its bones are loaded the first time it turns up and kept.
      if (defined.rigBones.contains(rig)) continue;
      auto& bones = defined.rigBones[rig];
      for (const Bone& bone : Rig::Load(rig).bones) bones.push_back(bone.name);
    }
  }
  return defined;
}

void CheckNames(const UsedNames& used, const DefinedNames& defined) {
  // The order of the checks decides which fault is reported when there are several, since the
  // first refusal ends the check.
  CheckAmong(used.pictures, defined.pictures);
  CheckAmong(used.sprites, defined.sprites);
  CheckAmong(used.sounds, defined.sounds);
  CheckAmong(used.categories, defined.categories);
  for (const TrackUse& track : used.tracks) {
    // Rigs that share bones share clips, so a bone need only be in one of them.
    const auto has = [&](const std::string& rig) {
      const auto bones = defined.rigBones.find(rig);
      // A rig that is missing from the map counts as one without the bone; it is not an error by
      // itself.
      return bones != defined.rigBones.end() && std::ranges::find(bones->second, track.bone) != bones->second.end();
    };
    // With no rigs at all this would be false and the track refused, but ClipTracks makes entries
    // only for clips with at least one rig.
    if (std::ranges::any_of(track.rigs, has)) continue;
    // Joins the bones of the rigs that play the clip, so a name they share is suggested once. The
    // views point into the defined names, which outlast the call.
    std::set<std::string_view> known;
    for (const std::string& rig : track.rigs) {
      if (const auto bones = defined.rigBones.find(rig); bones != defined.rigBones.end()) {
        known.insert(bones->second.begin(), bones->second.end());
      }
    }
    Refuse(track.where,
           fmt::format("no bone \"{}\" in the rigs that play this clip ({})", track.bone, RigList(track.rigs)),
           {known.begin(), known.end()}, track.bone);
  }
}

void CheckNames() {
  const UsedNames used = NamesInUse();
  // The used names serve twice: to choose which pictures and rigs to look up, and then as the list
  // to check.
  CheckNames(used, NamesDefined(used));
}

}  // namespace game

// Every asset loads, everything that code or data names exists, and every asset is named by something.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/sound_recipe.h"
#include "engine/base/assets.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/canvas/image.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "game/progression/areas/environment_template.h"
#include "game/ui/localisation/loc_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;

struct Mention {
  std::string text;
  // What it is the first argument of, if anything.
  std::string call;
  fs::path file;
};

bool InWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string CallBefore(std::string_view code) {
  if (!code.ends_with('(')) return {};
  code.remove_suffix(1);
  const auto start = std::find_if(code.rbegin(), code.rend(), [](char c) { return !InWord(c) && c != ':'; });
  return {start.base(), code.end()};
}

// The quoted texts of a C++ or JSON file, outside comments and includes.
void AddMentions(const fs::path& file, std::vector<Mention>& mentions) {
  for (const std::string& line : Split(ReadFile(file).value(), '\n')) {
    if (line.starts_with("#include")) continue;
    for (std::size_t at = 0; at < line.size() && line.compare(at, 2, "//") != 0; ++at) {
      if (line[at] != '"' || (at > 0 && line[at - 1] == '\'')) continue;
      const std::size_t quote = at++;
      while (at < line.size() && line[at] != '"') at += line[at] == '\\' ? 2 : 1;
      mentions.push_back({line.substr(quote + 1, at - quote - 1), CallBefore({line.data(), quote}), file});
    }
  }
}

// The assets beside the program are a link into the source tree.
fs::path SourceFolder() { return fs::canonical(Assets::Root()).parent_path() / "src"; }

std::vector<fs::path> CodeAndDataFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(SourceFolder())) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Recipes name nothing but instruments and one another, which their reader checks.
  for (const std::string& path : Assets::List("")) {
    if (path.ends_with(".json") && !path.starts_with("sounds/")) files.push_back(Assets::Root() / path);
  }
  return files;
}

std::vector<Mention> AllMentions() {
  std::vector<Mention> mentions;
  for (const fs::path& file : CodeAndDataFiles()) AddMentions(file, mentions);
  return mentions;
}

// Each reader adds its own folder and extension, so "art/icons/coin.svg" may be named "icons/coin" or "coin".
std::vector<std::string> NamesOf(const std::string& asset) {
  std::vector<std::string> names;
  for (std::string rest = asset;; rest.erase(0, rest.find('/') + 1)) {
    names.push_back(rest);
    names.push_back(fs::path(rest).replace_extension());
    if (rest.find('/') == rest.npos) return names;
  }
}

using AssetReferences = test::GameTest;

// The launch reads every file through the reader that the start's check names for it. What that check leaves for
// later is done here: each picture is rasterised in full, and scenery is put into the world, as play puts it.
TEST_F(AssetReferences, EveryFileLoads) {
  Launch();
  constexpr std::string_view kScenery = "environments/", kProps = "environments/props/", kJson = ".json";
  for (const std::string& path : Assets::List("")) {
    SCOPED_TRACE(path);
    // A shader is compiled only when the first frame is drawn, so an empty one passes the start.
    EXPECT_NE(Assets::ReadText(path), "");
    if (path.ends_with(".svg")) EXPECT_NO_THROW(RasteriseSvg(path, {16, 16}));
    if (path.starts_with(kScenery) && !path.starts_with(kProps) && path.ends_with(kJson) &&
        std::ranges::count(path, '/') >= 2) {
      EXPECT_NO_THROW(
          Instantiate(EnvironmentTemplate(path.substr(kScenery.size(), path.size() - kScenery.size() - kJson.size()))));
    }
  }
}

// The start only pairs the shaders, and playtest draws no more than its shots, never through the window's own filters:
// a frame of the menu, drawn as the window draws one, compiles every program that the game makes.
TEST_F(AssetReferences, EveryShaderProgramCompiles) {
  BootToMenu(test::Undisturbed(30));
  EXPECT_NO_THROW(DrawFrame());
}

TEST_F(AssetReferences, EveryPathAndIconNamesAFile) {
  std::set<std::string> names, folders;
  for (const std::string& asset : Assets::List("")) {
    for (std::string& name : NamesOf(asset)) names.insert(std::move(name));
    for (const fs::path& folder : fs::path(asset).parent_path()) folders.insert(folder);
  }
  for (const auto& [text, call, file] : AllMentions()) {
    const std::string& path = text;
    const auto steps = Split(path, '/');
    const bool whole = steps.size() > 1 && !steps.back().empty() && path.find_first_of("{ ") == path.npos;
    if (whole && folders.contains(steps.front())) {
      EXPECT_TRUE(names.contains(path)) << path << " in " << file;
    }
  }

  // Layouts also hand icons on through functions of their own.
  BootToMenu(test::Undisturbed(30));
  for (const auto& root : World::Current().Roots()) {
    for (const auto& image : root->GetAllInChildren<Image>(Search::IncludeInactive)) {
      EXPECT_TRUE(image->sprite.empty() || Assets::Exists(Image::SpriteFile(image->sprite))) << image->Owner().Path();
    }
  }
}

TEST_F(AssetReferences, EverySoundThatIsPlayedHasARecipe) {
  Launch();
  const std::set<std::string> families{"SFX", "UI", "MUSIC", "Perk", "Ambience"};
  for (const auto& [text, call, file] : AllMentions()) {
    const bool likeAnId = std::ranges::all_of(text, InWord) && text.find('_') != text.npos &&
                          families.contains(text.substr(0, text.find('_')));
    if (likeAnId || call == "Audio::Play") {
      EXPECT_TRUE(Sounds().contains(text)) << text << " in " << file;
    }
  }
}

TEST_F(AssetReferences, EveryTextThatIsNamedHasEnglish) {
  Boot();
  const auto expectEnglish = [](std::string_view name, const fs::path& file) {
    const auto id = ParseEnum<LocIDs>(name);
    if (!id || id == LocIDs::None || id == LocIDs::EndOfTable) return;
    EXPECT_NE(LocManager::Instance().Get(*id, LocLanguages::English), "") << name << " in " << file;
  };
  constexpr std::string_view kScope = "LocIDs::";
  for (const fs::path& file : CodeAndDataFiles()) {
    const std::string code = ReadFile(file).value();
    for (auto at = code.find(kScope); at != code.npos; at = code.find(kScope, at + 1)) {
      const auto name = code.begin() + static_cast<std::ptrdiff_t>(at + kScope.size());
      expectEnglish({name, std::find_if_not(name, code.end(), InWord)}, file);
    }
  }
  // Without an underscore it could be any word.
  for (const auto& [text, call, file] : AllMentions()) {
    if (file.extension() == ".json" && text.find('_') != text.npos) expectEnglish(text, file);
  }
}

TEST_F(AssetReferences, NothingIsUnused) {
  Launch();
  std::set<std::string> named;
  for (const auto& [text, call, file] : AllMentions()) {
    named.insert(text);
    if (file.extension() != ".json") named.insert("icons/" + text);
  }
  for (const std::string& asset : Assets::List("")) {
    if (asset.starts_with("sounds/")) continue;
    // Pictures in different folders share names, so there the folder counts.
    const auto isNamed = [&](const std::string& name) {
      return named.contains(name) && (!asset.starts_with("art/") || name.find('/') != name.npos);
    };
    EXPECT_TRUE(std::ranges::any_of(NamesOf(asset), isNamed))
        << "nothing names assets/" << asset << ": list it where it is read (a level list in levels/index.json, a unit "
        << "in units/catalogue.json), or delete it";
  }
  for (const auto& [id, recipe] : Sounds()) EXPECT_TRUE(named.contains(id)) << id;
}

}  // namespace
}  // namespace game

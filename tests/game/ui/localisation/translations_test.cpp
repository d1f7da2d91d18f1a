// Every language: its column of the text table, and its labels on every screen, each of which some tour opens.
#include <fmt/ranges.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/text.h"
#include "engine/canvas/typesetter.h"
#include "game/ui/localisation/loc_manager.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel.h"
#include "game/ui/popups/popup.h"
#include "platform/sheets.h"
#include "support/game_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;

fs::path PlayFolder() { return fs::canonical(Assets::Root()).parent_path() / "tests/play"; }

// Placeholders and line breaks, in an order of their own.
std::vector<std::string> MarksIn(const std::string& text) {
  std::vector<std::string> marks;
  for (const std::string mark : {"[0]", "[1]", "[2]", "\n"}) {
    for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at + 1)) marks.push_back(mark);
  }
  return marks;
}

// The rows that could stand where this one does: every toy's name for a toy's name, and so on. Most rows have none.
std::vector<LocIDs> AlternativesTo(LocIDs id) {
  static const std::array kFamilies{std::regex("Name_.+"),          std::regex("[^_]+_Description"),
                                    std::regex("PerkName_.+"),      std::regex("PerkDescription_.+"),
                                    std::regex("Mission_.+"),       std::regex("StoreDescription_.+"),
                                    std::regex(".+_Boss_Title_.+"), std::regex("(Jungle|Beach|Env_Swamp)Name_.+")};
  std::vector<LocIDs> alternatives;
  for (const std::regex& family : kFamilies) {
    const auto belongs = [&](LocIDs row) {
      return std::regex_match(std::string(EnumName(row)), family) && !LocManager::Instance().Get(row).empty();
    };
    if (belongs(id)) std::ranges::copy_if(EnumValues<LocIDs>(), std::back_inserter(alternatives), belongs);
  }
  return alternatives;
}

// Plays a tour from its saved profile.
class TourTest : public test::GameTest {
 protected:
  // `prepare` runs on the copied profile before the launch, `atShot` in place of each picture, `after` after every
  // line.
  void Tour(
      std::string_view name, const std::function<void()>& prepare,
      const std::function<void(const std::string&)>& atShot, const std::function<void()>& after = [] {}) {
    constexpr std::string_view kProfileLine = "# profile: ";
    std::ifstream file(PlayFolder() / fmt::format("{}.txt", name));
    ASSERT_TRUE(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
      if (line.starts_with(kProfileLine)) {
        fs::copy(PlayFolder() / "profiles" / line.substr(kProfileLine.size()), profile.Path());
      }
      lines.push_back(line);
    }
    prepare();
    Launch();
    for (const std::string& line : lines) {
      line.starts_with("shot ") ? atShot(line) : Play(line);
      after();
    }
  }
};

constexpr std::array kTours{"tour", "tour_first_steps", "tour_chests", "tour_ads", "tour_review"};

// Every screen that the game builds is met by some tour, so that every language is tried on it.
TEST_F(TourTest, OpensEveryPanelPopupAndSheet) {
  std::set<std::pair<std::string, std::string>> seen;
  const auto record = [&] {
    const playtest::View view = playtest::Look();
    for (const auto* names : {&view.panels, &view.sliding}) {
      for (const std::string& panel : *names) seen.emplace("panel", panel);
    }
    if (view.popup) seen.emplace("popup", *view.popup);
    if (view.sheet) seen.emplace("sheet", *view.sheet);
  };
  for (const char* tour : kTours) {
    Kill();
    for (const auto& file : fs::directory_iterator(profile.Path())) fs::remove_all(file);
    Tour(
        tour, [] {}, [](const std::string& /*picture*/) {}, record);
  }
  // The testers' panel removes itself, and only it opens the ad debugger. Only a disk that refuses the save shows
  // its popup, and nothing the game does opens the default one.
  const std::set<std::pair<std::string, std::string>> unreachable{{"panel", "Debug"},
                                                                  {"sheet", std::string(platform::sheet::kAdDebugger)},
                                                                  {"popup", "Default"},
                                                                  {"popup", "SaveFailed"}};
  std::set<std::pair<std::string, std::string>> built;
  for (const std::string_view sheet :
       {platform::sheet::kConsent, platform::sheet::kPurchase, platform::sheet::kInterstitialAd,
        platform::sheet::kRewardedAd, platform::sheet::kAdDebugger, platform::sheet::kLeaderboard,
        platform::sheet::kShare}) {
    built.emplace("sheet", sheet);
  }
  for (const auto& root : World::Current().Roots()) {
    for (const auto& panel : root->GetAllInChildren<Panel>(Search::IncludeInactive)) {
      built.emplace("panel", EnumName(panel->panelID));
    }
    for (const auto& popup : root->GetAllInChildren<Popup>(Search::IncludeInactive)) {
      built.emplace("popup", EnumName(popup->popupID));
    }
  }
  for (const auto& [kind, name] : built) {
    if (unreachable.contains({kind, name})) continue;
    EXPECT_TRUE(seen.contains({kind, name})) << "no tour opens the " << kind << " " << name;
  }
}

class TranslationTest : public TourTest, public testing::WithParamInterface<LocLanguages> {
 protected:
  // Keeps the rest of the profile.
  void ChooseLanguage() {
    std::ifstream file(profile.Path() / "preferences.json");
    auto preferences = file ? nlohmann::json::parse(file) : nlohmann::json::object();
    preferences["CurrentLanguage"] = static_cast<int>(GetParam());
    WriteFile("preferences.json", preferences.dump());
  }

  void ExpectReadableLabels(std::string_view screen) {
    ASSERT_EQ(LocManager::Instance().CurrentLanguage(), GetParam());
    for (const auto& label : playtest::Look().labels) {
      SCOPED_TRACE(fmt::format("{}: {}", screen, label.text));
      EXPECT_FALSE(label.overflows);
      EXPECT_FALSE(label.lacksGlyphs);
      EXPECT_NE(label.text, "MISSING!");
      EXPECT_EQ(label.text.find("[0]"), std::string::npos);
    }
    for (const auto& root : World::Current().Roots()) {
      for (const auto& label : root->GetAllInChildren<UILocLabelText>()) {
        if (label->Owner().ActiveInHierarchy() && label->TextLabel().IsVisible()) ExpectAlternativesFit(screen, *label);
      }
    }
  }

  // A tour meets only a few of the toys, bosses, stages and missions, so the others are tried in their place.
  void ExpectAlternativesFit(std::string_view screen, UILocLabelText& label) {
    const LocIDs shown = label.LocID();
    const auto alternatives = AlternativesTo(shown);
    const Text& text = label.TextLabel();
    if (alternatives.empty() || !tried_.emplace(screen, alternatives.front(), text.style.fontSize).second) return;
    for (const LocIDs id : alternatives) {
      label.SetNewLocID(id);
      UpdateLayout(label.Owner());
      EXPECT_FALSE(text.Overflows()) << screen << ": " << text.text;
    }
    label.SetNewLocID(shown);
    UpdateLayout(label.Owner());
  }

  // Plays the script, reading the labels wherever it would take a picture.
  void Tour(std::string_view name) {
    TourTest::Tour(
        name, [&] { ChooseLanguage(); }, [&](const std::string& line) { ExpectReadableLabels(line); });
  }

 private:
  // Screen, family and font size: one card stands for all of its list.
  std::set<std::tuple<std::string, LocIDs, float>> tried_;
};

// The languages whose cell of the row is empty while English is filled, or filled while English is empty.
std::string ColumnsAtOdds(const LocTable& table, int row) {
  const bool noEnglish = table.Cell(row, LocLanguages::English).empty();
  std::vector<std::string_view> odd;
  for (const LocLanguages language : EnumValues<LocLanguages>()) {
    if (table.Cell(row, language).empty() != noEnglish) odd.emplace_back(EnumName(language));
  }
  return fmt::to_string(fmt::join(odd, ", "));
}

TEST_P(TranslationTest, HasEveryEnglishTextWithItsPlaceholders) {
  const LocTable table(Assets::ReadText("texts/Loc_Strings.tsv"), "Loc_Strings.tsv");
  const TextStyle style{.language = std::string(LocLanguagesInfo::Tag(GetParam()))};
  for (int row = 2; table.HasRow(row); ++row) {
    const auto id = static_cast<LocIDs>(row);
    SCOPED_TRACE(fmt::format("texts/Loc_Strings.tsv, row {} ({}), column {}", row, EnumName(id), EnumName(GetParam())));
    const std::string& text = table.Cell(row, GetParam());
    std::string english = table.Cell(row, LocLanguages::English);
    // This one is filled with the English plural ending.
    if (id == LocIDs::Fillable_Hours && GetParam() != LocLanguages::English) english = ReplaceAll(english, "[1]", "");
    EXPECT_EQ(text.empty(), english.empty())
        << EnumName(id) << (english.empty() ? " has no English, yet has text in: " : " has English, but nothing in: ")
        << ColumnsAtOdds(table, row) << ". Every text fills all "
        << kEnumCount<LocLanguages> << " language columns of its row, or none";
    EXPECT_EQ(MarksIn(text), MarksIn(english)) << "the placeholders [0] to [2] and line breaks must match English's";
    EXPECT_FALSE(Typesetter(text, style).HasMissingGlyphs());
  }
}

TEST_P(TranslationTest, FitsTheTour) { Tour(kTours[0]); }
TEST_P(TranslationTest, FitsTheFirstSteps) { Tour(kTours[1]); }
TEST_P(TranslationTest, FitsTheFirstChests) { Tour(kTours[2]); }
TEST_P(TranslationTest, FitsTheAds) { Tour(kTours[3]); }
TEST_P(TranslationTest, FitsTheReviewPrompt) { Tour(kTours[4]); }

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest, testing::ValuesIn(EnumValues<LocLanguages>()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace game

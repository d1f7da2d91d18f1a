// The text table, the choice of language, and labels.
#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "engine/canvas/text.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/localisation/ui_loc_label_text_mesh.h"
#include "support/interface_test.h"

namespace game {
namespace {

class LocalisationTest : public test::InterfaceTest {
 protected:
  UILocLabelText& AddLabel(LocIDs id) {
    SceneObject& object = root.AddChild("Label");
    object.Add<Text>();
    return object.Add<UILocLabelText>(id);
  }
};

TEST_F(LocalisationTest, TheTablesRowsAreInTheOrderOfTheIds) {
  const auto lines = Split(Trim(Assets::ReadText("texts/Loc_Strings.tsv")), '\n');
  ASSERT_EQ(lines.size() + 1, static_cast<std::size_t>(LocIDs::EndOfTable));
  for (std::size_t row = 2; row <= lines.size(); ++row) {
    // Stops at the first misplaced row, because one row added or lost shifts all those after it.
    ASSERT_EQ(Split(lines[row - 1], '\t').front(), EnumName(static_cast<LocIDs>(row)));
  }
  // Remote settings hold this number.
  EXPECT_EQ(static_cast<int>(LocIDs::Store_OnSale), 121);
}

// A whole text table, one string a line: the languages in reverse, and each text naming its id and language.
std::vector<std::string> TableLines() {
  // The reversed columns make a reader that relies on the enum's order, instead of the header's
  // names, return the wrong language. As each cell states its own id and language, a wrong cell
  // shows where it came from.
  std::vector<std::string> lines{"Key"};
  const auto languages = EnumValues<LocLanguages>();
  for (auto language = languages.rbegin(); language != languages.rend(); ++language) {
    lines[0] += fmt::format("\t{}", EnumName(*language));
  }
  for (int row = 2; row < static_cast<int>(LocIDs::EndOfTable); ++row) {
    const auto id = EnumName(static_cast<LocIDs>(row));
    std::string& line = lines.emplace_back(id);
    for (auto language = languages.rbegin(); language != languages.rend(); ++language) {
      line += fmt::format("\t{} in {}", id, EnumName(*language));
    }
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

// The header sits at index 0, so id 2 is at index 1. This holds only until a line is inserted or
// removed above the wanted one; an index past the end throws.
std::string& LineOf(std::vector<std::string>& lines, LocIDs id) { return lines.at(static_cast<std::size_t>(id) - 1); }

TEST_F(LocalisationTest, ReadsColumnsByTheHeaderAndSkipsBlankLines) {
  auto lines = TableLines();
  // The cell holds a backslash and an n, as the file would, and must be read back as a real line
  // break.
  LineOf(lines, LocIDs::Play) = ReplaceAll(LineOf(lines, LocIDs::Play), "Play in German", "Spie\\nlen");
  lines[0] += '\r';
  // Pushes all rows down by one line, so the ids match only if blank lines are left out of the
  // count. It comes after the LineOf calls, which would otherwise find the wrong rows.
  lines.insert(lines.begin() + 1, "  ");
  const LocTable table(Joined(lines), "texts.tsv");
  EXPECT_EQ(table.Cell(static_cast<int>(LocIDs::Confirm_Yes), LocLanguages::French), "Confirm_Yes in French");
  // The last row is the one that an error of one in the row count would lose.
  const int last = static_cast<int>(LocIDs::EndOfTable) - 1;
  EXPECT_EQ(table.Cell(last, LocLanguages::Arabic), fmt::format("{} in Arabic", EnumName(static_cast<LocIDs>(last))));
  EXPECT_EQ(table.Cell(static_cast<int>(LocIDs::Play), LocLanguages::German), "Spie\nlen");
  EXPECT_TRUE(table.HasRow(last));
  EXPECT_FALSE(table.HasRow(static_cast<int>(LocIDs::EndOfTable)));
}

TEST_F(LocalisationTest, ARowOutOfItsIdsPlaceStopsTheLoadNamingBoth) {
  const int last = static_cast<int>(LocIDs::EndOfTable) - 1;
  const auto lastName = EnumName(static_cast<LocIDs>(last));
  const std::pair<std::function<void(std::vector<std::string>&)>, std::string> refused[] = {
      {[](auto& lines) { lines.erase(lines.begin() + 1); },
       "line 2: the row \"Confirm_No\" stands where \"Confirm_Yes\" belongs"},
      {[](auto& lines) { std::swap(LineOf(lines, LocIDs::Play), LineOf(lines, LocIDs::Language)); },
       fmt::format("line {}: the row \"Language\" stands where \"Play\" belongs", static_cast<int>(LocIDs::Play))},
      {[](auto& lines) { LineOf(lines, LocIDs::Haptics).replace(0, 7, "Haptic"); },
       fmt::format("line {}: the row \"Haptic\" stands where \"Haptics\" belongs", static_cast<int>(LocIDs::Haptics))},
      {[](auto& lines) { LineOf(lines, LocIDs::Credits).resize(LineOf(lines, LocIDs::Credits).rfind('\t')); },
       fmt::format("line {}: 13 cells where the header names 14 columns", static_cast<int>(LocIDs::Credits))},
      {[](auto& lines) { lines[0] = ReplaceAll(lines[0], "\tFrench", "\tFrancais"); },
       "line 1: unknown column \"Francais\"; the nearest known: \"French\""},
      {[](auto& lines) { lines.pop_back(); },
       fmt::format("line {}: the table ends without a row \"{}\"", last, lastName)},
      {[](auto& lines) { lines.push_back("Unlisted" + lines.back().substr(lines.back().find('\t'))); },
       fmt::format("line {}: the row \"Unlisted\" comes after the last known, \"{}\"", last + 1, lastName)},
  };
  for (const auto& [change, failure] : refused) {
    // A fresh table for every case, so that one change can't cause the failure expected of the
    // next.
    auto lines = TableLines();
    change(lines);
    EXPECT_THAT([&] { LocTable(Joined(lines), "texts.tsv"); },
                testing::ThrowsMessage<AssetError>(testing::StartsWith("texts.tsv: " + failure)));
  }
}

TEST_F(LocalisationTest, StartsInTheStoredLanguageElseTheDevices) {
  const struct {
    int stored;
    const char *language, *country;
    LocLanguages expected;
  } cases[] = {{6, "fr", "FR", LocLanguages::German},
               {13, "fr", "FR", LocLanguages::French},
               {-1, "zh", "CN", LocLanguages::Chinese_Simplified},
               {-1, "zh", "TW", LocLanguages::Chinese_Traditional},
               {-1, "nl", "NL", LocLanguages::English}};
  // Stored 6 wins over a French device, while 13 and -1 name no language and leave the choice to
  // the device. The country decides only between the two Chinese scripts here, and Dutch, which
  // has no column, falls back to English.
  for (const auto& start : cases) {
    preferences.SetInt("CurrentLanguage", start.stored);
    device.language = start.language;
    device.country = start.country;
    loc.Initialise();
    EXPECT_EQ(loc.CurrentLanguage(), start.expected) << start.stored << start.language;
  }

  loc.SetLanguage(LocLanguages::Arabic);
  // Stepping back from Arabic wraps round to the last language, and the choice is stored at once.
  LocNotifier::ChangeToPreviousLanguage();
  EXPECT_EQ(preferences.GetInt("CurrentLanguage"), 12);
}

TEST_F(LocalisationTest, ALabelFollowsTheLanguageAndGetsItsOwnTypeBack) {
  UILocLabelText& label = AddLabel(LocIDs::TableHeader);
  const Text& text = label.TextLabel();
  // A copy of the style before any override, whereas text is a reference that follows the label.
  const TextStyle own = text.style;
  loc.SetLanguage(LocLanguages::Arabic);
  label.Refresh();
  EXPECT_EQ(text.text, "Arabic");
  EXPECT_TRUE(text.style.rightToLeft);
  // From here on no Refresh is called: the change of language alone must reach the label.
  loc.SetLanguage(LocLanguages::Japanese);
  EXPECT_EQ(text.style.font, "Noto Sans CJK JP");
  EXPECT_EQ(text.style.language, "ja");
  EXPECT_EQ(text.style.fontSize, 40);
  loc.SetLanguage(LocLanguages::English);
  // Compares the whole style, so a font, language tag or reading direction left over from Arabic
  // or Japanese fails.
  EXPECT_EQ(text.style, own);
}

TEST_F(LocalisationTest, SubstitutionsAreRescannedAndCapitalised) {
  UILocLabelText& label = AddLabel(LocIDs::Generic_Replacement);
  label.forceUpperCase = true;
  // The first substitute itself contains a placeholder, which the 5 must then fill. The capitals
  // have to reach accented letters too, not just ASCII.
  label.SetSubstituteStrings({"été [1]", 5});
  EXPECT_EQ(label.TextLabel().text, "ÉTÉ 5");
  label.SetNewLocID(LocIDs::None);
  EXPECT_EQ(label.TextLabel().text, "");
}

TEST_F(LocalisationTest, DirectTextShowsOnceTheLabelWakesAndOutlastsALanguageChange) {
  // Under an inactive root the label can't wake yet, so the direct text has to be kept until it
  // does, and not be replaced then by the text of its id.
  root.SetActive(false);
  UILocLabelText& label = AddLabel(LocIDs::Confirm_Yes);
  label.SetTextDirectly("Rex");
  root.SetActive(true);
  loc.SetLanguage(LocLanguages::Thai);
  EXPECT_EQ(label.TextLabel().text, "Rex");
}

TEST_F(LocalisationTest, ATextMeshLabelTakesTheMaterialOfItsStyleAndGetsItsOwnBack) {
  // Makes OverrideFont callable from the test, which can then pass a style without switching
  // language.
  struct Label : UILocLabelTextMesh {
    using UILocLabelTextMesh::OverrideFont;
  };
  const auto thai = Data::Parse(R"({"font": "Noto Sans Thai", "tmpFontSizePercentage": 0.5,
                                    "strokedMaterial": {"outlineWidth": 3}})",
                                "test")
                        .As<FontOverrideScriptable>();
  const TextStyle& style = root.Add<Text>().style;
  Label& label = root.Add<Label>();
  const TextStyle own = style;

  // Half size and the outline of 3 both come from the parsed style; the label's initial font style
  // selects the stroked material.
  label.OverrideFont(&thai);
  EXPECT_EQ(style.font, "Noto Sans Thai");
  EXPECT_EQ(style.fontSize, own.fontSize / 2);
  EXPECT_EQ(style.outlineWidth, 3);
  // Normal has no material in this style, so the second override must bring back the label's own
  // outline instead of keeping the 3.
  label.translatedFontStyle = LocManager::FontStyles::Normal;
  label.OverrideFont(&thai);
  EXPECT_EQ(style.outlineWidth, own.outlineWidth);
  label.OverrideFont(nullptr);
  EXPECT_EQ(style, own);
}

}  // namespace
}  // namespace game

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
    ASSERT_EQ(Split(lines[row - 1], '\t').front(), EnumName(static_cast<LocIDs>(row)));
  }
  // Remote settings hold this number.
  EXPECT_EQ(static_cast<int>(LocIDs::Store_OnSale), 121);
}

TEST_F(LocalisationTest, ReadsColumnsByTheHeaderAndSkipsBlankLines) {
  const std::string padding(11, '\t');
  const LocTable table("Key\tAnything\tFRENCH" + padding + "\r\n\r\n  \nA\ta\\nb\tun" + padding);
  EXPECT_EQ(table.Cell(2, LocLanguages::French), "un");
  EXPECT_EQ(table.Cell(2, LocLanguages::German), "a\nb");
  EXPECT_TRUE(Logged("Could not find \"German\""));
  EXPECT_FALSE(table.HasRow(3));
  EXPECT_THROW(LocTable("Key\ttoo\tshort"), AssetError);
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
  for (const auto& start : cases) {
    preferences.SetInt("CurrentLanguage", start.stored);
    device.language = start.language;
    device.country = start.country;
    loc.Initialise();
    EXPECT_EQ(loc.CurrentLanguage(), start.expected) << start.stored << start.language;
  }

  loc.SetLanguage(LocLanguages::Arabic);
  LocNotifier::ChangeToPreviousLanguage();
  EXPECT_EQ(preferences.GetInt("CurrentLanguage"), 12);
}

TEST_F(LocalisationTest, ALabelFollowsTheLanguageAndGetsItsOwnTypeBack) {
  UILocLabelText& label = AddLabel(LocIDs::TableHeader);
  const Text& text = label.TextLabel();
  const TextStyle own = text.style;
  loc.SetLanguage(LocLanguages::Arabic);
  label.Refresh();
  EXPECT_EQ(text.text, "Arabic");
  EXPECT_TRUE(text.style.rightToLeft);
  loc.SetLanguage(LocLanguages::Japanese);
  EXPECT_EQ(text.style.font, "Noto Sans CJK JP");
  EXPECT_EQ(text.style.language, "ja");
  EXPECT_EQ(text.style.fontSize, 40);
  loc.SetLanguage(LocLanguages::English);
  EXPECT_EQ(text.style, own);
}

TEST_F(LocalisationTest, SubstitutionsAreRescannedAndCapitalised) {
  UILocLabelText& label = AddLabel(LocIDs::Generic_Replacement);
  label.forceUpperCase = true;
  label.SetSubstituteStrings({"été [1]", 5});
  EXPECT_EQ(label.TextLabel().text, "ÉTÉ 5");
  label.SetNewLocID(LocIDs::None);
  EXPECT_EQ(label.TextLabel().text, "");
}

TEST_F(LocalisationTest, DirectTextShowsOnceTheLabelWakesAndOutlastsALanguageChange) {
  root.SetActive(false);
  UILocLabelText& label = AddLabel(LocIDs::Confirm_Yes);
  label.SetTextDirectly("Rex");
  root.SetActive(true);
  loc.SetLanguage(LocLanguages::Thai);
  EXPECT_EQ(label.TextLabel().text, "Rex");
}

TEST_F(LocalisationTest, ATextMeshLabelTakesTheMaterialOfItsStyleAndGetsItsOwnBack) {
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

  label.OverrideFont(&thai);
  EXPECT_EQ(style.font, "Noto Sans Thai");
  EXPECT_EQ(style.fontSize, own.fontSize / 2);
  EXPECT_EQ(style.outlineWidth, 3);
  label.translatedFontStyle = LocManager::FontStyles::Normal;
  label.OverrideFont(&thai);
  EXPECT_EQ(style.outlineWidth, own.outlineWidth);
  label.OverrideFont(nullptr);
  EXPECT_EQ(style, own);
}

}  // namespace
}  // namespace game

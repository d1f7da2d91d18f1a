// The layouts of the sheets that ask or tell something: consent, sharing, the leaderboard and the ad debugger.
#include "game/screens/sheets/sheet.h"
#include "game/ui/kit/kit.h"
#include "game/ui/localisation/ui_loc_label_base.h"

namespace game {
namespace {

using namespace kit;

// Fills each sheet with a dimmed dialog whose buttons go through Sheet::Answering, so that a tap
// answers the request and starts the closing. The texts come from the request, as named fields or
// as rows whose cells are read by position. Rows become lines of a table that scrolls once it is
// too tall. Closer gives the sheets that only tell something a corner button, and the back key the
// same answer.
Widget Closer(Sheet& sheet) {
  sheet.backAnswer = "Close";
  return Corner(CloseButton(sheet.Answering("Close")));
}

// The value is captured by copy, because callers pass the temporary string that Sheet::Field
// returns, which may be gone by the time the callback runs.
Widget FilledLabel(LocIDs id, const std::string& value) {
  return Label(id, Type::Body).Then([value](SceneObject& label) {
    label.Get<UILocLabelBase>()->SetSubstituteStrings({value}, /*refresh=*/false);
  });
}

// Shared by Line and Table, so that the computed height of a table fits its lines.
constexpr float kLineHeight = 96;

// As tall as its lines, up to a height beyond which it scrolls.
Widget Table(Widgets lines) {
  // Each line takes 96 and a gap of 10. The 38 is the margins, twice 8 and twice 16, less the gap
  // that the last line does not need. Three lines give 356, ten give 1098, and eleven would give
  // 1204 and are held to 1100.
  const float height = std::min(38 + (kLineHeight + 10) * static_cast<float>(lines.size()), 1100.f);
  return Well(theme::kSand, {ScrollList(Column(std::move(lines)).Gap(10).Pad(16)).Fill(Edges::All(8))}).Height(height);
}

Widget Line(Widgets cells) {
  return Row(std::move(cells)).On(Plate(theme::kPaper, 26)).Pad({20, 0, 32, 0}).Height(kLineHeight);
}

Widget Place(const std::string& place) {
  constexpr std::array kMedals{theme::kCoin, theme::kMuted, theme::kLegendary};
  // Places count from 1, the medals from 0: "1" gives index 0, and "4" gives 3, past the last
  // medal, so the disc is plain. Text that is no number gives -1, which turns into a huge unsigned
  // index and also ends up plain.
  const auto index = static_cast<std::size_t>(ParseInt(place).value_or(0) - 1);
  return Disc(index < kMedals.size() ? kMedals[index] : theme::kSky, 76,
              {Value(place, Type::Small).Fill({6, 0, 6, 6})});
}

}  // namespace

// Leaves backAnswer empty, so the back key does nothing and one of the two buttons has to be
// chosen.
void BuildConsentSheet(Sheet& sheet) {
  Mount(sheet,
        {Dimmer(),
         Dialog(Label(LocIDs::Consent_Title, Type::Heading),
                {
                    Icon("icons/shield", 200).Loop(Idle::Bob),
                    Label(LocIDs::Consent_Body, Type::Body),
                    Label(LocIDs::Consent_Note, Type::Caption),
                    Row({
                        TextButton("Refuse", LocIDs::Confirm_NoThanks, sheet.Answering("Refuse")).Grow(),
                        TextButton("Accept", LocIDs::Consent_Accept, sheet.Answering("Accept"), theme::kGo).Grow(),
                    }),
                })});
}

void BuildShareSheet(Sheet& sheet) {
  const Widget file = Column({Value(sheet.Field("file"), Type::Caption)}).On(Well()).Pad(28);
  Mount(sheet,
        {Dimmer(), Dialog(Label(LocIDs::Sheet_Share_Title, Type::Heading),
                          {Icon("icons/share", 180), FilledLabel(LocIDs::Generic_Replacement, sheet.Field("text")),
                           Label(LocIDs::Sheet_Share_Saved, Type::Caption), file, Closer(sheet)})});
}

void BuildLeaderboardSheet(Sheet& sheet) {
  Widgets lines;
  for (const auto& row : sheet.Request().rows) {
    // The cells are place, name and score. An empty name marks the player's own row, which gets a
    // label of its own.
    const LocIDs name = row.at(1).empty() ? LocIDs::Pvp_You : LocIDs::Sheet_Leaderboard_Player;
    lines.push_back(Line({Place(row.at(0)), FilledLabel(name, row.at(1)).Align(anchor::kLeft).Grow(),
                          Amount("icons/trophy", Value(row.at(2), Type::Lead))}));
  }
  // With no rows to show, a filled "unavailable" field tells a board that could not be had from
  // one that is merely empty.
  const LocIDs whyEmpty =
      sheet.Field("unavailable").empty() ? LocIDs::Sheet_Leaderboard_Empty : LocIDs::Pvp_Unavailable;
  const Widget content = lines.empty() ? EmptyState("icons/trophy", whyEmpty, Type::Body) : Table(std::move(lines));
  Mount(sheet, {Dimmer(), Dialog(Label(LocIDs::Sheet_Leaderboard_Title, Type::Heading), {content, Closer(sheet)})});
}

void BuildAdDebuggerSheet(Sheet& sheet) {
  Widgets lines;
  for (const auto& row : sheet.Request().rows) {
    // Two cells to a row: the first takes the spare width and pushes the second to the right.
    lines.push_back(Line({Value(row.at(0), Type::Body).Align(anchor::kLeft).Grow(), Value(row.at(1), Type::Lead)}));
  }
  Mount(sheet, {Dimmer(), Dialog(Label(LocIDs::Ad_Label, Type::Heading), {Table(std::move(lines)), Closer(sheet)})});
}

}  // namespace game

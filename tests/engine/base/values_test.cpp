// Dates, numbers, curves and data files at their edges.
#include <gmock/gmock.h>

#include <climits>

#include <fstream>

#include "engine/base/assets.h"
#include "engine/base/clock.h"
#include "engine/base/data.h"
#include "engine/base/json_text.h"
#include "engine/base/numbers.h"
#include "engine/base/run_state.h"
#include "engine/base/temp_folder.h"

namespace engine {
namespace {

// The order of the members matters: EnumArray values further down are listed in it, from Spring to
// Winter.
NAMED_ENUM(Season, Spring, Summer, Autumn, Winter)

TEST(Dates, RoundTripAndRefuseWhatDoesNotExist) {
  // The middle text is the earliest moment the calendar holds, and the last needs the leap day of
  // 2028.
  for (const char* text : {"2030-01-31 13:05:00", "0001-01-01 00:00:00", "2028-02-29 23:59:59"}) {
    EXPECT_EQ(FormatDateTime(ParseDateTime(text).value()), text);
  }
  // Hour 24 is refused rather than carried into the next day, and a single character after a
  // complete time is enough to refuse it.
  for (const char* text : {"", "2030-02-30 00:00:00", "2030-01-31 24:00:00", "2030-01-31", "2030-01-31 13:05:00x"}) {
    EXPECT_FALSE(ParseDateTime(text)) << text;
  }
}

TEST(Dates, AWaitIsCappedAtItsLengthFromNow) {
  using namespace std::chrono_literals;
  const DateTime now = *MakeDateTime(2030, 1, 15, 12);
  // A virtual clock stands at the chosen moment, so the expected ends can be compared exactly.
  Clock::SetVirtual(now);
  const struct {
    DateTime end;
    DateTime capped;
  } cases[] = {
      {now + 120h, now + 24h}, {now + 24h + 1s, now + 24h}, {now + 24h, now + 24h},
      {now + 1h, now + 1h},    {now - 1h, now - 1h},        {kMinDateTime, kMinDateTime},
  };
  for (const auto& [end, capped] : cases) {
    DateTime moved = end;
    // CapWait changes its argument in place and returns whether it did. An end exactly 24h away is
    // left alone, one second more is pulled back to 24h, and ends already past stay as they are,
    // even the earliest date.
    EXPECT_EQ(Clock::CapWait(moved, 24h), end != capped) << FormatDateTime(end);
    EXPECT_EQ(moved, capped) << FormatDateTime(end);
  }
  // These tests have no fixture to clean up after them, so the virtual clock must be dropped here
  // before another test runs.
  EndRun();
}

TEST(Numbers, SaturateAndParseWholeTextsOnly) {
  EXPECT_EQ(ToInt(1e30), INT_MAX);
  EXPECT_EQ(ToInt(std::nan("")), 0);
  EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
  // A half goes to the even neighbour, so 2.5 gives 2 and not 3.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(ParseInt(" +12 "), 12);
  // The fourth text is a proper number but too large for an int; it is refused, not saturated as
  // ToInt would do.
  for (const char* text : {"", "1.5", "12a", "99999999999", "+-1"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Curves, ClampAtTheirEndsAndNeverOvershootAKey) {
  // The two middle keys are equal, so a curve with careless tangents would bulge above 1 between
  // them, coming off the steep rise before 0.1.
  const Curve curve{{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0.5f}};
  EXPECT_EQ(curve.Evaluate(-5), 0);
  EXPECT_EQ(curve.Evaluate(5), 0.5f);
  // The extra 0.0001 allows for float rounding only.
  for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 1.0001f);
  EXPECT_FLOAT_EQ(Curve::Linear().Evaluate(0.3f), 0.3f);
}

TEST(DataFiles, ABadValueNamesItsFileKeyAndReason) {
  const Data data = Data::Parse(R"({"toys": [{"speed": "fast"}]} // comments are fine)", "toys.json");
  // The reason is preceded by the full path to the value, including its index in the list.
  EXPECT_THAT([&] { data["toys"].Items()[0].Get<float>("speed"); },
              testing::ThrowsMessage<AssetError>("toys.json: /toys/0/speed: expected a number"));
}

TEST(DataFiles, NestingPastTheBoundIsRefusedBeforeAnythingRecursesOverIt) {
  // The outer object is itself one level, hence depth - 1 lists inside it.
  const auto nested = [](int depth, std::string_view inside) {
    return R"({"x": )" + std::string(depth - 1, '[') + std::string(inside) + std::string(depth - 1, ']') + "}";
  };
  // At the bound it reads; past it, even at a depth that would exhaust any stack, the file is refused by name.
  EXPECT_NO_THROW(Data::Parse(nested(kDeepestJsonNesting, "1"), "deep.json"));
  for (const int depth : {kDeepestJsonNesting + 1, 100'000}) {
    EXPECT_THAT([&] { Data::Parse(nested(depth, "1"), "deep.json"); },
                testing::ThrowsMessage<AssetError>(testing::StartsWith("deep.json: lists and objects nest deeper")));
    // ParseJson reports the same refusal by returning nothing instead of throwing.
    EXPECT_FALSE(ParseJson(nested(depth, "1")));
  }
  // Brackets in texts and comments are not nesting, and an escaped quote does not end a text.
  const std::string flat = R"({"a": "[[[[\\\"[[[", /* [[[[ */ "b": 1} // {{{{)";
  EXPECT_EQ(JsonNesting(flat), 1);
  // Counting stops as soon as the bound is passed, so 200 brackets give the bound plus one. The
  // closing backslash has no character after it, and the scan must not step beyond the end.
  EXPECT_EQ(JsonNesting(std::string(200, '[') + "\\"), kDeepestJsonNesting + 1);
}

TEST(DataFiles, AKeyThatNothingReadsNamesItsFileKeyAndTheNearestKnownKeys) {
  using Reading = void (*)(const Data&);
  struct Case {
    const char* text;
    Reading read;
    const char* failure;  // none when every key is read
  };
  // Asking with Has is enough to make a key known, whether or not the file contains it. Five keys
  // are asked for, but the failure lists only the nearest three.
  const Reading charge = [](const Data& perk) {
    for (const char* key : {"chargeRunSpeed", "chargeupLength", "chargeDelayMin", "runningLength", "rushFx"}) {
      perk.Has(key);
    }
  };
  const Case cases[] = {
      {R"({"chargeRunSpeeed": 9})", charge,
       R"(perk.json: /chargeRunSpeeed: unknown key; the nearest known: "chargeRunSpeed", "chargeupLength", )"
       R"("chargeDelayMin")"},
      {R"({"toys": [{"name": "Ann"}, {"name": "Bo", "nmae": "Bo"}]})",
       [](const Data& file) {
         // Each toy keeps its own record of the keys asked for, so the stray is found at index 1.
         for (const Data& toy : file["toys"].Items()) toy.Get<std::string>("name");
       },
       R"(perk.json: /toys/1/nmae: unknown key; the nearest known: "name")"},
      {R"({"price": 5, "sale": {"price": 4}})", [](const Data& file) { file.Get<int>("price"), file["sale"]; },
       "perk.json: /sale/price: unknown key; this object takes no keys"},
      // An optional key that is absent, a listed map and comments are all fine.
      {R"({"odds": {"a": 1, "b": [2, 3]}} // for people)",
       [](const Data& file) { file.Has("missing"), file["odds"].Members(); }, nullptr},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    // ReadInto looks for unread keys after the callback returns; until then it cannot know which
    // keys the reader takes.
    const auto reading = [&] { Data::ReadInto(test.text, "perk.json", test.read); };
    if (test.failure) {
      EXPECT_THAT(reading, testing::ThrowsMessage<AssetError>(test.failure));
    } else {
      EXPECT_NO_THROW(reading());
    }
  }
}

TEST(DataFiles, AMisspeltNameOrMissingKeyNamesWhatIsNearestToIt) {
  using Reading = void (*)(const Data&);
  // The order of these calls matters. The read stops at stampRadius, when stampRadiuses has been
  // asked for and stampDelay has not, which is what the last two cases rely on.
  const Reading perk = [](const Data& file) {
    file.Get<int>("damage");
    file.Get("stampRadiuses", 0);
    file.Get<float>("stampRadius");
    file.Get<int>("stampDelay");
  };
  const Reading season = [](const Data& file) { file.Get<Season>("season"); };
  // In the second case both strays resemble stampRadius, but stampRadus lacks one letter while
  // stampRaduis has two exchanged, so the former is nearer.
  const struct {
    const char* text;
    Reading read;
    const char* failure;
  } cases[] = {
      {R"({"season": "Sumer"})", season,
       R"(perk.json: /season: unknown name "Sumer"; the nearest known: "Summer", "Winter", "Spring")"},
      {R"({"damage": 1, "stampRaduis": 2, "stampRadus": 2, "stampDelay": 3})", perk,
       R"(perk.json: /: "stampRadius" is missing; the nearest key that nothing asked for: "stampRadus")"},
      // A key already asked for, one still to be read, and one far from the missing key are no strays.
      {R"({"damage": 1, "stampRadiuses": 2, "stampDelay": 3})", perk, R"(perk.json: /: "stampRadius" is missing)"},
      {R"({"damage": 1, "stamp": 2, "stampDelay": 3})", perk, R"(perk.json: /: "stampRadius" is missing)"},
  };
  for (const auto& [text, read, failure] : cases) {
    SCOPED_TRACE(text);
    EXPECT_THAT([&] { Data::ReadInto(text, "perk.json", read); }, testing::ThrowsMessage<AssetError>(failure));
  }
}

// As the units each read their part of the shared defaults.
TEST(DataFiles, AFileReadInPartsRefusesWhatNoPartAskedForOnceEveryRecordIsRead) {
  TempFolder root;
  std::filesystem::create_directory(root.Path() / "units");
  // The stream is a temporary, so the file is flushed and closed by the end of the statement,
  // before anything reads it.
  std::ofstream(root.Path() / "units/defaults.json") << R"({"speed": 1, "sped": 2})";
  std::ofstream(root.Path() / "units/Fox.json") << R"({"fast": true})";
  Assets::SetRootForRun(root.Path());
  // The first reader loads the defaults without asking for a key, and the unit's reader later asks
  // for speed. Checking the defaults straight after loading would wrongly refuse speed too;
  // checking at the end leaves only sped.
  const RecordKind kinds[] = {
      {"units/defaults.json", [](std::string_view path) { Assets::ReadDataOnce(path); }},
      {"units/",
       [](std::string_view path) {
         Assets::ReadInto(path, [](const Data& unit) {
           unit.Get<bool>("fast");
           // The keys asked for here count towards the shared copy of the defaults.
           Assets::ReadDataOnce("units/defaults.json").Get<int>("speed");
         });
       }},
  };
  EXPECT_THAT(
      [&] { Assets::CheckRecords(kinds); },
      testing::ThrowsMessage<AssetError>(R"(assets/units/defaults.json: /sped: unknown key; the nearest known: )"
                                         R"("speed")"));
  EndRun();
}

// Which reader takes a file goes by its folder and type, or by its whole path; whatever stops a read names the file.
TEST(DataFiles, TheCheckReadsEveryFileAndNamesTheOneThatStopsIt) {
  // Static, so that the lambdas can name it without a capture; it therefore outlives each case and
  // must be cleared.
  static std::vector<std::string> read;
  // A path ending in a slash stands for a folder, where .json is the type unless another is given.
  // The whole path of broken.svg is listed beside the art folder, and its own reader is the one
  // that runs.
  const RecordKind kinds[] = {
      {"units/fox.tsv", [](std::string_view path) { read.emplace_back(path); }},
      {"units/", [](std::string_view path) { read.emplace_back(path); }},
      // A reader's slip, as a record that the code did not expect may cause.
      {"art/broken.svg", [](std::string_view) { (void)std::vector<int>{}.at(2); }},
      {"art/", [](std::string_view path) { read.emplace_back(path); }, ".svg"},
  };
  struct Case {
    const char* path;
    const char* failure;  // none when the file is read
  };
  const Case cases[] = {
      {"units/Fox.json", nullptr},
      {"units/fox.tsv", nullptr},
      {"art/coin.svg", nullptr},
      {"units/Fox.jsonc", R"(assets/units/Fox.jsonc: no reader takes this file; the nearest known: "units/*.json")"},
      {"units/fox.tsv.old",
       R"(assets/units/fox.tsv.old: no reader takes this file; the nearest known: "units/fox.tsv")"},
      {"art/coin.json",
       R"(assets/art/coin.json: no reader takes this file; the nearest known: "art/broken.svg", "art/*.svg")"},
      {"about.txt", "assets/about.txt: no reader takes this file"},
      {"art/broken.svg", "assets/art/broken.svg: "},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.path);
    TempFolder root;
    std::filesystem::create_directories((root.Path() / test.path).parent_path());
    std::ofstream(root.Path() / test.path) << "";
    Assets::SetRootForRun(root.Path());
    read.clear();
    if (test.failure) {
      // The text after the file name may come from the standard library's own exception, which
      // differs between implementations, so only the start is compared.
      EXPECT_THAT([&] { Assets::CheckRecords(kinds); },
                  testing::ThrowsMessage<AssetError>(testing::StartsWith(test.failure)));
    } else {
      Assets::CheckRecords(kinds);
      EXPECT_EQ(read, std::vector<std::string>{test.path});
    }
    // Each case sets its own root, so the run is ended before the temporary folder is removed.
    EndRun();
  }
}

TEST(DataFiles, ATableKeyedByAnEnumerationNamesEachMemberUnlessItOnlyOverridesSome) {
  using Days = EnumArray<Season, int>;
  // The starting values are all different from zero, so a member that was reset instead of kept
  // would show.
  const Days before{1, 2, 3, 4};
  struct Case {
    const char* text;
    bool some;
    Days after;
    const char* failure;
  };
  constexpr const char* kMisspelt =
      R"(days.json: /days/Sumer: unknown key; the nearest known: "Summer", "Winter", "Spring")";
  // The first text is out of order on purpose: values go by name, not by place. In the third,
  // Sumer is both a stray and the cause of Summer being absent, and the stray is what gets
  // reported. The empty arrays beside failures are never compared.
  const Case cases[] = {
      {R"({"Winter": 40, "Spring": 10, "Summer": 20, "Autumn": 30})", false, {10, 20, 30, 40}, nullptr},
      {R"({"Spring": 10, "Summer": 20, "Autumn": 30})", false, {}, R"(days.json: /days: "Winter" is missing)"},
      {R"({"Spring": 10, "Sumer": 20, "Autumn": 30, "Winter": 40})", false, {}, kMisspelt},
      {R"({"Summer": 20})", true, {1, 20, 3, 4}, nullptr},
      {R"({"Sumer": 20})", true, {}, kMisspelt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    const Data days = Data::Parse(fmt::format(R"({{"days": {}}})", test.text), "days.json")["days"];
    Days read = before;
    // Wrapping the array in SomeMembersOf is what permits absent members; those keep their old
    // value, so only Summer changes to 20.
    const auto reading = [&] { test.some ? Read(days, SomeMembersOf{read}) : Read(days, read); };
    if (test.failure) {
      EXPECT_THAT(reading, testing::ThrowsMessage<AssetError>(test.failure));
    } else {
      reading();
      EXPECT_EQ(read, test.after);
    }
  }
}

}  // namespace
}  // namespace engine

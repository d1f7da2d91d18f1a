// Voices, category gains, where a sound says its category is given, and what the mix of the real sounds measures.
#include "engine/audio/mixer.h"

#include <fstream>

#include "engine/audio/sound_recipe.h"
#include "engine/base/assets.h"
#include "engine/base/run_state.h"
#include "engine/base/temp_folder.h"
#include "support/world_test.h"

namespace engine {
namespace {

// Plays sounds through Audio in a simulated world and checks which voices remain, how category
// gains combine, and how loud the result is. Measure joins the two halves: Audio decides which
// voices exist, and after every frame these are handed to a Mixer that renders one frame's worth
// of samples. The recipes and samples come from the game's own assets, except in the category
// test, which writes a small asset folder for itself.
struct Sound : test::WorldTest {
  struct Loudness {
    float peak = 0;
    double rms = 0;
  };

  // Each figure plays each id about once a second.
  Loudness Measure(const std::vector<std::string>& ids, int figures) {
    Mixer mixer;
    for (const auto& id : ids) mixer.Load(Sounds().at(id), Synthesise(Sounds().at(id)));
    constexpr int kFrames = 600;
    std::vector<float> block(kSampleRate / 60);
    Loudness loudness;
    for (int frame = 0; frame < kFrames; ++frame) {
      for (int figure = 0; figure < figures; ++figure) {
        // Spreads the figures over the 60 frames of a second. Figure 0 plays on frame 0, figure 1
        // on frame 54 (54 + 6 = 60) and figure 10 on frame 59 (59 + 60 + 1 = 120), so tens of
        // figures don't all land on the same ten frames.
        if ((frame + figure * 6 + figure / 10) % 60 != 0) continue;
        for (const auto& id : ids) Audio::Play(id);
      }
      RunFrames();
      // Has to follow the frame and precede the rendering, since the mixer knows of new and ended
      // voices only through this call.
      mixer.SetVoices(Audio::Voices());
      mixer.Render(block);
      for (const float value : block) {
        loudness.peak = std::max(loudness.peak, std::abs(value));
        loudness.rms += value * value;
      }
    }
    // Until here rms holds the sum of squares over all 600 blocks.
    loudness.rms = std::sqrt(loudness.rms / kFrames / std::ssize(block));
    return loudness;
  }
};

// A game refuses a category that it does not know where it is given: by the sound, by the one it is like, or by its
// file.
TEST(SoundRecipes, EachSaysWhereItsCategoryIsGiven) {
  TempFolder root;
  std::filesystem::create_directories(root.Path() / "sounds");
  std::ofstream(root.Path() / "sounds/instruments.json") << R"({"tin": {}})";
  std::ofstream(root.Path() / "sounds/a.json") << R"({"category": "UI", "sounds": {
    "Plain": {"parts": [{"play": "tin", "notes": "C4"}]},
    "Own": {"category": "SFX", "parts": [{"play": "tin", "notes": "C4"}]},
    "Like": {"like": "Own"}, "LikePlain": {"like": "Plain"}}})";
  // The streams above are temporaries that close at the end of their statements, so the files are
  // complete before Sounds() reads them.
  Assets::SetRootForRun(root.Path());
  // LikePlain follows Plain, which has no category of its own, and so ends at the file's; Like
  // stops at the one that Own gives.
  const std::pair<std::string_view, std::string_view> said[] = {
      {"Plain", "assets/sounds/a.json: /category"},
      {"Own", "assets/sounds/a.json: /sounds/Own/category"},
      {"Like", "assets/sounds/a.json: /sounds/Own/category"},
      {"LikePlain", "assets/sounds/a.json: /category"},
  };
  for (const auto& [id, where] : said) EXPECT_EQ(Sounds().find(id)->second.categoryWhere, where) << id;
  EndRun();
}

TEST_F(Sound, OneTrackPlaysAtATimeAndEffectsEndByThemselves) {
  for (const char* id : {"MUSIC_MainMenu", "MUSIC_Battle", "MUSIC_CardEpic", "NoSuchSound"}) Audio::Play(id);
  EXPECT_FALSE(Audio::IsPlaying("MUSIC_MainMenu"));
  EXPECT_TRUE(Audio::IsPlaying("MUSIC_CardEpic"));
  // Long enough for MUSIC_CardEpic to run out, after which MUSIC_Battle, asked for before it, is
  // heard again.
  RunSeconds(60);
  EXPECT_FALSE(Audio::IsPlaying("MUSIC_CardEpic"));
  EXPECT_TRUE(Audio::IsPlaying("MUSIC_Battle"));
  EXPECT_TRUE(Logged("NoSuchSound"));
}

TEST_F(Sound, VolumeSnapshotAndMuteAreIndependent) {
  Audio::SetCategoryVolume("SFX", 0.5f);
  Audio::TransitionTo({{{"SFX", 0.f}}}, 1);
  RunSeconds(0.5);
  // Halfway through the one-second fade the snapshot stands at 0.5, and the category volume of 0.5
  // multiplies it to 0.25. The tolerance allows for time moving in whole frames.
  EXPECT_NEAR(Audio::EffectiveGain("SFX"), 0.25f, 0.01f);
  Audio::TransitionTo({}, 0);
  Audio::SetCategoryMuted("SFX", true);
  EXPECT_EQ(Audio::EffectiveGain("SFX"), 0);
  Audio::SetCategoryMuted("SFX", false);
  EXPECT_EQ(Audio::EffectiveGain("SFX"), 0.5f);
}

TEST_F(Sound, EverySoundIsAudibleAndEndsOrLoopsWithoutAClick) {
  for (const auto& [id, recipe] : Sounds()) {
    const Samples samples = Synthesise(recipe);
    int steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_GT(std::ranges::max(samples), 500) << id;
    // A loop may end at any level, provided the jump back to its first sample is no steeper than
    // the steepest step within it. A sound that ends must finish within 50 of silence.
    EXPECT_LE(std::abs(samples.back() - (recipe.loop ? samples.front() : 0)), recipe.loop ? steepest : 50) << id;
  }
}

TEST_F(Sound, NothingClipsAndAHundredFiguresAreNoLouderThanTen) {
  const std::vector<std::string> fight{"SFX_Melee", "SFX_Ranged", "SFX_Death", "SFX_EnemyDeath2", "Perk_MrPunchy"};
  const Loudness ten = Measure(fight, 10), hundred = Measure(fight, 100);
  RecordProperty("decibelsLouder", fmt::format("{:.2f}", 20 * std::log10(hundred.rms / ten.rms)));
  EXPECT_LT(hundred.rms, ten.rms * 1.12);  // One decibel, the least that an ear can tell.

  std::vector<std::string> everything;
  for (const auto& [id, recipe] : Sounds()) {
    if (!recipe.loop) everything.push_back(id);
  }
  // With one figure, every sound that does not loop starts on the same frame, which is the hardest
  // case for the ceiling. The small margin is for float rounding.
  EXPECT_LE(Measure(everything, 1).peak, Mixer::kCeiling + 1e-4f);
}

TEST_F(Sound, OneShorterThanASlowFrameStillReachesTheMixer) {
  // The check below means something only while the sound is shorter than the frame that has to
  // keep its voice.
  ASSERT_LT(Sounds().at("UI_Tick").length, 0.1f);
  Audio::Play("UI_Tick");
  world.RunFrame(0.1);
  EXPECT_EQ(Audio::Voices().size(), 1u);
}

}  // namespace
}  // namespace engine

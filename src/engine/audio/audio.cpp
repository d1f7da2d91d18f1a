// Keeps track of voices and category gains.
#include "engine/audio/audio.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/audio/sound_recipe.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/system.h"

namespace engine {
namespace {

// Keeps the playing voices and the category gains in one Mix, which the Audio calls reach through
// TheMix. Calls start voices and set gains or fade goals; once a frame AfterLateUpdate moves the
// faders, counts how far each voice has played and drops those that are over. Audio::Voices turns
// this state into a list of final gains and rates for a mixer, so no samples are handled here.
constexpr float kMusicChangeFade = 0.4f;
// The same sound twice within this time would only be heard as one louder one.
constexpr float kShortestRepeat = 0.06f;

// A gain on its way to a goal.
struct Fader {
  float value = 1, goal = 1, rate = 0;

  // The rate comes from the distance left, so a glide from 1 to 0 in 0.4 s moves at 2.5 a second,
  // and one turned round halfway starts from where it is. With no time given the value jumps here,
  // without waiting for Advance.
  void GlideTo(float newGoal, float seconds) {
    goal = newGoal;
    if (seconds <= 0) value = goal;
    rate = seconds > 0 ? std::abs(goal - value) / seconds : 0;
  }
  void Advance(float seconds) { value = MoveTowards(value, goal, rate * seconds); }
};

struct Category {
  float volume = 1;
  bool muted = false;
  Fader snapshot, pause;

  float Gain() const { return muted ? 0 : volume * snapshot.value * pause.value; }
  // Voices play on while a pause is still fading out. A resume ends the halt at once, since it
  // moves the goal off 0 before the value has risen.
  bool Halted() const { return pause.goal == 0 && pause.value == 0; }
};

struct Voice {
  // Views the key in the sound library, not the string that Play was given, which may be gone
  // before the voice is.
  std::string_view id;
  const SoundRecipe* recipe = nullptr;
  std::uint64_t serial = 0;
  float rate = 1;
  // Counted in the recipe's seconds: at rate 2 a sound of 1 s is over after 0.5 s on the clock.
  float played = 0;
  Fader fade;
  // The frame that starts a voice lies before it, and does not count as played.
  bool begun = false;

  bool Stopping() const { return fade.goal == 0; }
  // The exact test for 0 relies on a fader landing on its goal. A loop ends only by its fade.
  bool Over() const { return fade.value == 0 || (!recipe->loop && played >= recipe->length); }
};

class Mix : public System {
 public:
  std::vector<Voice> voices;
  std::map<std::string, Category, std::less<>> categories;
  std::set<std::string, std::less<>> unknownIds;
  Event<std::string_view> onPlay;
  std::uint64_t voicesStarted = 0;
  Generator pitches;

  Mix() : System(Order::Audio) {}

  // Adds a category at first mention, so a volume or pause can be set before any of its sounds
  // play. References stay valid as the map grows.
  Category& CategoryNamed(std::string_view name) {
    const auto found = categories.find(name);
    return found != categories.end() ? found->second : categories[std::string(name)];
  }

  template <class Test>
  void StopWhere(Test test, float fadeSeconds) {
    for (Voice& voice : voices) {
      if (test(voice)) voice.fade.GlideTo(0, fadeSeconds);
    }
  }

  // Categories move first, so Halted answers for this frame. Voice fades move even in a halted
  // category, so a stopped voice there still goes away.
  void AfterLateUpdate() override {
    const float seconds = Time::UnscaledDelta();
    for (auto& [name, category] : categories) {
      category.snapshot.Advance(seconds);
      category.pause.Advance(seconds);
    }
    for (Voice& voice : voices) {
      voice.fade.Advance(seconds);
      const bool begun = std::exchange(voice.begun, true);
      if (begun && !CategoryNamed(voice.recipe->category).Halted()) voice.played += seconds * voice.rate;
    }
    std::erase_if(voices, std::mem_fn(&Voice::Over));
  }
};

Mix& TheMix() { return RunState<Mix>(); }

}  // namespace

void Audio::Play(std::string_view id) {
  Mix& mix = TheMix();
  // Raised before the lookup and the checks below, so listeners also hear of plays that start no
  // voice.
  mix.onPlay.Raise(id);
  const auto found = Sounds().find(id);
  if (found == Sounds().end()) {
    if (mix.unknownIds.emplace(id).second) Log::Warning("[Audio] There is no sound \"{}\"", id);
    return;
  }
  const SoundRecipe& recipe = found->second;
  // A loop that is already playing absorbs further plays, so asking again does not restart it. A
  // voice that is fading out covers nothing, and a new one may start beside it.
  const auto coversIt = [&](const Voice& voice) {
    return voice.recipe == &recipe && !voice.Stopping() && (recipe.loop || voice.played < kShortestRepeat);
  };
  if (std::ranges::any_of(mix.voices, coversIt)) return;
  // Must come before the new voice is added, or that would fade out too.
  if (recipe.music) mix.StopWhere([](const Voice& voice) { return voice.recipe->music; }, kMusicChangeFade);
  // New voices go to the back, so the first match is the oldest. Fading voices count as well.
  // Recipes are checked for a positive maxVoices, so there is a match to erase.
  if (std::ranges::count(mix.voices, &recipe, &Voice::recipe) >= recipe.maxVoices) {
    mix.voices.erase(std::ranges::find(mix.voices, &recipe, &Voice::recipe));
  }
  const float semitones = mix.pitches.Range(-recipe.pitchVariation, recipe.pitchVariation);
  // The values follow the order of Voice's fields. Twelve semitones up give rate 2, none gives 1.
  mix.voices.push_back({found->first, &recipe, ++mix.voicesStarted, std::exp2(semitones / 12)});
}

std::vector<AudibleVoice> Audio::Voices() {
  Mix& mix = TheMix();
  std::vector<AudibleVoice> audible;
  for (const Voice& voice : mix.voices) {
    const Category& category = mix.CategoryNamed(voice.recipe->category);
    // Voices of one sound share its loudness, so a crowd is busier than a few but not louder.
    const auto crowd = static_cast<float>(std::ranges::count(mix.voices, voice.recipe, &Voice::recipe));
    // Four voices of one sound each get half the gain. The crowd includes the voice itself, so it
    // is at least 1. The recipe's volume is left out because Synthesise has already put it into
    // the samples.
    audible.push_back({voice.serial, voice.recipe, category.Gain() * voice.fade.value / std::sqrt(crowd), voice.rate,
                       category.Halted()});
  }
  return audible;
}

void Audio::Stop(std::string_view id, float fadeSeconds) {
  TheMix().StopWhere([id](const Voice& voice) { return voice.id == id; }, fadeSeconds);
}

bool Audio::IsPlaying(std::string_view id) {
  return std::ranges::any_of(TheMix().voices, [id](const Voice& voice) { return voice.id == id && !voice.Stopping(); });
}

float Audio::CategoryVolume(std::string_view category) { return TheMix().CategoryNamed(category).volume; }

void Audio::SetCategoryVolume(std::string_view category, float volume) {
  TheMix().CategoryNamed(category).volume = Clamp01(volume);
}

void Audio::SetCategoryMuted(std::string_view category, bool muted) { TheMix().CategoryNamed(category).muted = muted; }

void Audio::StopCategory(std::string_view category, float fadeSeconds) {
  TheMix().StopWhere([category](const Voice& voice) { return voice.recipe->category == category; }, fadeSeconds);
}

void Audio::PauseCategory(std::string_view category, float fadeSeconds) {
  TheMix().CategoryNamed(category).pause.GlideTo(0, fadeSeconds);
}

void Audio::ResumeCategory(std::string_view category, float fadeSeconds) {
  TheMix().CategoryNamed(category).pause.GlideTo(1, fadeSeconds);
}

// Snapshots replace each other: after one with only "music" at 0.3, the next glides "music" back
// to 1 unless it names it too.
void Audio::TransitionTo(const AudioSnapshot& snapshot, float seconds) {
  Mix& mix = TheMix();
  for (const auto& [name, gain] : snapshot.gains) mix.CategoryNamed(name).snapshot.GlideTo(gain, seconds);
  for (auto& [name, category] : mix.categories) {
    if (!snapshot.gains.contains(name)) category.snapshot.GlideTo(1, seconds);
  }
}

float Audio::EffectiveGain(std::string_view category) { return TheMix().CategoryNamed(category).Gain(); }

Event<std::string_view>& Audio::OnPlay() { return TheMix().onPlay; }

}  // namespace engine

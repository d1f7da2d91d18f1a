// Reads the instruments and the sound recipes.
#include "engine/audio/sound_recipe.h"

#include "engine/base/assets.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

// Builds the sound library from the JSON files under assets/sounds/. LoadedSounds reads the
// instruments first, then each sound: ReadRecipe merges the settings of the file, the model and
// the sound itself, and ReadPart turns words of notation into notes through ReadSteps and
// ReadPitch. Notes are laid out in beats and converted to seconds at the end. They point at the
// instruments, so both live in the same object.
constexpr std::string_view kInstrumentsFile = "sounds/instruments.json";

Instrument ReadInstrument(const Data& data) {
  Instrument instrument;
  for (const Vec3& partial : data.Get<std::vector<Vec3>>("partials", {})) {
    instrument.partials.push_back({partial.x, partial.y, partial.z});
  }
  data.Optional("noise", instrument.noise);
  data.Optional("resonance", instrument.resonance);
  data.Optional("attack", instrument.attack);
  data.Optional("decay", instrument.decay);
  data.Optional("release", instrument.release);
  data.Optional("vibrato", instrument.vibrato);
  data.Optional("tremolo", instrument.tremolo);
  data.Optional("bend", instrument.bend);
  // The synthesiser divides by each of these. Decay may be 0, which means that the note holds.
  data.Check(instrument.attack > 0 && instrument.release > 0 && instrument.resonance > 0 && instrument.bend.y > 0,
             "attack, release, resonance and the bend's time must be positive");
  return instrument;
}

// "C4", "F#5" or "Bb2".
float ReadPitch(const Data& source, std::string_view name) {
  // The place in this string is the number of semitones above C: E is 4, F is 5, B is 11.
  const auto letter = std::string_view("C D EF G A B").find(name.substr(0, 1));
  const int accidental = name.size() == 3 ? (name[1] == '#') - (name[1] == 'b') : 0;
  // A name of three characters needs "#" or "b" in the middle; anything else leaves no octave and
  // is refused below. The octave is a single digit.
  const auto octave = name.size() == 2 || accidental != 0 ? ParseInt(name.substr(name.size() - 1)) : std::nullopt;
  if (letter == name.npos || !octave) source.Fail(fmt::format("\"{}\" is not a note", name));
  // "A4" gives 12 * 5 + 9 = 69, "F#5" gives 72 + 5 + 1 = 78 and "Bb2" gives 36 + 11 - 1 = 46.
  return static_cast<float>(12 * (*octave + 1) + static_cast<int>(letter) + accidental);
}

// One step a word: a note or a chord of notes joined by "+", "-" to hold the last, "." to rest. "|" is for the eye.
std::vector<std::string> ReadSteps(const Data& notes) {
  std::vector<std::string> steps;
  // A long tune may be a list of lines, which are read as one run of steps.
  for (const Data& line : notes.IsList() ? notes.Items() : std::vector{notes}) {
    for (std::string& word : Split(line.As<std::string>(), ' ')) {
      if (!word.empty() && word != "|") steps.push_back(std::move(word));
    }
  }
  // ReadPart takes its index modulo the number of steps, so there must be one.
  notes.Check(!steps.empty(), "there are no notes");
  return steps;
}

// Notes in the library hold pointers into instruments_, whose map entries do not move. A copy of
// this object would still point into the first one.
class LoadedSounds {
 public:
  SoundLibrary library;

  LoadedSounds() {
    Assets::ReadInto(kInstrumentsFile, [&](const Data& instruments) {
      for (const auto& [name, data] : instruments.Members()) instruments_[name] = ReadInstrument(data);
    });
    for (const std::string& path : Assets::List("sounds")) {
      // Any other file there is no list of sounds, and the start-up check refuses it as a file that no reader takes.
      if (path == kInstrumentsFile || !path.ends_with(".json")) continue;
      Assets::ReadInto(path, [&](const Data& file) {
        for (const auto& [id, data] : file["sounds"].Members()) {
          // Goes before CategoryKey, which looks up the "like" sound without checking that it
          // exists; ReadRecipe has refused a wrong one by then.
          SoundRecipe recipe = ReadRecipe(file, data);
          recipe.categoryWhere = fmt::format("assets/{}: {}", path, CategoryKey(file, data, id));
          data.Check(library.emplace(id, std::move(recipe)).second, "another file has this id too");
        }
      });
    }
  }

 private:
  // Looks only within the same file, and a wrong id fails with the ids that would do.
  static Data Like(const Data& sounds, const Data& own) {
    const auto like = own.Get<std::string>("like");
    if (sounds.Has(like)) return sounds[like];
    std::vector<std::string> ids;
    for (auto& [id, _] : sounds.Members()) ids.push_back(std::move(id));
    const std::vector<std::string_view> known(ids.begin(), ids.end());
    own["like"].FailNotAmong(like, known, "no sound of this file has that id");
  }

  // The last of the places that ReadRecipe takes the category from to give it.
  static std::string CategoryKey(const Data& file, const Data& own, std::string_view id) {
    if (own.Has("category")) return fmt::format("/sounds/{}/category", id);
    if (own.Has("like") && file["sounds"][own.Get<std::string>("like")].Has("category")) {
      return fmt::format("/sounds/{}/category", own.Get<std::string>("like"));
    }
    return "/category";
  }

  // A sound takes what it leaves out from the one that it is "like", and then from its file.
  SoundRecipe ReadRecipe(const Data& file, const Data& own) const {
    // Without "like" the sound is its own model and its settings are simply read twice. Only one
    // step is taken: a "like" in the model is not followed.
    const Data model = own.Has("like") ? Like(file["sounds"], own) : own;
    SoundRecipe recipe;
    // At the default tempo a beat is one second, so "step" and "at" can be read as seconds.
    float tempo = 60, transpose = 0, loopBeats = 0;
    // Later sources overwrite earlier ones: with a volume of 0.3 in the file and 0.6 in the model,
    // a sound that gives none gets 0.6.
    for (const Data& data : {file, model, own}) {
      data.Optional("category", recipe.category);
      data.Optional("volume", recipe.volume);
      data.Optional("pitchVariation", recipe.pitchVariation);
      data.Optional("music", recipe.music);
      data.Optional("maxVoices", recipe.maxVoices);
      data.Optional("tempo", tempo);
      data.Optional("transpose", transpose);
      data.Optional("loop", loopBeats);
    }
    own.Check(!recipe.category.empty(), "\"category\" is missing");
    // Checked after merging, since any of the three may supply the value. The tempo is a divisor
    // below, and Audio::Play needs room for at least one voice.
    own.Check(tempo > 0 && recipe.maxVoices > 0, "the tempo and the number of voices must be positive");
    own.Check(recipe.volume > 0 && recipe.volume <= 1, "the volume must lie between 0 and 1");

    const float beat = 60 / tempo;
    // The notes come from the model alone; a sound with "like" varies the settings.
    for (const Data& part : model["parts"].Items()) ReadPart(part, loopBeats, recipe.notes);
    for (Note& note : recipe.notes) {
      note.start *= beat;
      note.length *= beat;
      note.pitch += transpose;
      // The release is in seconds already and is not scaled. At tempo 120 a note at beat 2, one
      // beat long with a release of 0.05, ends at 1 + 0.5 + 0.05 = 1.55 s. The longest end counts,
      // which need not be the last note's.
      recipe.length = std::max(recipe.length, note.start + note.length + note.instrument->release);
    }
    recipe.loop = loopBeats > 0;
    // Replaces the length found above, as a lap must keep to the beat. Releases that pass its end
    // are wrapped round by Synthesise.
    if (recipe.loop) recipe.length = loopBeats * beat;
    return recipe;
  }

  // In beats. Within a loop a part repeats until the lap is full.
  void ReadPart(const Data& part, float loopBeats, std::vector<Note>& notes) const {
    const auto name = part.Get<std::string>("play");
    const auto instrument = instruments_.find(name);
    if (instrument == instruments_.end()) {
      std::vector<std::string_view> known;
      for (const auto& [each, _] : instruments_) known.push_back(each);
      part["play"].FailNotAmong(name, known, "there is no such instrument");
    }
    const auto steps = ReadSteps(part["notes"]);
    const float step = part.Get("step", 0.1f), at = part.Get("at", 0.f);
    part.Check(step > 0 && at >= 0, "\"step\" must be positive and \"at\" must not be negative");
    // A loop of 8 beats with steps of 0.5 has 16 steps, so a pattern of 4 plays four times and one
    // of 6 is cut off during its third round.
    const std::size_t count = loopBeats > 0 ? RoundToInt(loopBeats / step) : steps.size();

    // Index of the first note of the latest chord. Starting at the end keeps a leading "-" from
    // lengthening notes of the part before.
    std::size_t held = notes.size();
    for (std::size_t i = 0; i < count; ++i) {
      const std::string& word = steps[i % steps.size()];
      if (word == "-") {
        // Lengthens the whole chord and leaves held as it is, so "C4+E4 - -" makes two notes of
        // three steps each.
        for (std::size_t note = held; note < notes.size(); ++note) notes[note].length += step;
        continue;
      }
      // Set before the test for a rest, so that a "-" after "." finds nothing to hold.
      held = notes.size();
      if (word == ".") continue;
      for (const std::string& name : Split(word, '+')) {
        notes.push_back({&instrument->second, at + step * static_cast<float>(i), step, ReadPitch(part["notes"], name),
                         part.Get("slide", 0.f), part.Get("gain", 1.f)});
      }
    }
  }

  std::map<std::string, Instrument> instruments_;
};

}  // namespace

const SoundLibrary& Sounds() { return RunState<LoadedSounds>().library; }

}  // namespace engine

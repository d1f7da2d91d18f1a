// Typed reading of JSON assets.
#include "engine/base/data.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/json_text.h"
#include "engine/base/numbers.h"
#include "engine/base/plain_json.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Only a failure needs a value's path, so it is searched for then instead of being carried along.
std::optional<std::string> PathTo(const Json& from, const Json* target) {
  // Compares addresses, not contents, so of two equal values the right one is found. The root
  // gives an empty path, and a list's items go by their index, as in "/parts/2/size".
  if (&from == target) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& item : from.items()) {
    if (const auto rest = PathTo(item.value(), target)) return '/' + item.key() + *rest;
  }
  return std::nullopt;
}

}  // namespace

// The keys that reads have asked an object for. Those it holds are marked by their place, for a model's reader asks
// each of its many pieces for every key that a piece may have.
struct Data::Asked {
  // May be shorter than the object, or empty when only absent keys were asked for; a place beyond
  // its end counts as not asked.
  std::vector<bool> held;
  std::vector<std::string> absent;
};

// Every Data taken from a text shares this one document, which keeps the plain pointers into
// `root` valid. The records in `asked` go by the values' addresses, so `root` must not change once
// reading has begun.
struct Data::Document {
  Json root;
  std::string source;
  // Node-based, so that a value may keep where its entry stands.
  mutable std::unordered_map<const Json*, Asked> asked;
};

Data Data::Parse(std::string_view text, std::string source) {
  auto document = std::make_shared<Document>();
  document->source = std::move(source);
  std::string why;
  // The full parser reads, or refuses in its own words, whatever the quick one leaves.
  auto root = ParsePlainJson(text, kDeepestJsonNesting);
  if (!root) root = ParseJson<Json>(text, JsonComments::Allowed, &why);
  if (!root) throw AssetError(fmt::format("{}: {}", document->source, why));
  // The tree has to be in its final place before the first Data takes an address in it.
  document->root = std::move(*root);
  return {document, document->root};
}

int Data::GetPositive(std::string_view key) const {
  // Get already fails when the key is missing or its value is not a whole number. The check then
  // runs on the member, so a 0 is reported under its own key and not under the object's.
  const int value = Get<int>(key);
  (*this)[key].Check(value > 0, "must be above 0");
  return value;
}

void Data::Fail(std::string_view reason) const {
  const std::string path = PathTo(document_->root, value_).value_or("");
  throw AssetError(fmt::format("{}: {}: {}", document_->source, path.empty() ? "/" : path, reason));
}

void Data::FailNotAmong(std::string_view name, std::span<const std::string_view> known, std::string_view reason) const {
  Fail(NotAmong(reason, known, name));
}

void Data::FailUnknownKey(std::string_view key, std::span<const std::string_view> known) const {
  // Happens when an object has keys but its reader asked it for none, which leaves no name to
  // suggest.
  if (known.empty()) Fail("unknown key; this object takes no keys");
  FailNotAmong(key, known, "unknown key");
}

std::string Data::Dump() const { return value_->dump(); }

bool Data::IsFlag() const { return value_->is_boolean(); }
bool Data::IsText() const { return value_->is_string(); }
bool Data::IsNumber() const { return value_->is_number(); }
bool Data::IsWholeNumber() const { return value_->is_number_integer(); }
bool Data::IsList() const { return value_->is_array(); }
bool Data::IsObject() const { return value_->is_object(); }

const nlohmann::ordered_json* Data::Find(std::string_view key) const {
  Check(IsObject(), "expected an object");
  const auto& members = value_->get_ref<const Json::object_t&>();
  auto& asked = AskedOf();
  const auto found = std::ranges::find_if(members, [key](const auto& member) { return member.first == key; });
  if (found == members.end()) {
    if (std::ranges::find(asked.absent, key) == asked.absent.end()) {
      // A reader that asks for one key it lacks asks for several, as a model's piece does for every other shape.
      if (asked.absent.empty()) asked.absent.reserve(8);
      asked.absent.emplace_back(key);
    }
    return nullptr;
  }
  // The first hit grows the marks to one for each member, the new ones false; later hits find the
  // size right and keep the earlier marks.
  asked.held.resize(members.size());
  asked.held[static_cast<std::size_t>(found - members.begin())] = true;
  return &found->second;
}

Data::Asked& Data::AskedOf() const {
  // The entry goes by the value's address, so two Data for the same value, such as two results of
  // `data[key]`, mark the same record and Finish sees the reads of both.
  if (!asked_) asked_ = &document_->asked[value_];
  return *asked_;
}

bool Data::Has(std::string_view key) const { return Find(key) != nullptr; }

Data Data::operator[](std::string_view key) const {
  const Json* found = Find(key);
  if (!found) FailMissing(key);
  return {document_, *found};
}

void Data::FailMissing(std::string_view key) const {
  const std::string missing = fmt::format("\"{}\" is missing", key);
  // A key that nothing has asked for yet may still be read later, so only one that is a likely misspelling is named.
  const auto strays = Unasked();
  const auto nearest = Nearest(strays, key, 1);
  // The edits allowed grow with the key's length: 2 for a key of five letters, 4 for one of
  // twelve.
  const auto likely = static_cast<int>(std::max<std::size_t>(2, key.size() / 3));
  if (nearest.empty() || EditDistance(key, nearest.front()) > likely) Fail(missing);
  Fail(fmt::format("{}; the nearest key that nothing asked for: \"{}\"", missing, nearest.front()));
}

std::vector<std::string_view> Data::Unasked() const {
  std::vector<std::string_view> keys;
  if (!IsObject()) return keys;
  // Looks the record up without creating one; with no record, every key counts as unasked.
  const auto found = document_->asked.find(value_);
  const auto* held = found == document_->asked.end() ? nullptr : &found->second.held;
  std::size_t place = 0;
  for (const auto& [key, _] : value_->get_ref<const Json::object_t&>()) {
    if (!held || place >= held->size() || !(*held)[place]) keys.push_back(key);
    ++place;
  }
  return keys;
}

std::vector<Data> Data::Items() const {
  Check(IsList(), "expected a list");
  std::vector<Data> items;
  items.reserve(value_->size());
  for (const Json& item : *value_) items.push_back({document_, item});
  return items;
}

std::size_t Data::Lookup(std::string_view key, std::span<const std::string_view> known) const {
  const auto found = std::ranges::find(known, key);
  if (found == known.end()) FailUnknownKey(key, known);
  return static_cast<std::size_t>(found - known.begin());
}

std::vector<std::pair<std::string, Data>> Data::Members(std::span<const std::string_view> known) const {
  auto members = Members();
  // Only the failure matters here, so the place is dropped. Calling it on the member makes the
  // error's path end in the unknown key.
  for (const auto& [key, value] : members) value.Lookup(key, known);
  return members;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
  Check(IsObject(), "expected an object");
  std::vector<std::pair<std::string, Data>> members;
  members.reserve(value_->size());
  // Marks the members themselves as known, but nothing inside them: Finish still goes down into
  // each and refuses what was not asked for there.
  AskedOf().held.assign(value_->size(), true);
  for (const auto& item : value_->items()) members.emplace_back(item.key(), Data{document_, item.value()});
  return members;
}

void Data::Finish() const {
  if (value_->is_array()) {
    for (const Data& item : Items()) item.Finish();
  }
  if (!value_->is_object()) return;
  // Stands for an object that no read has touched: its first key fails, and an empty object
  // passes.
  static const Asked kNone;
  const auto found = document_->asked.find(value_);
  const Asked& asked = found == document_->asked.end() ? kNone : found->second;
  std::size_t place = 0;
  for (const auto& item : value_->items()) {
    const Data member{document_, item.value()};
    if (place >= asked.held.size() || !asked.held[place]) {
      // Gathers every name the reader would have taken, found or not. If it asked for an optional
      // "colour" and the file has "colr", then "colour" is in `absent` and can be offered as the
      // nearest.
      std::vector<std::string_view> known(asked.absent.begin(), asked.absent.end());
      std::size_t other = 0;
      for (const auto& each : value_->items()) {
        if (other < asked.held.size() && asked.held[other]) known.push_back(each.key());
        ++other;
      }
      // Puts the names in alphabetical order, whatever order the reader asked in.
      std::ranges::sort(known);
      member.FailUnknownKey(item.key(), known);
    }
    member.Finish();
    ++place;
  }
}

void Read(const Data& data, bool& value) {
  data.Check(data.value_->is_boolean(), "expected true or false");
  value = data.value_->get<bool>();
}

void Read(const Data& data, int& value) {
  data.Check(data.value_->is_number_integer(), "expected a whole number");
  // A double holds every int exactly, so the comparison below fails just when the conversion
  // changed the number: 3000000000 equals no 32-bit int.
  const auto number = data.value_->get<double>();
  value = ToInt(number);
  data.Check(value == number, "the number is too large");
}

void Read(const Data& data, float& value) {
  data.Check(data.IsNumber(), "expected a number");
  value = data.value_->get<float>();
}

void Read(const Data& data, std::string& value) {
  data.Check(data.IsText(), "expected a text");
  value = data.value_->get<std::string>();
}

void Read(const Data& data, Vec2& value) {
  const auto [x, y] = data.As<std::array<float, 2>>();
  value = {x, y};
}

void Read(const Data& data, Vec2i& value) {
  const auto [x, y] = data.As<std::array<int, 2>>();
  value = {x, y};
}

void Read(const Data& data, Vec3& value) {
  if (data.IsNumber()) {
    value = Vec3(data.As<float>());
    return;
  }
  const auto [x, y, z] = data.As<std::array<float, 3>>();
  value = {x, y, z};
}

void Read(const Data& data, Colour& value) {
  constexpr std::string_view kReason = "expected \"#RRGGBB\" or \"#RRGGBBAA\"";
  const auto text = data.As<std::string>();
  data.Check(text.starts_with('#') && (text.size() == 7 || text.size() == 9), kReason);
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so "#12G456" ends short of `end`
  // and fails. Eight digits just fill the 32 bits.
  data.Check(std::from_chars(text.data() + 1, end, bits, 16).ptr == end, kReason);
  // With eight digits the lowest byte is the alpha: "#11223380" gives the colour 0x112233 and 128
  // / 255, about 0.5.
  value = text.size() == 7 ? Colour::Hex(bits) : Colour::Hex(bits >> 8, (bits & 255) / 255.f);
}

void Read(const Data& data, Curve& value) {
  std::vector<Curve::Key> keys;
  for (const Vec2& key : data.As<std::vector<Vec2>>()) keys.push_back({key.x, key.y});
  data.Check(!keys.empty(), "a curve needs a key");
  // Equal times pass and make a jump: with keys [0, 0], [1, 0], [1, 5], [2, 5], Evaluate gives 5
  // at time 1, as it starts from the later of the two.
  data.Check(std::ranges::is_sorted(keys, {}, &Curve::Key::time), "a curve's times must ascend");
  value = Curve(std::move(keys));
}

}  // namespace engine

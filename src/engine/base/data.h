// Typed reading of JSON assets. A value that is missing or of the wrong kind, or a key that nothing reads, stops the
// load with its file and key.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/named_enum.h"

namespace engine {

struct AssetError : FatalError {
  using FatalError::FatalError;
};

// One value of a data file. A record becomes readable by giving it `void Read(const Data&, Record&)` in its namespace.
// Asking for a key, whether or not it is there, marks it as known to its object; listing the members marks them all.
// A whole record is read through `ReadInto`, here or in Assets, which then refuses any key that was never asked for.
class Data {
 public:
  // `source` names the text in errors. Comments are allowed. Nothing checks what is left unread: this is for a look at
  // a few values, or for text from outside that may hold more than the game reads.
  static Data Parse(std::string_view text, std::string source);

  // Reads the text through `reader`, a record with a `Read` of its own or a function of the data whose result this
  // returns. Then it fails on the first key, here or anywhere below, that was never asked for, naming the nearest
  // known keys: a misspelt key would otherwise leave its field at the built-in value unseen.
  template <class Reader>
  static auto ReadInto(std::string_view text, std::string source, Reader&& reader) {
    return Parse(text, std::move(source)).ReadWhole(std::forward<Reader>(reader));
  }

  bool Has(std::string_view key) const;
  Data operator[](std::string_view key) const;
  std::vector<Data> Items() const;
  // In the file's order.
  std::vector<std::pair<std::string, Data>> Members() const;
  // For an object whose keys are names from a list, such as the members of an enumeration: each key must be one of
  // `known`, and another fails, naming the nearest of them.
  std::vector<std::pair<std::string, Data>> Members(std::span<const std::string_view> known) const;
  // Where `key`, under which this value was found, stands among `known`; another key fails here in the same way.
  std::size_t Lookup(std::string_view key, std::span<const std::string_view> known) const;
  // Fails on this value for `name`, which it gives or is found under and which is none of `known`, with `reason` and
  // the nearest of them: one rule for every name that must be one of a list.
  [[noreturn]] void FailNotAmong(std::string_view name, std::span<const std::string_view> known,
                                 std::string_view reason) const;

  // The value as JSON text, for a store that keeps it as it is.
  std::string Dump() const;

  bool IsFlag() const;
  bool IsText() const;
  bool IsNumber() const;
  bool IsWholeNumber() const;
  bool IsList() const;
  bool IsObject() const;

  template <class T>
  T As() const {
    T value{};
    Read(*this, value);
    return value;
  }
  template <class T>
  T Get(std::string_view key) const {
    return (*this)[key].As<T>();
  }
  template <class T>
  T Get(std::string_view key, T fallback) const {
    Optional(key, fallback);
    return fallback;
  }
  // A required whole number above 0.
  int GetPositive(std::string_view key) const;
  template <class T>
  void Required(std::string_view key, T& field) const {
    Read((*this)[key], field);
  }
  // Leaves the field as it is when the key is absent.
  template <class T>
  void Optional(std::string_view key, T& field) const {
    if (Has(key)) Required(key, field);
  }

  [[noreturn]] void Fail(std::string_view reason) const;
  void Check(bool holds, std::string_view reason) const {
    if (!holds) Fail(reason);
  }

  // Fails on the first key, here or anywhere below, that was never asked for. ReadInto does this for a whole record; a
  // reader calls it first where a rule across its fields would otherwise blame a misspelt key's field.
  void Finish() const;

  friend void Read(const Data& data, bool& value);
  friend void Read(const Data& data, int& value);
  friend void Read(const Data& data, float& value);
  friend void Read(const Data& data, std::string& value);

 private:
  friend class Assets;
  struct Asked;
  struct Document;
  Data(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value)
      : document_(std::move(document)), value_(&value) {}

  template <class Reader>
  auto ReadWhole(Reader&& reader) const {
    if constexpr (std::is_invocable_v<Reader&, const Data&>) {
      if constexpr (std::is_void_v<std::invoke_result_t<Reader&, const Data&>>) {
        reader(*this);
        Finish();
      } else {
        auto result = reader(*this);
        Finish();
        return result;
      }
    } else {
      Read(*this, reader);
      Finish();
    }
  }
  // A reader asks one value for many keys, so it keeps where their record stands.
  Asked& AskedOf() const;
  // The member under the key, if there is one; either way the key becomes known to this object.
  const nlohmann::ordered_json* Find(std::string_view key) const;
  // Fails on this object, which lacks the key, naming a key of its own that nothing asked for and may be misspelt.
  [[noreturn]] void FailMissing(std::string_view key) const;
  // This object's keys that no read has asked for so far, in the file's order.
  std::vector<std::string_view> Unasked() const;
  // Fails on this value, found under a key that none of `known` is, naming the nearest of them.
  [[noreturn]] void FailUnknownKey(std::string_view key, std::span<const std::string_view> known) const;

  std::shared_ptr<const Document> document_;
  const nlohmann::ordered_json* value_;
  mutable Asked* asked_ = nullptr;
};

// Vectors are lists, and a Vec3 may be one number for all three. Colours are "#RRGGBB" or "#RRGGBBAA".
// Curves are lists of [time, value]. Enumerations are their members' names.
void Read(const Data& data, Vec2& value);
void Read(const Data& data, Vec2i& value);
void Read(const Data& data, Vec3& value);
void Read(const Data& data, Colour& value);
void Read(const Data& data, Curve& value);

template <NamedEnum E>
void Read(const Data& data, E& value) {
  const auto name = data.As<std::string>();
  const auto member = ParseEnum<E>(name);
  if (!member) data.FailNotAmong(name, EnumNames<E>(), fmt::format("unknown name \"{}\"", name));
  value = *member;
}

template <class T>
void Read(const Data& data, std::optional<T>& value) {
  value = data.As<T>();
}

template <class T>
void Read(const Data& data, std::vector<T>& values) {
  values.clear();
  for (const Data& item : data.Items()) values.push_back(item.As<T>());
}

template <class T, std::size_t N>
void Read(const Data& data, std::array<T, N>& values) {
  const auto items = data.Items();
  if (items.size() != N) data.Fail("expected " + std::to_string(N) + " entries");
  for (std::size_t i = 0; i < N; ++i) Read(items[i], values[i]);
}

// For a record that overrides some members of a table: those it leaves out keep their values.
template <class E, class T>
struct SomeMembersOf {
  EnumArray<E, T>& values;
};

namespace detail {

// Reads the members that an object keyed by their names gives, and tells which those were.
template <class E, class T>
EnumArray<E, bool> ReadMembers(const Data& data, EnumArray<E, T>& values) {
  EnumArray<E, bool> given;
  for (const auto& [name, item] : data.Members(EnumNames<E>())) {
    const E member = *ParseEnum<E>(name);
    Read(item, values[member]);
    given[member] = true;
  }
  return given;
}

}  // namespace detail

// An object keyed by member names, one for each: a member left out would keep its built-in value unseen.
template <class E, class T>
void Read(const Data& data, EnumArray<E, T>& values) {
  const auto given = detail::ReadMembers(data, values);
  for (const E member : EnumValues<E>()) {
    if (!given[member]) data.Fail(fmt::format("\"{}\" is missing", EnumName(member)));
  }
}

template <class E, class T>
void Read(const Data& data, SomeMembersOf<E, T> table) {
  detail::ReadMembers(data, table.values);
}

}  // namespace engine

// Enumerations that know their members' names, for saves, assets and logs. Members count up from 0.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#define NAMED_ENUM(Name, ...)      \
  enum class Name { __VA_ARGS__ }; \
  constexpr std::string_view EnumMemberList(Name) { return #__VA_ARGS__; }

// The same inside a class.
#define NAMED_MEMBER_ENUM(Name, ...) \
  enum class Name { __VA_ARGS__ };   \
  friend constexpr std::string_view EnumMemberList(Name) { return #__VA_ARGS__; }

namespace engine {

template <class E>
concept NamedEnum = requires(E member) {
  EnumMemberList(member);
};

std::vector<std::string_view> SplitEnumMemberList(std::string_view list);

template <NamedEnum E>
inline constexpr int kEnumCount = static_cast<int>(std::ranges::count(EnumMemberList(E{}), ',')) + 1;

template <NamedEnum E>
std::span<const std::string_view> EnumNames() {
  static const auto names = SplitEnumMemberList(EnumMemberList(E{}));
  return names;
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromInt(int value) {
  return value >= 0 && value < kEnumCount<E> ? std::optional(static_cast<E>(value)) : std::nullopt;
}

// Empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E member) {
  return EnumFromInt<E>(static_cast<int>(member)) ? EnumNames<E>()[static_cast<int>(member)] : std::string_view{};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto names = EnumNames<E>();
  return EnumFromInt<E>(static_cast<int>(std::ranges::find(names, name) - names.begin()));
}

template <NamedEnum E>
constexpr std::array<E, kEnumCount<E>> EnumValues() {
  std::array<E, kEnumCount<E>> members{};
  for (int i = 0; i < kEnumCount<E>; ++i) members[i] = static_cast<E>(i);
  return members;
}

namespace detail {

template <class T, std::size_t>
using Entry = T;

// Takes one value for each index or none, so that a table that misses a member does not compile.
template <class T, class Indices>
struct EnumTable;
template <class T, std::size_t... I>
struct EnumTable<T, std::index_sequence<I...>> {
  std::array<T, sizeof...(I)> values{};

  constexpr EnumTable() = default;
  constexpr EnumTable(Entry<T, I>... entries) : values{std::move(entries)...} {}
  bool operator==(const EnumTable&) const = default;
};

}  // namespace detail

// One value for each member: filled from a list, it needs exactly one entry for each.
template <NamedEnum E, class T>
struct EnumArray : detail::EnumTable<T, std::make_index_sequence<kEnumCount<E>>> {
  using detail::EnumTable<T, std::make_index_sequence<kEnumCount<E>>>::EnumTable;

  constexpr T& operator[](E member) { return this->values.at(static_cast<std::size_t>(member)); }
  constexpr const T& operator[](E member) const { return this->values.at(static_cast<std::size_t>(member)); }
  bool operator==(const EnumArray&) const = default;
};

}  // namespace engine

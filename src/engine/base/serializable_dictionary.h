// A hash map whose whole state is plain arrays, so that it can be stored and restored as it was, order and all.
#pragma once

#include <fmt/format.h>
#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/prime_helper.h"

namespace engine {

// Walks go in slot order, and a new entry takes the slot that was freed last. Stored hashes are trusted after
// loading, so `Hash` must give the same in every run.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class SerializableDictionary {
 public:
  using value_type = std::pair<Key, Value>;

  // Fails once the dictionary has changed.
  class Enumerator {
   public:
    using value_type = SerializableDictionary::value_type;
    using difference_type = std::ptrdiff_t;

    Enumerator() = default;
    // Slot 0 may be free, so the start also goes through `MoveTo`, which skips to the first live
    // slot. Starting at `count_` stays there, and that is the end.
    Enumerator(const SerializableDictionary& dictionary, int slot)
        : dictionary_(&dictionary), version_(dictionary.version_) {
      MoveTo(slot);
    }

    // The pair is a copy, so changing it leaves the dictionary as it was.
    value_type operator*() const { return {dictionary_->keys_[slot_], dictionary_->values_[slot_]}; }
    Enumerator& operator++() { return MoveTo(slot_ + 1); }
    Enumerator operator++(int) { return std::exchange(*this, ++Enumerator(*this)); }
    void Reset() { MoveTo(0); }
    bool operator==(const Enumerator& other) const { return slot_ == other.slot_; }

   private:
    Enumerator& MoveTo(int slot) {
      // A change may free or refill slots, so each move compares the version taken at
      // construction. `Set` raises the version even for a key that is present, so writing values
      // during a walk makes the next step throw.
      if (version_ != dictionary_->version_) {
        throw std::logic_error(
            fmt::format("Enumerator version {0} != Dictionary version {1}", version_, dictionary_->version_));
      }
      slot_ = slot;
      while (slot_ < dictionary_->count_ && dictionary_->hashCodes_[slot_] == kNone) ++slot_;
      return *this;
    }

    const SerializableDictionary* dictionary_ = nullptr;
    int version_ = 0, slot_ = 0;
  };

  SerializableDictionary() : SerializableDictionary(0) {}
  explicit SerializableDictionary(int capacity, Hash hash = {}, Equal equal = {})
      : hash_(std::move(hash)), equal_(std::move(equal)) {
    if (capacity < 0) throw std::out_of_range("capacity");
    // Lookups take the hash modulo the capacity even when nothing is stored, so the capacity must
    // be at least 1, also when 0 is asked for.
    Resize(PrimeHelper::GetPrime(capacity));
  }
  template <std::ranges::sized_range Map>
  explicit SerializableDictionary(const Map& dictionary, Hash hash = {}, Equal equal = {})
      : SerializableDictionary(static_cast<int>(std::ranges::size(dictionary)), std::move(hash), std::move(equal)) {
    // A range that repeats a key throws here, because `Add` refuses the second one.
    for (const auto& [key, value] : dictionary) Add(key, value);
  }

  int Count() const { return count_ - freeCount_; }
  int Capacity() const { return static_cast<int>(buckets_.size()); }
  static constexpr bool IsReadOnly() { return false; }

  // Throws std::out_of_range for an absent key.
  Value Get(const Key& key) const {
    if (auto value = TryGetValue(key)) return std::move(*value);
    throw std::out_of_range(KeyText(key));
  }
  Value Get(const Key& key, Value fallback) const { return TryGetValue(key).value_or(std::move(fallback)); }
  std::optional<Value> TryGetValue(const Key& key) const {
    const int slot = FindIndex(key);
    return slot == kNone ? std::nullopt : std::optional<Value>(values_[slot]);
  }
  bool ContainsKey(const Key& key) const { return FindIndex(key) != kNone; }
  bool ContainsValue(const Value& value) const { return std::ranges::find(*this, value, &value_type::second) != end(); }
  // An absent key gives an empty optional, which equals no value, so one lookup tests both key and
  // value.
  bool Contains(const value_type& entry) const { return TryGetValue(entry.first) == entry.second; }

  void Set(const Key& key, Value value) { Insert(key, std::move(value), false); }
  // Throws std::invalid_argument for a key that is present.
  void Add(const Key& key, Value value) { Insert(key, std::move(value), true); }
  void Add(const value_type& entry) { Add(entry.first, entry.second); }

  bool Remove(const Key& key) {
    const int slot = FindIndex(key);
    if (slot == kNone) return false;
    // `link` is the place that points at the slot, either the bucket or the previous slot's next.
    // Take a capacity of 3 and hashes 1 and 4 in slots 0 and 1: bucket 1 holds slot 1, which links
    // to slot 0. Removing hash 4 writes 0 into the bucket, puts the old free list into `next_[1]`
    // and makes slot 1 the head of the free list.
    int* link = &buckets_[hashCodes_[slot] % Capacity()];
    while (*link != slot) link = &next_[*link];
    *link = std::exchange(next_[slot], std::exchange(freeList_, slot));
    // This is the mark by which walks and `Rehash` know a free slot.
    hashCodes_[slot] = kNone;
    // Resetting both lets go of whatever the old key and value held, since the slot itself stays
    // in the arrays.
    keys_[slot] = Key{};
    values_[slot] = Value{};
    ++freeCount_;
    ++version_;
    return true;
  }
  // By the key alone.
  bool Remove(const value_type& entry) { return Remove(entry.first); }

  // Keeps the capacity.
  void Clear() {
    // `count_` includes freed slots, so a dictionary emptied by `Remove` still passes this test
    // and gets its free list reset.
    if (count_ == 0) return;
    count_ = freeCount_ = 0;
    freeList_ = kNone;
    // `count_` must already be 0 here: `Resize` keeps the used slots and links them again.
    Resize(Capacity());
    ++version_;
  }

  // Makes a loaded dictionary's entries reachable again after `Hash` has changed.
  void Rehash() {
    // `Link` pushes onto whatever a bucket holds, so the old heads have to go first. Free slots
    // are passed over because their `next_` carries the free list. No entry changes its slot, so
    // the version stays and running walks remain valid.
    std::ranges::fill(buckets_, kNone);
    for (int slot = 0; slot < count_; ++slot) {
      if (hashCodes_[slot] == kNone) continue;
      hashCodes_[slot] = HashOf(keys_[slot]);
      Link(slot);
    }
  }

  Enumerator GetEnumerator() const { return begin(); }
  Enumerator begin() const { return {*this, 0}; }
  Enumerator end() const { return {*this, count_}; }
  std::vector<Key> Keys() const { return Column(&value_type::first); }
  std::vector<Value> Values() const { return Column(&value_type::second); }
  // The copy uses the standard hash and equality for `Key`, not `Hash` and `Equal`, and loses the
  // slot order.
  std::unordered_map<Key, Value> AsDictionary() const {
    std::unordered_map<Key, Value> copy;
    std::ranges::copy(*this, std::inserter(copy, copy.end()));
    return copy;
  }
  void CopyTo(std::span<value_type> array, int index) const {
    if (index < 0 || index > std::ssize(array)) {
      throw std::out_of_range(fmt::format("index = {0} array.Length = {1}", index, array.size()));
    }
    // An index equal to the length gets past the first check, but then only an empty dictionary
    // fits.
    if (std::ssize(array) - index < Count()) {
      throw std::invalid_argument(
          fmt::format("The number of elements in the dictionary ({0}) is greater than the available space from index "
                      "to the end of the destination array {1}.",
                      Count(), array.size()));
    }
    std::ranges::copy(*this, array.begin() + index);
  }

  // What `Read` takes back.
  template <class Json>
  friend void to_json(Json& json, const SerializableDictionary& dictionary) {
    ForEachField(dictionary, [&](const char* name, const auto& field) { json[name] = field; });
  }
  friend void Read(const Data& data, SerializableDictionary& dictionary) {
    // The chains are taken as stored, not rebuilt, so they are checked before use. `hash_` and
    // `equal_` are not among the fields and stay those of the dictionary passed in.
    ForEachField(dictionary, [&](const char* name, auto& field) { data.Required(name, field); });
    data.Check(dictionary.IsSound(), "the slots do not link up");
  }

 private:
  static constexpr int kNone = -1;

  // Writing and reading share this list, with `Self` const for the one and mutable for the other,
  // so the two cannot drift apart. The names are the stored format: renaming one makes earlier
  // data unreadable.
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit visit) {
    visit("_Buckets", self.buckets_);
    visit("_HashCodes", self.hashCodes_);
    visit("_Next", self.next_);
    visit("_Count", self.count_);
    visit("_Version", self.version_);
    visit("_FreeList", self.freeList_);
    visit("_FreeCount", self.freeCount_);
    visit("_Keys", self.keys_);
    visit("_Values", self.values_);
  }

  // Whether the chains and the free list between them pass every used slot once, each in the list where it belongs.
  bool IsSound() const {
    for (const std::size_t size : {hashCodes_.size(), next_.size(), keys_.size(), values_.size()}) {
      if (size != buckets_.size()) return false;
    }
    if (buckets_.empty() || count_ > Capacity()) return false;
    int passed = 0;
    // `passed` runs on across all the walks. A loop, or a slot found in two lists, pushes it over
    // `count_` or leaves it wrong at the end, so even a circular chain stops.
    const auto walk = [&](int slot, int bucket) {
      for (; slot != kNone; slot = next_[slot]) {
        if (slot < 0 || slot >= count_ || ++passed > count_) return false;
        // A free slot's hash of -1 is compared as it is, and so matches only the free list, which
        // is walked as bucket `kNone`.
        if ((hashCodes_[slot] < 0 ? hashCodes_[slot] : hashCodes_[slot] % Capacity()) != bucket) return false;
      }
      return true;
    };
    if (!walk(freeList_, kNone) || passed != freeCount_) return false;
    for (int bucket = 0; bucket < Capacity(); ++bucket) {
      if (!walk(buckets_[bucket], bucket)) return false;
    }
    return passed == count_;
  }

  static std::string KeyText(const Key& key) {
    if constexpr (NamedEnum<Key>) {
      return std::string(EnumName(key));
    } else if constexpr (fmt::is_formattable<Key>::value) {
      return fmt::format("{}", key);
    } else {
      return "?";
    }
  }

  template <class T>
  std::vector<T> Column(T value_type::*member) const {
    std::vector<T> column;
    std::ranges::transform(*this, std::back_inserter(column),
                           [member](const value_type& entry) { return entry.*member; });
    return column;
  }

  int HashOf(const Key& key) const {
    if constexpr (std::is_pointer_v<Key>) {
      if (!key) throw std::invalid_argument("key");
    }
    // Masking to 31 bits keeps the hash from being negative, so the remainder is a valid bucket
    // and no live slot can look free.
    return static_cast<int>(hash_(key) & 0x7FFFFFFF);
  }

  // Stored hashes are compared first, so `equal_` runs only for keys whose whole hash matches, not
  // for all that share the bucket.
  int FindIndex(const Key& key) const {
    const int hash = HashOf(key);
    int slot = buckets_[hash % Capacity()];
    while (slot != kNone && !(hashCodes_[slot] == hash && equal_(keys_[slot], key))) slot = next_[slot];
    return slot;
  }

  void Insert(const Key& key, Value value, bool add) {
    int slot = FindIndex(key);
    if (slot == kNone) {
      // `TakeSlot` may resize and so link all the used slots anew, which is why it comes before
      // this slot is filled. The hash must be stored before `Link`, which picks the bucket from
      // it.
      slot = TakeSlot();
      keys_[slot] = key;
      hashCodes_[slot] = HashOf(key);
      Link(slot);
    } else if (add) {
      // Nothing has changed by this point, so a refused `Add` leaves the entries and the version
      // alone.
      throw std::invalid_argument("Key already exists: " + KeyText(key));
    }
    values_[slot] = std::move(value);
    ++version_;
  }

  int TakeSlot() {
    // Freed slots are used up before the arrays grow. `Resize` is therefore reached only when
    // every used slot is live, and `Link` never meets a hash of -1.
    if (freeCount_ > 0) {
      --freeCount_;
      return std::exchange(freeList_, next_[freeList_]);
    }
    if (count_ == Capacity()) Resize(PrimeHelper::ExpandPrime(count_));
    return count_++;
  }

  // The slot becomes the head of its chain, and the former head follows it.
  void Link(int slot) { next_[slot] = std::exchange(buckets_[hashCodes_[slot] % Capacity()], slot); }

  // Only while no slot is free. Whatever lies beyond the used slots is cleared.
  void Resize(int capacity) {
    const auto keepUsed = [&](auto& array) {
      // Cutting back to the used slots first makes the second call fill the rest with fresh
      // default elements, even when the capacity stays the same.
      array.resize(count_);
      array.resize(capacity);
    };
    keepUsed(hashCodes_);
    keepUsed(next_);
    keepUsed(keys_);
    keepUsed(values_);
    buckets_.assign(capacity, kNone);
    // A slot's bucket depends on the capacity, so every chain is rebuilt: hash 7 lies in bucket 1
    // of 3 but in bucket 0 of 7.
    for (int slot = 0; slot < count_; ++slot) Link(slot);
  }

  // By bucket, the first slot of its chain.
  std::vector<int> buckets_;
  // By slot. A free slot has no hash, and links the free list.
  std::vector<int> hashCodes_, next_;
  std::vector<Key> keys_;
  std::vector<Value> values_;
  // The slots used so far, live and free.
  int count_ = 0;
  int version_ = 0, freeList_ = kNone, freeCount_ = 0;
  Hash hash_;
  Equal equal_;
};

}  // namespace engine

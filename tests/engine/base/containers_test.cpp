// Sequence operations, random draws, tables keyed by an enumeration and the dictionary that can be stored.
#include <gmock/gmock.h>

#include <list>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/named_enum.h"
#include "engine/base/random_draws.h"
#include "engine/base/sequences.h"
#include "engine/base/serializable_dictionary.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;
using Ints = std::vector<int>;

// Checks the sequence helpers, random draws, enumeration tables, the storable dictionary and its
// prime sizes against small inputs whose results can be worked out by hand. Walk copies a range
// into a vector, which lets lazy sequences be compared and makes the moment they read their source
// explicit. The dictionary tests go through JSON text and back, so they also pin the stored
// layout: which slots are free and how they are chained.
template <class Range>
auto Walk(Range&& range) {
  std::vector<std::ranges::range_value_t<Range>> all;
  for (auto&& element : range) all.push_back(element);
  return all;
}

NAMED_ENUM(Season, Spring, Summer, Autumn)
using SeasonTable = EnumArray<Season, std::string_view>;

// Turns "does this initialiser compile" into a value, so that a list of the wrong length can be
// asserted false instead of stopping the build.
template <class Table, class... Entries>
concept ListedFrom = requires(Entries... entries) {
  Table{entries...};
};

// A table that leaves out a member, or has one too many, must not build.
static_assert(ListedFrom<SeasonTable, const char*, const char*, const char*>);
static_assert(!ListedFrom<SeasonTable, const char*, const char*>);
static_assert(!ListedFrom<SeasonTable, const char*, const char*, const char*, const char*>);
static_assert(SeasonTable{"mild", "hot", "wet"}[Season::Autumn] == "wet");
// An empty list is the one short form allowed, and leaves every entry empty.
static_assert(SeasonTable{}[Season::Summer].empty());

TEST(Sequences, SearchInsertCountAndConvert) {
  Ints numbers{3, 1, 3};
  EXPECT_EQ(IndexOf(numbers, 3), 0);
  EXPECT_EQ(IndexOf(numbers, [](int n) { return n < 2; }), 1);
  // The element is the left operand: 3 > 3.5 fails for all of them, whereas 3.5 > 3 would have
  // given index 0.
  EXPECT_EQ(IndexOf(numbers, 3.5, std::greater{}), -1);
  int index = 0;
  EXPECT_TRUE(!ArrayContains(Ints{}, 1, index) && index == -1);
  EXPECT_TRUE(IsInRange(numbers, 2) && !IsInRange(numbers, 3) && !IsInRange(numbers, -1));
  EXPECT_THAT(Insert(numbers, 3, 9), ElementsAre(3, 1, 3, 9));
  // Insert returns a new sequence and leaves numbers at three elements, so 3 is still the last
  // valid position and 4 is refused.
  EXPECT_THROW(Insert(numbers, 4, 9), std::out_of_range);

  std::map<int, int> counts;
  CountArrayFrequencies(numbers, counts);
  EXPECT_TRUE(ArrayValueComparison(numbers, {1, 3, 3}));
  // Where both have a key the second wins: 3 keeps its count of 2, not 7.
  EXPECT_EQ(MergeDictionaries({{3, 7}, {4, 7}}, counts), (std::map<int, int>{{1, 1}, {3, 2}, {4, 7}}));

  // Rounds to the nearest, with halves going to the even neighbour, so 1.5 and 2.5 both give 2.
  EXPECT_THAT(ArrayCast<int>(std::array{1.5, 2.5, -0.6}), ElementsAre(2, 2, -1));
  // The numbers began as 3, 1, 3 and are sorted by now, a side effect of the counting or comparing
  // above, so this line depends on running after them.
  EXPECT_THAT(ArrayCast<float>(ArrayCast<std::string>(numbers)), ElementsAre(1, 3, 3));
  EXPECT_THROW(ArrayCast<int>(std::array{"1.5"}), std::range_error);
  EXPECT_THROW(ArrayCast<unsigned char>(Ints{256}), std::range_error);
}

TEST(Sequences, LazyOnesReadTheSourceAtEveryWalk) {
  std::list<int> source;
  // Made while the source is still empty; the values assigned later are seen because the views
  // refer to the list, which must outlive them. Both walks give 1, 2, so the keys already met are
  // forgotten between walks.
  auto distinct = DistinctBy(source, [](int n) { return n % 3; });
  auto repeated = RepeatSequence(source, 2);
  EXPECT_TRUE(Walk(ChunkBy(source, 2)).empty());
  source = {1, 4, 2};
  for (int walk = 0; walk < 2; ++walk) EXPECT_THAT(Walk(distinct), ElementsAre(1, 2));
  EXPECT_THAT(Walk(repeated), ElementsAre(1, 4, 2, 1, 4, 2));
  EXPECT_TRUE(Walk(RepeatSequence(source, -1)).empty());

  const auto chunks = [&](int size) {
    return Walk(ChunkBy(source, size) | std::views::transform([](auto run) { return Walk(run); }));
  };
  // A negative size counts as its absolute value, and zero means a single chunk of everything.
  EXPECT_THAT(chunks(-2), ElementsAre(Ints{1, 4}, Ints{2}));
  EXPECT_THAT(chunks(0), ElementsAre(Ints{1, 4, 2}));
}

TEST(RandomDraws, ShufflesReachEveryOrderAndSeedsRepeat) {
  std::map<Ints, int> orders;
  for (int i = 0; i < 200; ++i) {
    Ints numbers{1, 2, 3};
    ShuffleArray(numbers);
    ++orders[numbers];
  }
  // With a fair shuffle, the chance that 200 tries miss one of the six orders is about one in
  // 10^15.
  EXPECT_EQ(orders.size(), 6u);
  EXPECT_EQ(Random(Ints{}), 0);
  EXPECT_EQ(Random(Ints{7}), 7);

  const float seeded = SeededRandomRange(5, 0.f, 1.f), next = Random().Value();
  EXPECT_EQ(SeededRandomRange(5, 0.f, 1.f), seeded);
  // Had the seeded draw touched the shared generator, the same seed would have brought the same
  // next value.
  EXPECT_NE(Random().Value(), next);
}

TEST(SerializableDictionary, ReusesSlotsGrowsByPrimesAndComesBackAsItWasStored) {
  using Dictionary = SerializableDictionary<int, std::string>;
  // These keys share a bucket.
  Dictionary dictionary(std::map<int, std::string>{{0, "A"}, {3, "B"}, {6, "C"}});
  // Removal goes by the key alone, so a different value does not prevent it. Slot 0 is now free,
  // and the stored form has to remember that.
  EXPECT_TRUE(dictionary.Remove({0, "another value"}));
  nlohmann::json stored = dictionary;

  auto restored = Data::Parse(stored.dump(), "stored").As<Dictionary>();
  restored.Add({9, "D"});
  EXPECT_EQ(restored.Capacity(), 3);
  // Key 9 took the free slot 0, so all three slots are full and this one forces growth: twice 3 is
  // 6, and the next prime is 7. Values and keys then come in slot order.
  restored.Set(1, "E");
  EXPECT_EQ(restored.Capacity(), 7);
  EXPECT_THAT(restored.Values(), ElementsAre("D", "B", "C", "E"));
  EXPECT_THAT(restored.Keys(), ElementsAre(9, 3, 6, 1));
  EXPECT_TRUE(restored.Contains({6, "C"}) && restored.ContainsValue("E") && !restored.ContainsKey(0));
  EXPECT_EQ(restored.AsDictionary().at(3), restored.Get(3));

  restored.Clear();
  EXPECT_EQ(restored.Get(3, "none"), "none");
  EXPECT_EQ(restored.Capacity(), 7);

  // Points slot 1 back at slot 2, closing a ring in the chain that keys 3 and 6 share. A search
  // along it would not end, so loading refuses it.
  stored["_Next"][1] = 2;
  EXPECT_THROW(Data::Parse(stored.dump(), "looped").As<Dictionary>(), AssetError);
}

TEST(SerializableDictionary, RehashingFindsWhatWasStoredUnderAnotherHash) {
  SerializableDictionary<int, int> stored(std::map<int, int>{{1, 10}, {2, 20}, {3, 30}});
  stored.Remove(2);
  auto loaded =
      Data::Parse(nlohmann::json(stored).dump(), "stored").As<SerializableDictionary<int, int, std::negate<int>>>();
  // The key is there, but filed under the old hash's bucket. Rehash files it anew without moving
  // slots, which is why 4 then fills the gap that 2 left.
  EXPECT_FALSE(loaded.ContainsKey(3));
  loaded.Rehash();
  loaded.Add(4, 40);
  EXPECT_EQ(loaded.Get(3), 30);
  EXPECT_EQ(loaded.Keys(), (std::vector{1, 4, 3}));
}

TEST(SerializableDictionary, SaysWhatWentWrong) {
  SerializableDictionary<std::string, int> dictionary;
  dictionary.Add("A", 1);
  const auto fails = [](const char* text) { return ThrowsMessage<std::logic_error>(StartsWith(text)); };
  EXPECT_THAT([&] { dictionary.Add("A", 2); }, fails("Key already exists: A"));
  EXPECT_THAT([&] { dictionary.Get("B"); }, fails("B"));
  std::array<std::pair<std::string, int>, 2> room;
  // One element does not fit at index 2 of a room for two, but does at index 1.
  EXPECT_THAT([&] { dictionary.CopyTo(room, 2); }, fails("The number of elements in the dictionary (1)"));
  dictionary.CopyTo(room, 1);
  EXPECT_EQ(room[1].first, "A");
  auto walk = dictionary.GetEnumerator();
  dictionary.Set("A", 3);
  // The refused Add left the version at 1; overwriting an existing value raises it, which ends any
  // walk begun earlier.
  EXPECT_THAT([&] { ++walk; }, fails("Enumerator version 1 != Dictionary version 2"));
}

TEST(PrimeHelper, GoesOnBeyondItsTable) {
  EXPECT_TRUE(std::ranges::all_of(PrimeHelper::Primes, PrimeHelper::IsPrime) && !PrimeHelper::IsPrime(9));
  EXPECT_EQ(PrimeHelper::GetPrime(8), 11);
  EXPECT_EQ(PrimeHelper::GetPrime(7199370), 7199371);
  // Doubling would give 4000000000, more than an int holds, so growth stops at this largest size.
  EXPECT_EQ(PrimeHelper::ExpandPrime(2000000000), 2146435069);
}

}  // namespace
}  // namespace engine

// Finds prime capacities.
#include "engine/base/prime_helper.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/base/numbers.h"

namespace engine {

// Picks prime capacities. GetPrime takes the first table entry that is large enough, and beyond
// the table tries odd numbers with IsPrime; ExpandPrime doubles a size and passes it on, so 7
// becomes 14 and then 17.
bool PrimeHelper::IsPrime(int candidate) {
  if (candidate % 2 == 0) return candidate == 2;
  for (int divisor = 3; divisor <= candidate / divisor; divisor += 2) {
    if (candidate % divisor == 0) return false;
  }
  return true;
}

int PrimeHelper::GetPrime(int min) {
  constexpr int kAvoidedStride = 101;
  if (min < 0) throw std::invalid_argument("min < 0");
  if (min <= Primes.back()) return *std::ranges::lower_bound(Primes, min);
  for (int candidate = min | 1; candidate < std::numeric_limits<int>::max(); candidate += 2) {
    if (IsPrime(candidate) && (candidate - 1) % kAvoidedStride != 0) return candidate;
  }
  return min;
}

int PrimeHelper::ExpandPrime(int oldSize) {
  constexpr int kLargestCapacity = 2146435069;
  const int doubled = SaturatingMultiply(oldSize, 2);
  // Growth that would pass the limit stops at it once; a size already there goes on to GetPrime.
  return doubled > kLargestCapacity && oldSize < kLargestCapacity ? kLargestCapacity : GetPrime(doubled);
}

}  // namespace engine

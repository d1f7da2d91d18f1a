// Hints to the processor's cache. A crowded scene does not fit it, and its objects lie all over the heap.
#pragma once

#include <cstddef>

namespace engine {

// Starts to fetch the object. Null is harmless.
template <class T>
void PrefetchMemory(const T* object, std::size_t bytes = sizeof(T)) {
  constexpr std::size_t kCacheLine = 64;
  if (!object) return;
  for (std::size_t at = 0; at < bytes; at += kCacheLine) __builtin_prefetch(reinterpret_cast<const char*>(object) + at);
}

// Visits 0 to `count` - 1. Ahead of each visit `fetchItem` is called for that index, and later `fetchRelated`, which
// can then read the item without waiting for it.
template <class FetchItem, class FetchRelated, class Visit>
void ForEachFetchingAhead(std::size_t count, FetchItem fetchItem, FetchRelated fetchRelated, Visit visit) {
  constexpr std::size_t kItemLead = 12, kRelatedLead = 5;
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kItemLead < count) fetchItem(i + kItemLead);
    if (i + kRelatedLead < count) fetchRelated(i + kRelatedLead);
    visit(i);
  }
}

}  // namespace engine

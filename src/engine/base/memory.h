// Giving memory back.
#pragma once

#include <malloc.h>

namespace engine {

// Everything is freed as soon as its owner goes, so all that is left to do is to return the freed pages to the system.
inline void GCClear() { malloc_trim(0); }

}  // namespace engine

// Draws one element of a list.
#pragma once

#include "engine/base/random.h"

namespace monkey {

template <class List>
auto Pick(const List& list, engine::Generator& random) {
  return list[random.Range(0, static_cast<int>(list.size()))];
}

}  // namespace monkey

// Spreads slow one-off drawing work, such as rasterising a new screen's art, over several frames.
#pragma once

#include <functional>

namespace engine {

// While one of these lives, preparations share a frame's worth of time. At other times they all run at once.
class PreparationLimit {
 public:
  PreparationLimit();
  PreparationLimit(const PreparationLimit&) = delete;
  PreparationLimit& operator=(const PreparationLimit&) = delete;
  ~PreparationLimit();

  // When it is not, a picture must be complete however long that takes.
  static bool InForce();
};

// False if the frame's share is spent: the caller then draws what it has, and asks again in the next frame.
// The first preparation of a frame always runs, and so does one inside another.
bool PrepareIfTimeAllows(const std::function<void()>& work);

}  // namespace engine

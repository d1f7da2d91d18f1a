// The list of running drawables.
#include "engine/render/drawable.h"

#include "engine/base/run_state.h"

namespace engine {
namespace {

struct RunningDrawables {
  std::vector<Drawable*> all;
};

}  // namespace

const std::vector<Drawable*>& Drawable::All() { return RunState<RunningDrawables>().all; }

void Drawable::OnEnable() {
  auto& all = RunState<RunningDrawables>().all;
  // Remembers the place in the list, so that OnDisable needs no search.
  slot_ = all.size();
  all.push_back(this);
}

void Drawable::OnDisable() {
  auto& all = RunState<RunningDrawables>().all;
  // The last drawable moves into the freed slot and must learn its new place before the list
  // shrinks. If this one is the last, both assignments change nothing.
  all.back()->slot_ = slot_;
  all[slot_] = all.back();
  all.pop_back();
}

}  // namespace engine

// One open sheet.
#include "game/screens/sheets/sheet.h"

#include "engine/animation/animator.h"
#include "game/ui/panels/ui_entity.h"

namespace game {

std::string Sheet::Field(const std::string& name) const {
  const auto found = request_.fields.find(name);
  return found == request_.fields.end() ? std::string() : found->second;
}

void Sheet::Answer(std::string answer) {
  if (answer_) return;
  answer_ = std::move(answer);
  Owner().Get<Animator>()->Play(ui_state::kOff);
  // Heard at once, not once the sheet has slid away: a quit, a loss of focus or a kill in between must not miss it.
  if (request_.onAnswer) request_.onAnswer(*answer_);
}

bool Sheet::IsFullyShown() const { return Owner().Get<Animator>()->CurrentState() == ui_state::kOnIdle; }
bool Sheet::HasClosed() const { return answer_ && Owner().Get<Animator>()->CurrentState() == ui_state::kOffIdle; }

}  // namespace game

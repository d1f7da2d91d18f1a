// Writes the build's version and date into the Text on its object.
#include "game/ui/widgets/version_number.h"

#include "engine/canvas/text.h"
#include "game/core/current_bundle_version.h"

namespace game {

void VersionNumber::OnCreate() {
  const auto label = Owner().Get<Text>();
  if (!label) throw std::logic_error(fmt::format("Could not find Text component attached to '{}'", Owner().name));
  label->text = fmt::format("v{} ({})", CurrentBundleVersion::Version, CurrentBundleVersion::BuildDate);
}

}  // namespace game

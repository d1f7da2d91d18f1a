// Compares versions.
#include "game/core/version_numbers.h"

#include <stdexcept>

#include "engine/base/strings.h"
#include "game/core/current_bundle_version.h"
#include "game/prelude.h"

namespace game {

int VersionToInt(std::string_view version) {
  const std::size_t dot = version.find('.');
  const auto major = ParseInt(version.substr(0, dot));
  // The slice still begins with its dot, which goes with the others: "1.8.16" gives ".8.16", then
  // 816. With no dot the rest is a present 0, so "2" becomes 2000.
  const auto rest = dot == version.npos ? 0 : ParseInt(ReplaceAll(std::string(version.substr(dot)), ".", ""));
  if (!major || !rest) throw std::invalid_argument(fmt::format("\"{}\" is not a version", version));
  return SaturatingAdd(SaturatingMultiply(*major, 1000), *rest);
}

bool SupportsVersion(std::string_view minRequiredVersion) {
  // The blank test comes first, as VersionToInt would throw.
  return !Trim(minRequiredVersion).empty() &&
         VersionToInt(CurrentBundleVersion::Version) >= VersionToInt(minRequiredVersion);
}

}  // namespace game

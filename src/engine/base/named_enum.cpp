// Enumerations that know their members' names.
#include "engine/base/named_enum.h"

#include "engine/base/strings.h"

namespace engine {

// Cuts the list at each comma and trims the pieces, so "Read, Keep" gives two names and a list
// without commas gives one.
std::vector<std::string_view> SplitEnumMemberList(std::string_view list) {
  std::vector<std::string_view> names;
  for (auto comma = list.find(','); comma != list.npos; comma = list.find(',')) {
    names.push_back(Trim(list.substr(0, comma)));
    list.remove_prefix(comma + 1);
  }
  names.push_back(Trim(list));
  return names;
}

}  // namespace engine

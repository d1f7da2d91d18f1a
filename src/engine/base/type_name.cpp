// Readable class names for messages.
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/strings.h"

namespace engine {

// Demangles a class name, keeping the raw one if that fails, and strips every qualifier, including
// those inside template arguments.
std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  std::string name = ReplaceAll(readable ? readable.get() : type.name(), "(anonymous namespace)::", "");
  for (auto scope = name.find("::"); scope != name.npos; scope = name.find("::")) {
    // With no delimiter before it, npos + 1 wraps to 0: `engine::Event<engine::Canvas>` becomes
    // `Event<engine::Canvas>`, then `Event<Canvas>`.
    const auto start = name.find_last_of("<, ", scope) + 1;
    name.erase(start, scope + 2 - start);
  }
  return name;
}

}  // namespace engine

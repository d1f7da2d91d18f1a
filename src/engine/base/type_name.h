// Readable class names for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The name as written in the source, without namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine

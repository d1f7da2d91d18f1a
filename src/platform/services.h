// Where the game finds the implementation of each platform interface.
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/base/run_state.h"
#include "engine/base/type_name.h"

namespace platform {

template <class Interface>
struct ServiceSlot {
  std::unique_ptr<Interface> service;
};

// Installs the implementation for the rest of the run. A test replaces one to make it fail.
template <class Interface, class Implementation = Interface, class... Args>
Implementation& Provide(Args&&... args) {
  auto service = std::make_unique<Implementation>(std::forward<Args>(args)...);
  Implementation& provided = *service;
  engine::RunState<ServiceSlot<Interface>>().service = std::move(service);
  return provided;
}

template <class Interface>
Interface& Service() {
  const auto& service = engine::RunState<ServiceSlot<Interface>>().service;
  if (!service) throw std::logic_error("Nothing provides " + engine::TypeName(typeid(Interface)));
  return *service;
}

}  // namespace platform

// Turns one back-end operation into one result.
#pragma once

#include "game/core/async/async_result.h"
#include "game/online/backend/play_fab_response.h"
#include "platform/backend/client.h"
#include "platform/services.h"

namespace game {

inline backend::Client& BackendClient() { return platform::Service<backend::Client>(); }

// The response holds the error or the operation's answer. Throws backend::NotLoggedIn without a login.
template <class Response, class T, class... Params, class... Args>
AsyncResult<Response> SendRequest(T (backend::Server::*operation)(const backend::Caller&, Params...), Args... args) {
  AsyncResult<Response> result;
  const auto reply = [result](backend::Outcome<T> outcome) {
    if constexpr (std::is_same_v<T, backend::Done>) {
      result.Complete({std::move(outcome.error)});
    } else {
      result.Complete({{std::move(outcome.error)}, std::move(outcome.value)});
    }
  };
  BackendClient().Call(operation, reply, std::move(args)...);
  return result;
}

}  // namespace game

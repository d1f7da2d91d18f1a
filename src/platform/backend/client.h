// The game's end of the back end: it keeps the login and sends requests off the frame's thread.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/base/log.h"
#include "platform/backend/server.h"
#include "platform/worker.h"

namespace platform::backend {

struct NotLoggedIn : std::runtime_error {
  NotLoggedIn() : std::runtime_error("No player is logged in to the back end") {}
};

template <class T>
using Reply = std::type_identity_t<std::function<void(Outcome<T>)>>;

// Every request that is sent is answered once, on the main thread, on a later frame.
class Client {
 public:
  explicit Client(std::unique_ptr<Server> server) : server_(std::move(server)) {}

  std::string titleId;

  // All empty before the first login.
  const Session& CurrentSession() const { return session_; }

  // For an operation that needs a login; throws NotLoggedIn, sending nothing, without one.
  template <class T, class... Params, class... Args>
  void Call(T (Server::*operation)(const Caller&, Params...), Reply<T> reply, Args... args) {
    if (session_.ticket.empty()) throw NotLoggedIn();
    CallAnonymously(operation, std::move(reply), std::move(args)...);
  }

  // A session that comes back becomes the current one before the reply runs.
  template <class T, class... Params, class... Args>
  void CallAnonymously(T (Server::*operation)(const Caller&, Params...), Reply<T> reply, Args... args) {
    const Caller caller{titleId, session_.ticket, engine::Clock::UtcNow()};
    worker_.Ask<Outcome<T>>(
        [=, server = server_.get()]() -> Outcome<T> {
          try {
            return {std::nullopt, (server->*operation)(caller, args...)};
          } catch (const Error& error) {
            return {error};
          }
        },
        [this, reply = std::move(reply)](Outcome<T> outcome) {
          for (const std::string& note : server_->TakeNotes()) engine::Log::Warning("[Backend] {}", note);
          [[maybe_unused]] auto& session = session_;
          if constexpr (std::is_same_v<T, Session>) {
            if (!outcome.error) session = outcome.value;
          }
          reply(std::move(outcome));
        });
  }

 private:
  std::unique_ptr<Server> server_;
  Session session_;
  Worker worker_;
};

}  // namespace platform::backend

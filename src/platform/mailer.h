// Sends mail over SMTP with TLS.
#pragma once

#include <functional>
#include <string>

namespace platform {

// A message that an account sends to itself.
struct Mail {
  std::string host;
  int port = 0;
  std::string account, password;
  std::string subject, body;
};

class Mailer {
 public:
  virtual ~Mailer() = default;

  // Answers on a later frame, with an empty error on success.
  virtual void Send(Mail mail, std::function<void(const std::string& error)> done) = 0;
};

}  // namespace platform

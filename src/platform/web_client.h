// Web requests.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct WebResponse {
  // Empty on success. A status of 400 or more is an error too.
  std::string error;
  int status = 0;
  std::string body;
};

class WebClient {
 public:
  virtual ~WebClient() = default;

  // Answers on a later frame. Only http and https addresses are fetched; certificates are checked.
  virtual void Get(const std::string& address, std::function<void(const WebResponse&)> done) = 0;
};

}  // namespace platform

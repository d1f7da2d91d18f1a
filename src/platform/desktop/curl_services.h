// Web requests and mail through libcurl.
#pragma once

#include <atomic>

#include "platform/mailer.h"
#include "platform/web_client.h"
#include "platform/worker.h"

namespace platform {

// Both give up a transfer that is under way when the run ends.

class CurlWebClient : public WebClient {
 public:
  ~CurlWebClient() override { closing_ = true; }
  void Get(const std::string& address, std::function<void(const WebResponse&)> done) override;

 private:
  std::atomic<bool> closing_ = false;
  Worker worker_;
};

class CurlMailer : public Mailer {
 public:
  // The server's certificate must come from an authority in that PEM file, or without one from any that the system
  // trusts.
  explicit CurlMailer(std::string authoritiesFile = {}) : authoritiesFile_(std::move(authoritiesFile)) {}
  ~CurlMailer() override { closing_ = true; }
  void Send(Mail mail, std::function<void(const std::string& error)> done) override;

 private:
  const std::string authoritiesFile_;
  std::atomic<bool> closing_ = false;
  Worker worker_;
};

}  // namespace platform

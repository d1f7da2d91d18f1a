// Web requests, mail and addresses go only where they should.
#include <netinet/in.h>
#include <unistd.h>

#include "platform/desktop/curl_services.h"
#include "platform/desktop/desktop_device.h"
#include "support/world_test.h"

namespace platform {
namespace {

// Greets its one visitor with a fixed text, and notes what the visitor says until it hangs up.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string reply) {
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(socket_, 1);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    thread_ = std::jthread([this, reply] {
      const int visitor = accept(socket_, nullptr, nullptr);
      send(visitor, reply.data(), reply.size(), MSG_NOSIGNAL);
      shutdown(visitor, SHUT_WR);
      for (char c = 0; read(visitor, &c, 1) == 1;) heard_ += c;
      close(visitor);
    });
  }
  ~LoopbackServer() {
    Heard();
    close(socket_);
  }
  const std::string& Heard() {
    shutdown(socket_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    return heard_;
  }

  int port = 0;

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  std::string heard_;
  std::jthread thread_;
};

using WebServicesTest = test::WorldTest;

TEST_F(WebServicesTest, GetAnswersOnALaterFrameAndFetchesOnlyFromTheWeb) {
  setenv("no_proxy", "127.0.0.1", 1);
  LoopbackServer found("HTTP/1.0 200 OK\r\n\r\nhello"), missing("HTTP/1.0 404 Not Found\r\n\r\n");
  CurlWebClient client;
  std::vector<WebResponse> answers;
  for (const std::string& address :
       {fmt::format("http://127.0.0.1:{}/", found.port), fmt::format("http://127.0.0.1:{}/", missing.port),
        std::string("file:///etc/passwd")}) {
    client.Get(address, [&](const WebResponse& response) { answers.push_back(response); });
  }
  EXPECT_TRUE(answers.empty());
  RunFrames();
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0].error + answers[0].body, "hello");
  EXPECT_EQ(answers[1].error, "HTTP 404");
  EXPECT_NE(answers[2].error, "");
  EXPECT_EQ(answers[2].body, "");
}

TEST_F(WebServicesTest, MailIsNeverSentWithoutTls) {
  setenv("no_proxy", "127.0.0.1", 1);
  LoopbackServer server("220 ready\r\n250 AUTH PLAIN\r\n");
  CurlMailer mailer;
  std::string error;
  mailer.Send({"127.0.0.1", server.port, "me@example.org", "secret", "Subject", "Body"},
              [&](const std::string& reason) { error = reason; });
  RunFrames();
  EXPECT_NE(error, "");
  EXPECT_TRUE(server.Heard().starts_with("EHLO"));
  EXPECT_EQ(server.Heard().find("AUTH"), std::string::npos);
}

TEST_F(WebServicesTest, OnlyWebMailAndStoreAddressesAreOpened) {
  DesktopAddressOpener opener;
  EXPECT_TRUE(opener.Open("https://example.org/?a=$(b)"));
  for (const char* address : {"", "--help", "/bin/sh", "file:///etc/passwd"})
    EXPECT_FALSE(opener.Open(address)) << address;
}

}  // namespace
}  // namespace platform

// Web requests, mail and addresses go only where they should.
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/temp_folder.h"
#include "platform/desktop/curl_services.h"
#include "platform/desktop/desktop_device.h"
#include "support/world_test.h"

namespace platform {
namespace {

// Talks to its one visitor, and keeps what the visitor said.
class LoopbackServer {
 public:
  // Greets with a fixed text, and listens until the visitor hangs up.
  explicit LoopbackServer(std::string reply)
      : LoopbackServer([reply](int visitor, std::string& heard) {
          // The reply goes out before anything is read, so this server suits only talks where its
          // text does not depend on what the visitor says. MSG_NOSIGNAL makes a send to a visitor
          // who has already hung up fail with an error instead of raising SIGPIPE.
          send(visitor, reply.data(), reply.size(), MSG_NOSIGNAL);
          // Closes only the sending side: an HTTP/1.0 reply without a length ends where the stream
          // ends, while the loop below can still read.
          shutdown(visitor, SHUT_WR);
          for (char c = 0; read(visitor, &c, 1) == 1;) heard += c;
        }) {}
  explicit LoopbackServer(std::function<void(int visitor, std::string& heard)> talk) {
    // Port 0 lets the system pick a free one, and getsockname then reads it back into `port`.
    // Listening starts before the thread does, so a visitor may connect before accept is reached.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(socket_, 1);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    // `talk` is captured by copy because the thread outlives the constructor's parameter.
    thread_ = std::jthread([this, talk] {
      const int visitor = accept(socket_, nullptr, nullptr);
      talk(visitor, heard_);
      close(visitor);
    });
  }
  ~LoopbackServer() {
    Heard();
    close(socket_);
  }
  // Ends the talk and gives all that was heard. Shutting down the listening socket wakes an accept
  // that no visitor ever came to; `talk` then runs on an invalid descriptor, where its reads fail
  // at once. The join comes before `heard_` is returned, so the thread no longer writes to it.
  // Later calls find nothing to join and give the same text.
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

// The deleter is a plain function pointer returning void, so it must be named at each
// construction, and BIO_free_all fits where BIO_free, which returns int, would not.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// A mail server's side of the talk, with a certificate for 127.0.0.1 that it has signed itself.
class SmtpServer {
 public:
  SmtpServer() {
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, and the key that signs is the certificate's own, so a
    // client trusts it only if given this very certificate.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, since the signature covers the names, dates and key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    SSL_CTX_use_certificate(context_.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context_.get(), key.get());
    // The temporary BIO is freed at the end of this statement, which flushes and closes the file
    // before a mailer reads it.
    PEM_write_bio_X509(Owned<BIO>(BIO_new_file(CertificateFile().c_str(), "w"), BIO_free_all).get(), certificate.get());
  }

  std::string CertificateFile() const { return folder_.Path() / "server.pem"; }

  // `heard` gets only what was said under TLS.
  void Talk(int visitor, std::string& heard) const {
    // SSL_write has no MSG_NOSIGNAL, so a visitor who hangs up early would otherwise end the whole
    // test process.
    std::signal(SIGPIPE, SIG_IGN);
    for (const std::string_view reply : {"220 ready\r\n", "250 STARTTLS\r\n", "220 go ahead\r\n"}) {
      // The server speaks first, so "220 ready" waits for nothing; each later reply waits for one
      // line, EHLO and then STARTTLS. Reading byte by byte leaves the start of the TLS handshake
      // in the socket for SSL_accept.
      for (char c = 0; reply != "220 ready\r\n" && c != '\n' && read(visitor, &c, 1) == 1;) continue;
      send(visitor, reply.data(), reply.size(), 0);
    }
    const Owned<SSL> tls(SSL_new(context_.get()), SSL_free);
    SSL_set_fd(tls.get(), visitor);
    // A client that refuses the certificate breaks off here, so `heard` stays empty.
    if (SSL_accept(tls.get()) != 1) return;
    const auto answer = [&](std::string_view ending, std::string_view reply) {
      char c = 0;
      // `heard` grows across calls and still ends with the previous line's "\r\n", so at least one
      // byte must be read before the ending is compared.
      do {
        if (SSL_read(tls.get(), &c, 1) != 1) return;
        heard += c;
      } while (!heard.ends_with(ending));
      SSL_write(tls.get(), reply.data(), static_cast<int>(reply.size()));
    };
    // To the greeting, the login's two lines, the sender, the recipient and DATA.
    for (const char* reply : {"250 AUTH PLAIN", "334 ", "235 ok", "250 ok", "250 ok", "354 go ahead"}) {
      answer("\r\n", std::string(reply) + "\r\n");
    }
    // The message itself is many lines; only a line holding a single dot ends it.
    answer("\r\n.\r\n", "250 queued\r\n");
    answer("QUIT\r\n", "221 bye\r\n");
  }

 private:
  engine::TempFolder folder_;
  Owned<SSL_CTX> context_{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
};

class MailTest : public test::WorldTest {
 protected:
  // Gives the error.
  std::string Send(CurlMailer&& mailer, LoopbackServer& to) {
    setenv("no_proxy", "127.0.0.1", 1);
    // A send that is never answered keeps this text, and so cannot pass for the empty error of a
    // success.
    std::string error = "no answer";
    // The line break in the subject could start a header of its own, and the lone dot in the text
    // could end the message early.
    mailer.Send({"127.0.0.1", to.port, "me@example.org", "secret", "Report\nBcc: you", "First\n.\nLast"},
                [&](const std::string& reason) { error = reason; });
    RunFrames();
    return error;
  }

  SmtpServer smtp;
  // Declared after `smtp`, so it is destroyed first, and its destructor joins the thread that
  // still uses `smtp`.
  LoopbackServer server{std::bind_front(&SmtpServer::Talk, &smtp)};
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
  // Error and body are joined so that a failed request shows its reason in the test's output.
  EXPECT_EQ(answers[0].error + answers[0].body, "hello");
  EXPECT_EQ(answers[1].error, "HTTP 404");
  EXPECT_NE(answers[2].error, "");
  EXPECT_EQ(answers[2].body, "");
}

TEST_F(MailTest, IsNeverSentWithoutTls) {
  // Offers a login but no STARTTLS, so the mailer must leave after its EHLO.
  LoopbackServer plain("220 ready\r\n250 AUTH PLAIN\r\n");
  EXPECT_NE(Send(CurlMailer(), plain), "");
  EXPECT_TRUE(plain.Heard().starts_with("EHLO"));
  EXPECT_EQ(plain.Heard().find("AUTH"), std::string::npos);
}

TEST_F(MailTest, ReachesATrustedServerWholeAndUnderTls) {
  EXPECT_EQ(Send(CurlMailer(smtp.CertificateFile()), server), "");
  // The first is the login, in base 64.
  for (const char* part : {"AG1lQGV4YW1wbGUub3JnAHNlY3JldA==", "RCPT TO:<me@example.org>",
                           "Subject: Report Bcc: you\r\n", "\r\n\r\nFirst\r\n..\r\nLast\r\n.\r\n"}) {
    EXPECT_NE(server.Heard().find(part), std::string::npos) << part;
  }
}

TEST_F(MailTest, AnUntrustedCertificateIsRefusedBeforeTheLogin) {
  // The same server as above, but this mailer is not given its certificate.
  EXPECT_NE(Send(CurlMailer(), server).find("certificate"), std::string::npos);
  EXPECT_EQ(server.Heard(), "");
}

TEST_F(WebServicesTest, OnlyWebMailAndStoreAddressesAreOpened) {
  DesktopAddressOpener opener;
  // The query holds characters that a shell would expand.
  EXPECT_TRUE(opener.Open("https://example.org/?a=$(b)"));
  for (const char* address : {"", "--help", "/bin/sh", "file:///etc/passwd"}) {
    EXPECT_FALSE(opener.Open(address)) << address;
  }
}

}  // namespace
}  // namespace platform

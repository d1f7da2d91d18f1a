// Web requests and mail through libcurl.
#include "platform/desktop/curl_services.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <cstring>

#include "engine/base/strings.h"

namespace platform {
namespace {

constexpr long kConnectSeconds = 20;
// A transfer that moves nothing for this long has failed.
constexpr long kStallSeconds = 60;
constexpr std::size_t kLargestBody = 16 << 20;

// Linking libcurl and the score of libraries it brings cost each start more than a tenth of its time, and most runs
// make no transfer, so it is opened by the first.
struct Curl {
  // Opened once, on whichever thread asks first. It stays open to the end, for its libraries clean up at exit.
  static const Curl& Library() {
    static const Curl curl;
    return curl;
  }

  // Why libcurl could not be opened, or empty.
  std::string error;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_perform) easyPerform = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_slist_append) slistAppend = nullptr;
  decltype(&curl_slist_free_all) slistFreeAll = nullptr;

 private:
  Curl() {
    // The name of the library whose headers this was built with.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      error = dlerror();
      return;
    }
    Find(library, "curl_easy_init", easyInit);
    Find(library, "curl_easy_cleanup", easyCleanup);
    Find(library, "curl_easy_setopt", easySetopt);
    Find(library, "curl_easy_perform", easyPerform);
    Find(library, "curl_easy_strerror", easyStrerror);
    Find(library, "curl_easy_getinfo", easyGetinfo);
    Find(library, "curl_slist_append", slistAppend);
    Find(library, "curl_slist_free_all", slistFreeAll);
  }

  template <class Function>
  void Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function && error.empty()) error = fmt::format("libcurl has no {}", name);
  }
};

using StringList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

class Transfer {
 public:
  Transfer(const Curl& curl, const std::string& address, const char* protocols, std::atomic<bool>& closing)
      : curl_(curl), handle_(curl.easyInit(), curl.easyCleanup) {
    Set(CURLOPT_URL, address.c_str());
    Set(CURLOPT_PROTOCOLS_STR, protocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFOFUNCTION, &ShouldAbort);
    Set(CURLOPT_XFERINFODATA, &closing);
  }

  template <class T>
  void Set(CURLoption option, T value) {
    const CURLcode code = curl_.easySetopt(handle_.get(), option, value);
    if (refused_ == CURLE_OK) refused_ = code;
  }
  // The error, or nothing. A transfer that any option was refused for is not made: a library too old for one would
  // otherwise drop a limit, such as the protocols allowed, without a word.
  std::string Perform() {
    const CURLcode code = refused_ != CURLE_OK ? refused_ : curl_.easyPerform(handle_.get());
    return code == CURLE_OK ? "" : curl_.easyStrerror(code);
  }
  int Status() const {
    long status = 0;
    curl_.easyGetinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }

 private:
  static int ShouldAbort(void* closing, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(closing)->load();
  }

  const Curl& curl_;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_;
  CURLcode refused_ = CURLE_OK;
};

std::size_t AppendToBody(char* data, std::size_t, std::size_t size, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + size > kLargestBody) return 0;
  body.append(data, size);
  return size;
}

std::size_t TakeFromMessage(char* buffer, std::size_t size, std::size_t count, void* source) {
  auto& rest = *static_cast<std::string_view*>(source);
  const std::size_t taken = rest.copy(buffer, size * count);
  rest.remove_prefix(taken);
  return taken;
}

// A line break in a header would start another header.
std::string OneLine(std::string text) {
  std::ranges::replace_if(
      text, [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

WebResponse Fetch(const std::string& address, std::atomic<bool>& closing) {
  const Curl& curl = Curl::Library();
  if (!curl.error.empty()) return {.error = curl.error};
  WebResponse response;
  Transfer transfer(curl, address, "http,https", closing);
  transfer.Set(CURLOPT_FOLLOWLOCATION, 1L);
  transfer.Set(CURLOPT_MAXREDIRS, 10L);
  transfer.Set(CURLOPT_WRITEFUNCTION, &AppendToBody);
  transfer.Set(CURLOPT_WRITEDATA, &response.body);
  response.error = transfer.Perform();
  response.status = transfer.Status();
  if (response.error.empty() && response.status >= 400) response.error = fmt::format("HTTP {}", response.status);
  return response;
}

std::string Deliver(const Mail& mail, const std::string& authoritiesFile, std::atomic<bool>& closing) {
  const Curl& curl = Curl::Library();
  if (!curl.error.empty()) return curl.error;
  const std::string account = OneLine(mail.account);
  const std::string message = fmt::format(
      "From: <{0}>\r\nTo: <{0}>\r\nSubject: {1}\r\nMIME-Version: 1.0\r\n"
      "Content-Type: text/plain; charset=utf-8\r\n\r\n{2}\r\n",
      account, OneLine(mail.subject), engine::ReplaceAll(engine::ReplaceAll(mail.body, "\r", ""), "\n", "\r\n"));
  std::string_view rest = message;
  const StringList recipients(curl.slistAppend(nullptr, account.c_str()), curl.slistFreeAll);

  Transfer transfer(curl, fmt::format("smtp://{}:{}", mail.host, mail.port), "smtp", closing);
  transfer.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  if (!authoritiesFile.empty()) transfer.Set(CURLOPT_CAINFO, authoritiesFile.c_str());
  transfer.Set(CURLOPT_USERNAME, account.c_str());
  transfer.Set(CURLOPT_PASSWORD, mail.password.c_str());
  transfer.Set(CURLOPT_MAIL_FROM, account.c_str());
  transfer.Set(CURLOPT_MAIL_RCPT, recipients.get());
  transfer.Set(CURLOPT_UPLOAD, 1L);
  transfer.Set(CURLOPT_READFUNCTION, &TakeFromMessage);
  transfer.Set(CURLOPT_READDATA, &rest);
  return transfer.Perform();
}

}  // namespace

void CurlWebClient::Get(const std::string& address, std::function<void(const WebResponse&)> done) {
  worker_.Ask<WebResponse>([this, address] { return Fetch(address, closing_); }, std::move(done));
}

void CurlMailer::Send(Mail mail, std::function<void(const std::string&)> done) {
  worker_.Ask<std::string>([this, mail = std::move(mail)] { return Deliver(mail, authoritiesFile_, closing_); },
                           std::move(done));
}

}  // namespace platform

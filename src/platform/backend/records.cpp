// What the back end's requests carry and its answers hold.
#include "platform/backend/records.h"

#include <fmt/format.h>

namespace platform::backend {

// Turns a back-end error into readable text. Report puts the code's name before the message and
// adds the details, which DetailsText flattens into a single string, in brackets at the end.
std::string_view Error::CodeName() const {
  switch (code) {
    case ErrorCode::InvalidParams:
      return "InvalidParams";
    case ErrorCode::AccountNotFound:
      return "AccountNotFound";
    case ErrorCode::AccountBanned:
      return "AccountBanned";
    case ErrorCode::InvalidEmailOrPassword:
      return "InvalidEmailOrPassword";
    case ErrorCode::EmailAddressNotAvailable:
      return "EmailAddressNotAvailable";
    case ErrorCode::AccountAlreadyLinked:
      return "AccountAlreadyLinked";
    case ErrorCode::AccountDeleted:
      return "AccountDeleted";
    case ErrorCode::NotAuthenticated:
      return "NotAuthenticated";
    case ErrorCode::NotAuthorised:
      return "NotAuthorised";
    case ErrorCode::NotFound:
      return "NotFound";
    case ErrorCode::NameNotAvailable:
      return "NameNotAvailable";
    case ErrorCode::WrongPrice:
      return "WrongPrice";
    case ErrorCode::InsufficientFunds:
      return "InsufficientFunds";
    case ErrorCode::ProviderUnavailable:
      return "ProviderUnavailable";
    case ErrorCode::ServiceBusy:
      return "ServiceBusy";
    case ErrorCode::ServiceUnavailable:
      return "ServiceUnavailable";
    case ErrorCode::ServiceFull:
      return "ServiceFull";
  }
  // Reached only by a value outside the enum. Without a default case, compilers can warn when a
  // new code has no name here.
  return "Unknown";
}

std::string Error::DetailsText() const {
  std::vector<std::string> lines;
  // Keys come out in the map's sorted order. A key "Email" with the texts "taken" and "too long"
  // gives "Email: taken, too long".
  for (const auto& [key, texts] : details) lines.push_back(fmt::format("{}: {}", key, fmt::join(texts, ", ")));
  return fmt::to_string(fmt::join(lines, "; "));
}

std::string Error::Report() const {
  // With no details the brackets go too, as in "NotFound: no such item".
  return fmt::format("{}: {}{}", CodeName(), message, details.empty() ? "" : " (" + DetailsText() + ")");
}

}  // namespace platform::backend

// The bug report that a player can mail to the developers.
#include "engine/base/version.h"
#include "game/core/global.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/online/remote/ab_testing_handler.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/mailer.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace game {
namespace {

using platform::Service;

// Builds a bug report from the player's words, the user id, the version, the device model, the
// test groups and the stored preferences, and hands it to the mail service. The public sends end
// in one function that reads the account from the settings. A failure found before the hand-over
// is reported at once, and a later one through the service's callback.
constexpr int kSubmissionPort = 587;
// Reports are sorted by this label, whatever the device; its model is in the body.
constexpr std::string_view kPlatformLabel = "ANDROID";

// Logs the reason, which the callback does not receive, and accepts an empty callback.
void ReportFailure(std::string_view reason, const Action& onSendFailed) {
  Log::Error("Failed to send mail because {}", reason);
  if (onSendFailed) onSendFailed();
}

}  // namespace

bool Global::SendSaveDataToDevTeam(const std::string& userExplanation, const Action& onSentCompleted) {
  const int count = SaturatingAdd(ExtendedPlayerPrefs::GetInt(TimesSentBugReportPrefKey), 1);
  // The count is stored before the send, so an attempt that fails is counted too. It stops at the
  // largest integer instead of wrapping.
  ExtendedPlayerPrefs::SetInt(TimesSentBugReportPrefKey, count);

  const std::string userId = Service<platform::ProductAnalytics>().UserId();
  const std::string subject = fmt::format("Bug Report (v{}) ({}): ({}{} Report From User: {})", ApplicationVersion(),
                                          kPlatformLabel, count, GetCounterSuffix(count), userId);
  const std::string body = fmt::format(
      "{}\n\nDelta DNA User ID:\n{}\n\nVersion:\n{}\n\nDevice Info:\n{} => {}\n\nA/B Grouping:\n{}\n\nSave Data:\n{}",
      userExplanation, userId, ApplicationVersion(), kPlatformLabel, Service<platform::Device>().model,
      ABTestingHandler::GetABTestAssignmentLogs(), ExtendedPlayerPrefs::SerialisePlayerPrefs());
  // The same callback serves success and failure, so the caller learns that the attempt is over,
  // not how it went.
  return SendSmtpMail(subject, body, onSentCompleted, onSentCompleted);
}

bool Global::SendSmtpMail(const std::string& subjectLine, const std::string& emailContents, const Action& onSent,
                          const Action& onSendFailed) {
  const auto& settings = Service<platform::Settings>();
  platform::Mail mail{.host = settings.Get("reportMailHost"),
                      .port = kSubmissionPort,
                      .account = settings.Get("reportMailAccount"),
                      .password = settings.Get("reportMailPassword"),
                      .subject = subjectLine,
                      .body = emailContents + "\n\n\nKind wishes and best regards,\nMail Bot"};
  // Checked before the hand-over; here the failure callback runs before this function returns
  // false.
  if (mail.host.empty() || mail.account.empty()) {
    ReportFailure("the settings name no mail server and account", onSendFailed);
    return false;
  }
  // The callbacks are captured by copy, so they stay valid if the service answers after this
  // function has returned. An empty error text means success.
  Service<platform::Mailer>().Send(std::move(mail), [onSent, onSendFailed](const std::string& error) {
    if (!error.empty()) {
      ReportFailure(error, onSendFailed);
    } else if (onSent) {
      onSent();
    }
  });
  // Says only that the mail was handed over; the outcome comes through the callbacks.
  return true;
}

bool Global::SendSmtpMail(const std::string& emailContents, const Action& onSent, const Action& onSendFailed) {
  return SendSmtpMail("Automated Mail Bot Email", emailContents, onSent, onSendFailed);
}

}  // namespace game

// Consent asked on a sheet, and remembered in the profile's preferences.
#include "platform/desktop/sheet_consent.h"

#include "engine/base/event.h"
#include "engine/scene/world.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/sheets.h"

namespace platform {
namespace {

// The callback is captured by copy, since the caller's reference may be gone by the time the
// action runs. An empty optional reports that there was no error.
void AnswerLater(const Consent::Callback& onDone) {
  engine::World::Current().Post([onDone] { onDone(std::nullopt); });
}

}  // namespace

// The preference already reads 1 while its write is still pending, so the flag holds ads back
// until Stored hears of success.
bool SheetConsent::CanRequestAds() const { return !unsaved_ && Service<Preferences>().GetInt(kPreference) == 1; }

void SheetConsent::UpdateInformation(Callback onDone) { AnswerLater(onDone); }

void SheetConsent::ShowFormIfRequired(Callback onDone) {
  // Tests for the key, not its value: a stored refusal of 0 also counts as answered and shows no
  // sheet.
  if (Service<Preferences>().HasKey(kPreference)) return AnswerLater(onDone);
  Service<Sheets>().Show({.name = sheet::kConsent, .onAnswer = engine::Bind(*this, &SheetConsent::Answered, onDone)});
}

void SheetConsent::Answered(const Callback& onDone, std::string_view answer) {
  Preferences& preferences = Service<Preferences>();
  // Anything but exactly "Accept" is stored as 0, a refusal.
  preferences.SetInt(kPreference, answer == "Accept");
  unsaved_ = true;
  preferences.RequestWriteThen(engine::Bind(*this, &SheetConsent::Stored, onDone));
}

void SheetConsent::Stored(const Callback& onDone, bool written) {
  unsaved_ = !written;
  if (written) return onDone(std::nullopt);
  onDone(Error{.message = "the answer could not be saved, so no notes are kept in this run"});
}

}  // namespace platform

// Consent asked on a sheet, and remembered in the profile's preferences.
#include "platform/desktop/sheet_consent.h"

#include "engine/scene/world.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/sheets.h"

namespace platform {
namespace {

void AnswerLater(const Consent::Callback& onDone) {
  engine::World::Current().Post([onDone] { onDone(std::nullopt); });
}

}  // namespace

bool SheetConsent::CanRequestAds() const { return Service<Preferences>().GetInt(kPreference) == 1; }

void SheetConsent::UpdateInformation(Callback onDone) { AnswerLater(onDone); }

void SheetConsent::ShowFormIfRequired(Callback onDone) {
  if (Service<Preferences>().HasKey(kPreference)) return AnswerLater(onDone);
  Service<Sheets>().Show({.name = sheet::kConsent, .onAnswer = [onDone](std::string_view answer) {
                            Preferences& preferences = Service<Preferences>();
                            preferences.SetInt(kPreference, answer == "Accept");
                            preferences.RequestWrite();
                            onDone(std::nullopt);
                          }});
}

}  // namespace platform

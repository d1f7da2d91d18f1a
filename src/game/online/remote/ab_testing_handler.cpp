// Which control group the player is in at each decision point of the A/B tests.
#include "game/online/remote/ab_testing_handler.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "engine/base/strings.h"

namespace game {
namespace {

using TestDetails = ABTestingHandler::TestDetails;
using ControlGroup = ABTestingHandler::ControlGroup;

// One decision point and what was assigned there. Find returns the first match, so an id should be
// in the list only once.
struct Assignment {
  std::string decisionPointId;
  TestDetails details;
};

// In the order of assignment.
std::vector<Assignment>& Assignments() { return RunState<std::vector<Assignment>>(); }

// The pointer leads into the vector: adding an entry or clearing the list makes it invalid, so use
// it at once and do not keep it.
TestDetails* Find(std::string_view decisionPointId) {
  const auto found = std::ranges::find(Assignments(), decisionPointId, &Assignment::decisionPointId);
  return found == Assignments().end() ? nullptr : &found->details;
}

// Gives the getters below one common fallback, so none of them has to deal with a missing entry.
TestDetails DetailsOrNeutral(std::string_view decisionPointId) {
  return ABTestingHandler::GetTestDetails(decisionPointId).value_or(TestDetails{});
}

// By its first character: a letter in either case, or a digit.
ControlGroup GroupOfVariant(std::string_view variantName) {
  // substr accepts an empty name and gives an empty text, which neither parse below takes, so the
  // group is A.
  const std::string first = ToUpper(variantName.substr(0, 1));
  // A digit is taken as the numeric value of the group.
  if (const auto digit = ParseInt(first)) return static_cast<ControlGroup>(*digit);
  // "beta" becomes "B" and gives group B; a name that starts with a sign such as "_" gives A.
  return ParseEnum<ControlGroup>(first).value_or(ControlGroup::A);
}

}  // namespace

// Forced groups go too, as they are kept in the same list.
void ABTestingHandler::Reset() { Assignments().clear(); }

bool ABTestingHandler::HasTestDetails(std::string_view decisionPointId) { return Find(decisionPointId) != nullptr; }

// Returns a copy, which stays valid when the list changes.
std::optional<TestDetails> ABTestingHandler::GetTestDetails(std::string_view decisionPointId) {
  const TestDetails* details = Find(decisionPointId);
  return details ? std::optional(*details) : std::nullopt;
}

ControlGroup ABTestingHandler::GetControlGroup(std::string_view decisionPointId) {
  return DetailsOrNeutral(decisionPointId).controlGroup;
}

// None has two causes: there is no entry, or the entry has no name. HasTestDetails tells them
// apart.
std::optional<std::string> ABTestingHandler::GetTestName(std::string_view decisionPointId) {
  return DetailsOrNeutral(decisionPointId).testName;
}

ABTestingHandler::TestType ABTestingHandler::GetTestType(std::string_view decisionPointId) {
  return DetailsOrNeutral(decisionPointId).testType;
}

// Follows from the group alone, so a player forced into B counts as experimental even where no
// test runs.
ABTestingHandler::UserGroup ABTestingHandler::GetUserGroupType(std::string_view decisionPointId) {
  return DetailsOrNeutral(decisionPointId).UserGroup();
}

void ABTestingHandler::DebugForceUserIntoControlGroup(std::string_view decisionPointId, ControlGroup controlGroup) {
  // Adds a neutral entry when there is none, so that Find on the next line cannot return null.
  if (!HasTestDetails(decisionPointId)) Assignments().push_back({std::string(decisionPointId), {}});
  // Only the group changes. A new entry keeps the type NotTesting, and an existing one its name
  // and ids.
  Find(decisionPointId)->controlGroup = controlGroup;
}

std::string ABTestingHandler::GetABTestAssignmentLogs() {
  std::string text;
  for (const auto& [id, details] : Assignments()) {
    // The line break goes before each entry but the first, so the text does not end in one.
    text += fmt::format("{}{}: {}", text.empty() ? "" : "\n", id, EnumName(details.controlGroup));
  }
  return text;
}

// The try covers the whole body, so a field of the wrong type gives none and not half-filled
// details. The result is only returned, not added to the assignments.
std::optional<TestDetails> ABTestingHandler::ConvertTestDetails(std::string_view response) try {
  const auto parsed = engine::ParseJson(response);
  if (!parsed || parsed->empty()) return std::nullopt;
  const nlohmann::json& json = *parsed;
  // Without event parameters the lookups below work on an empty object and give their defaults.
  // JSON that is not an object makes value() throw, which ends in none.
  const auto event = json.value("eventParams", nlohmann::json::object());

  TestDetails details;
  details.transactionId = json.value("transactionID", std::int64_t{});
  details.engagementId = event.value("responseEngagementID", std::int64_t{});
  // contains() has to come first, because [] on a constant object must not be used with a missing
  // key.
  if (event.contains("responseEngagementName")) details.testName = event["responseEngagementName"].get<std::string>();
  // A response of another type keeps group A, even if it names a variant.
  if (event.value("responseEngagementType", "") == "ABTEST") {
    details.testType = TestType::ABTest;
    details.controlGroup = GroupOfVariant(event.value("responseVariantName", ""));
  }
  return details;
} catch (const nlohmann::json::exception&) {
  return std::nullopt;
}

}  // namespace game

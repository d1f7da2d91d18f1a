// Which control group the player is in at each decision point of the A/B tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

class ABTestingHandler {
 public:
  NAMED_MEMBER_ENUM(ControlGroup, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z)
  enum class TestType { NotTesting, ABTest };
  enum class UserGroup { RegularUser, ExperimentalUser };

  static constexpr int MaxControlGroupAmount = 26;

  struct TestDetails {
    std::int64_t transactionId = 0;
    std::int64_t engagementId = 0;
    std::optional<std::string> testName;
    TestType testType = TestType::NotTesting;
    ControlGroup controlGroup = ControlGroup::A;

    ABTestingHandler::UserGroup UserGroup() const {
      return controlGroup == ControlGroup::A ? UserGroup::RegularUser : UserGroup::ExperimentalUser;
    }
  };

  static void Reset();
  // A decision point without an entry is in group A and not under test.
  static ControlGroup GetControlGroup(std::string_view decisionPointId);
  static bool HasTestDetails(std::string_view decisionPointId);
  static std::optional<TestDetails> GetTestDetails(std::string_view decisionPointId);
  static std::optional<std::string> GetTestName(std::string_view decisionPointId);
  static TestType GetTestType(std::string_view decisionPointId);
  static UserGroup GetUserGroupType(std::string_view decisionPointId);

  static void DebugForceUserIntoControlGroup(std::string_view decisionPointId, ControlGroup controlGroup);
  static std::string GetABTestAssignmentLogs();
  // Reads an engagement response, given as JSON text. None for an empty or unreadable one.
  static std::optional<TestDetails> ConvertTestDetails(std::string_view response);
};

}  // namespace game

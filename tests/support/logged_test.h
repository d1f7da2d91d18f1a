// The base of the fixtures that run frames: it keeps the log, and any fault that the test did not expect fails it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace test {

class LoggedTest : public testing::Test {
 protected:
  ~LoggedTest() override { EXPECT_EQ(std::ssize(faults_), expectedFaults) << testing::PrintToString(faults_); }

  engine::Log::Sink LogSink() {
    return [this](engine::Log::Level level, std::string_view message) {
      log.emplace_back(message);
      if (level == engine::Log::Level::Fault) faults_.emplace_back(message);
    };
  }
  // Whether some log line holds the text.
  bool Logged(std::string_view text) const {
    return std::ranges::any_of(log, [&](const std::string& line) { return line.find(text) != line.npos; });
  }

  std::vector<std::string> log;
  int expectedFaults = 0;

 private:
  std::vector<std::string> faults_;
};

}  // namespace test

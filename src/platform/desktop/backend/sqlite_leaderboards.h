// Best scores in the back end's file, shown on a sheet.
#pragma once

#include "platform/desktop/backend/database.h"
#include "platform/leaderboards.h"
#include "platform/worker.h"

namespace platform {

// Signing in enrols the device, and fails only when the file cannot be used.
class SqliteLeaderboards : public Leaderboards {
 public:
  SqliteLeaderboards(std::filesystem::path file, const std::string& deviceId);

  void SignIn(bool interactive, Reply reply) override;
  bool IsSignedIn() const override { return member_.has_value(); }
  void ReportScore(const std::string& leaderboardId, int score, Reply reply) override;
  // When the file cannot be read, the sheet has no rows and the field "unavailable".
  void Show(const std::string& leaderboardId) override;

 private:
  using Rows = std::vector<backend::Database::Row>;
  // Runs the query on the worker. A failure is logged, and answered with none.
  void Ask(std::function<Rows()> query, std::function<void(const std::optional<Rows>&)> answer);

  backend::Database database_;
  std::string deviceDigest_;
  std::optional<int> member_;
  bool opening_ = false;
  Worker worker_;
};

}  // namespace platform

// The back end's SQLite file: its connection, its tables and its transactions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/records.h"

struct sqlite3;

namespace platform::backend {

// For one thread. Every failure is thrown as an Error, and a lock held by someone else is waited for only briefly. It
// neither opens nor writes on a disk that is nearly full.
class Database {
 public:
  // A bound value.
  struct Parameter {
    Parameter(std::int64_t value) : number(value) {}
    Parameter(const std::string& value) : text(&value) {}
    Parameter(engine::DateTime time) : number(time.time_since_epoch().count()) {}

    std::int64_t number = 0;
    const std::string* text = nullptr;
  };
  // Null reads as empty or 0.
  class Row {
   public:
    const std::string& Text(int column) const { return texts_.at(column); }
    int Int(int column) const;
    engine::DateTime Time(int column) const { return engine::DateTime(engine::TimeSpan(numbers_.at(column))); }

   private:
    friend class Database;
    std::vector<std::string> texts_;
    std::vector<std::int64_t> numbers_;
  };

  // The file is opened, and created if need be, by the first transaction; after a failure, by the next one again.
  explicit Database(std::filesystem::path file) : file_(std::move(file)) {}

  // Each runs the work as one transaction, which an exception rolls back.
  template <class Work>
  auto Read(Work work) {
    return Transact("BEGIN", work);
  }
  template <class Work>
  auto Write(Work work) {
    return Transact("BEGIN IMMEDIATE", work);
  }

  // Inside a transaction.
  std::vector<Row> Query(const char* sql, std::initializer_list<Parameter> parameters = {});
  bool Any(const char* sql, std::initializer_list<Parameter> parameters) { return !Query(sql, parameters).empty(); }

 private:
  template <class Work>
  auto Transact(const char* begin, Work& work) {
    decltype(work()) result{};
    RunTransaction(begin, [&] { result = work(); });
    return result;
  }
  void RunTransaction(const char* begin, const std::function<void()>& work);
  // Throws unless the disk has room for the file to grow.
  void KeepRoomFree() const;
  void Open();
  void Execute(const char* sql);
  void Check(int result) const;

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_{nullptr, nullptr};
};

}  // namespace platform::backend

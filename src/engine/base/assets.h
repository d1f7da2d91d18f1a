// The files under assets/, by their path from there.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/run_state.h"

namespace engine {

class Assets {
 public:
  // The folder "assets" beside the program, unless WINDUP_ASSETS names another.
  static const std::filesystem::path& Root();

  static bool Exists(std::string_view path);
  // The paths of all files below the folder, sorted.
  static std::vector<std::string> List(std::string_view folder);

  // These throw an AssetError for a missing or malformed file.
  static std::string ReadText(std::string_view path);
  static Data ReadData(std::string_view path);

  // The file parsed once and valid until the run ends, for readers that take it apart later and finish it themselves.
  static const Data& ReadDataOnce(std::string_view path);

  // Reads the file into the record, and then fails on any key that the record's reader did not ask for.
  template <class Record>
  static void ReadInto(std::string_view path, Record& record) {
    const Data data = ReadData(path);
    Read(data, record);
    data.Finish();
  }

  // The file as a record, read once and valid until the run ends.
  template <class Record>
  static const Record& Load(std::string_view path) {
    auto& records = RunState<Cache<Record>>().records;
    auto found = records.find(path);
    if (found == records.end()) {
      Record record{};
      ReadInto(path, record);
      found = records.emplace(path, std::move(record)).first;
    }
    return found->second;
  }

 private:
  template <class Record>
  struct Cache {
    std::map<std::string, Record, std::less<>> records;
  };
};

}  // namespace engine

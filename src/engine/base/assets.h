// The files under assets/, by their path from there.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/run_state.h"

namespace engine {

// One kind of file and what reads one of them: a prefix that ends in '/' takes the files of its type below that folder,
// and any other names one file.
struct RecordKind {
  using Reader = void (*)(std::string_view path);

  // Only with a reader, so that no entry can leave its files unread.
  consteval RecordKind(std::string_view prefix, Reader read, std::string_view type = ".json")
      : prefix(prefix), read(read), type(type) {
    if (!read) throw std::invalid_argument("a kind of file needs a reader");
  }

  bool Takes(std::string_view path) const {
    return prefix.ends_with('/') ? path.starts_with(prefix) && path.ends_with(type) : path == prefix;
  }

  std::string_view prefix;
  Reader read;
  std::string_view type;
};

class Assets {
 public:
  // The folder "assets" beside the program, unless WINDUP_ASSETS names another.
  static const std::filesystem::path& Root();
  // Another folder until the run ends, for a test with files of its own.
  static void SetRootForRun(std::filesystem::path root);

  static bool Exists(std::string_view path);
  // The paths of all files below the folder, sorted, less hidden files and editors' backups. Throws an AssetError that
  // names a folder or file that cannot be read.
  static std::vector<std::string> List(std::string_view folder);

  // The names that the files of that type below `folder`, which ends in '/', go by: their paths below it, without the
  // type. None for a folder that is not there.
  static std::vector<std::string> NamesIn(std::string_view folder, std::string_view type);
  // Fails on `data`, where a record names the file `folder` + `name` + `type`, unless there is one: with `reason` and
  // the nearest names that the folder's files of that type go by, so a misspelt reference stops the start where it is.
  static void RequireFile(const Data& data, std::string_view name, std::string_view folder, std::string_view type,
                          std::string_view reason);

  // These throw an AssetError for a missing or malformed file. Every read of a file below the root comes through
  // ReadText.
  static std::string ReadText(std::string_view path);
  // Tells `watcher`, on the reading thread, of each file that ReadText reads, until another or none is set: for a test
  // that follows what a start reads.
  static void WatchReads(std::function<void(std::string_view path)> watcher);
  // Checks nothing that is left unread: for a look at a few values. A record is read through ReadInto or Load.
  static Data ReadData(std::string_view path);

  // Reads the file through `reader`, a record with a `Read` of its own or a function of the data whose result this
  // returns, and then fails on any key that the reader did not ask for.
  template <class Reader>
  static auto ReadInto(std::string_view path, Reader&& reader) {
    return ReadData(path).ReadWhole(std::forward<Reader>(reader));
  }

  // As ReadInto, from the file parsed once (ReadDataOnce): for one that is built into scene objects more than once,
  // such as scenery, where what the start-up check read is what the game builds from.
  template <class Reader>
  static auto ReadKeptInto(std::string_view path, Reader&& reader) {
    return ReadDataOnce(path).ReadWhole(std::forward<Reader>(reader));
  }

  // The file as a record, read once and valid until the run ends.
  template <class Record>
  static const Record& Load(std::string_view path) {
    return Keep<Record>(path, [path] { return ReadRecord<Record>(path); });
  }

  // The record that `build` makes for the file, built once and valid until the run ends: for one that is built from
  // parts rather than read straight from its file.
  template <class Record, class Build>
  static const Record& Keep(std::string_view path, Build&& build) {
    auto& records = RunState<Cache<Record>>().records;
    auto found = records.find(path);
    if (found == records.end()) found = records.emplace(path, build()).first;
    return found->second;
  }

  // The records of that type that Load and Keep hold so far, by path: after the start's check, every one of its files.
  template <class Record>
  static const std::map<std::string, Record, std::less<>>& Kept() {
    return RunState<Cache<Record>>().records;
  }

  // A file that records are built from, such as a model that others include: read once, and let go by
  // FinishDataReadOnce, when the start-up check has built every record that needs it.
  template <class Part>
  static const Part& LoadPart(std::string_view path) {
    auto& parts = RunState<Parts<Part>>();
    auto found = parts.records.find(path);
    if (found == parts.records.end()) {
      if (!std::exchange(parts.dropsAtFinish, true)) {
        RunState<PartDrops>().drops.push_back([] { RunState<Parts<Part>>().records.clear(); });
      }
      found = parts.records.emplace(path, ReadRecord<Part>(path)).first;
    }
    return found->second;
  }

  // The file parsed once and valid until the run ends, for one that many readers each take a part of. What none of
  // them asked for is refused by FinishDataReadOnce, which the start-up check calls once every record has been read,
  // and which then lets go of the parts.
  static const Data& ReadDataOnce(std::string_view path);
  static void FinishDataReadOnce();

  // Reads every file below the root through the first kind that takes it, and then finishes the files read once. A
  // file of no kind fails, so that a new kind of file cannot go unread, and so does any throw, naming the file. What an
  // editor leaves beside the files, such as a spreadsheet's lock, is passed over with a line in the log.
  static void CheckRecords(std::span<const RecordKind> kinds);

 private:
  template <class Record>
  static Record ReadRecord(std::string_view path) {
    Record record{};
    ReadInto(path, record);
    return record;
  }

  template <class Record>
  struct Cache {
    std::map<std::string, Record, std::less<>> records;
  };
  template <class Part>
  struct Parts : Cache<Part> {
    bool dropsAtFinish = false;
  };
  struct PartDrops {
    std::vector<void (*)()> drops;
  };
};

}  // namespace engine

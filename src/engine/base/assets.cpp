// The files under assets/.
#include "engine/base/assets.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Not run state, which is the main thread's alone: pictures are also painted on others.
fs::path& ChosenRoot() {
  static fs::path chosen;
  return chosen;
}

// Refuses a file that no kind takes, naming the nearest kinds, each written as what it takes, such as "clips/*.json".
[[noreturn]] void FailUntaken(std::span<const RecordKind> kinds, std::string_view path) {
  std::vector<std::string> patterns;
  for (const RecordKind& kind : kinds) {
    patterns.push_back(kind.prefix.ends_with('/') ? fmt::format("{}*{}", kind.prefix, kind.type)
                                                  : std::string(kind.prefix));
  }
  throw AssetError(fmt::format(
      "assets/{}: {}", path,
      NotAmong("no reader takes this file", std::vector<std::string_view>(patterns.begin(), patterns.end()), path)));
}

// Hidden files, such as a spreadsheet's lock on an open table or a desktop's notes on a folder, and an editor's backups
// and autosaves: what is left beside an asset while it is being edited, and is no asset.
bool LeftByEditor(std::string_view name) {
  return name.starts_with('.') || name.ends_with('~') ||
         (name.size() > 1 && name.starts_with('#') && name.ends_with('#'));
}

struct Listing {
  std::vector<std::string> files, passedOver;
};

std::string Relative(const fs::path& path) {
  const fs::path relative = path.lexically_relative(Assets::Root());
  return relative == "." ? "" : relative.generic_string();
}

// What an entry that is neither a file nor a folder is, or nothing for one that went away while it was listed.
std::string StrayKind(const fs::directory_entry& entry) {
  std::error_code error;
  switch (fs::symlink_status(entry.path(), error).type()) {
    case fs::file_type::not_found:
      return {};
    case fs::file_type::symlink:
      switch (fs::status(entry.path(), error).type()) {
        case fs::file_type::not_found:
          return "a link that leads nowhere";
        case fs::file_type::directory:
          return "a link to a folder";
        default:
          return "a link to what is not a file";
      }
    case fs::file_type::fifo:
      return make_error_code(NotAFileError::Pipe).message();
    case fs::file_type::character:
    case fs::file_type::block:
      return make_error_code(NotAFileError::Device).message();
    case fs::file_type::socket:
      return make_error_code(NotAFileError::Socket).message();
    default:
      return make_error_code(NotAFileError::Other).message();
  }
}

// A folder at a time, so that one that cannot be read is named. Links to folders are refused rather than followed, as
// they could lead round in a loop or out of the assets.
void WalkFolder(const fs::path& folder, Listing& listing) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const fs::path& path = entry->path();
    if (LeftByEditor(path.filename().native())) {
      listing.passedOver.push_back(Relative(path));
      continue;
    }
    std::error_code status;
    if (entry->is_directory(status) && !entry->is_symlink(status)) {
      WalkFolder(path, listing);
    } else if (entry->is_regular_file(status)) {
      listing.files.push_back(Relative(path));
    } else if (status && status != std::errc::no_such_file_or_directory) {
      // Such as a link that leads round to itself.
      throw AssetError(fmt::format("assets/{}: this file cannot be read: {}", Relative(path), status.message()));
    } else if (const std::string stray = StrayKind(*entry); !stray.empty()) {
      // Left there by mistake: passed over, what it was meant to hold would go missing without a word.
      throw AssetError(
          fmt::format("assets/{}: {}; the assets hold only files and folders, so take it away or put a "
                      "file in its place",
                      Relative(path), stray));
    }
  }
  if (error)
    throw AssetError(fmt::format("assets/{}: this folder cannot be read: {}", Relative(folder), error.message()));
}

// The files below the folder, and apart from them what editors left there, each sorted.
Listing Walk(std::string_view folder) {
  Listing listing;
  WalkFolder(Assets::Root() / folder, listing);
  std::ranges::sort(listing.files);
  std::ranges::sort(listing.passedOver);
  return listing;
}

// What the check listed, while it runs: nothing is added or taken away meanwhile, and its records name files hundreds
// of times, each of which would otherwise cost a call to the system.
std::atomic<const std::vector<std::string>*> listedByCheck = nullptr;

// Pictures are read on other threads too.
struct ReadWatch {
  std::mutex mutex;
  std::function<void(std::string_view)> watcher;
};

ReadWatch& Watch() {
  static ReadWatch watch;
  return watch;
}

}  // namespace

const fs::path& Assets::Root() {
  if (!ChosenRoot().empty()) return ChosenRoot();
  static const fs::path root = [] {
    const char* chosen = std::getenv("WINDUP_ASSETS");
    return chosen ? fs::path(chosen) : fs::read_symlink("/proc/self/exe").parent_path() / "assets";
  }();
  return root;
}

void Assets::SetRootForRun(fs::path root) {
  ChosenRoot() = std::move(root);
  AtEndOfRun([] { ChosenRoot().clear(); });
}

bool Assets::Exists(std::string_view path) {
  if (const auto* listed = listedByCheck.load()) return std::ranges::binary_search(*listed, path);
  std::error_code error;
  return fs::is_regular_file(Root() / path, error);
}

std::vector<std::string> Assets::List(std::string_view folder) { return Walk(folder).files; }

std::vector<std::string> Assets::NamesIn(std::string_view folder, std::string_view type) {
  std::vector<std::string> names;
  std::error_code error;
  // A misspelt folder has no files to suggest, and is no reason to fail on anything but the reference.
  if (fs::is_directory(Root() / folder, error)) {
    for (const std::string& path : List(folder)) {
      if (path.ends_with(type)) names.push_back(path.substr(folder.size(), path.size() - folder.size() - type.size()));
    }
  }
  return names;
}

void Assets::RequireFile(const Data& data, std::string_view name, std::string_view folder, std::string_view type,
                         std::string_view reason) {
  if (Exists(fmt::format("{}{}{}", folder, name, type))) return;
  const std::vector<std::string> names = NamesIn(folder, type);
  data.FailNotAmong(name, std::vector<std::string_view>(names.begin(), names.end()), reason);
}

void Assets::WatchReads(std::function<void(std::string_view path)> watcher) {
  const std::scoped_lock lock(Watch().mutex);
  Watch().watcher = std::move(watcher);
}

std::string Assets::ReadText(std::string_view path) {
  if (const std::scoped_lock lock(Watch().mutex); Watch().watcher) Watch().watcher(path);
  auto text = ReadFile(Root() / path);
  if (!text) throw AssetError(fmt::format("assets/{}: the file is missing or unreadable", path));
  return std::move(*text);
}

Data Assets::ReadData(std::string_view path) { return Data::Parse(ReadText(path), fmt::format("assets/{}", path)); }

const Data& Assets::ReadDataOnce(std::string_view path) {
  auto& files = RunState<Cache<Data>>().records;
  auto found = files.find(path);
  if (found == files.end()) found = files.emplace(path, ReadData(path)).first;
  return found->second;
}

void Assets::FinishDataReadOnce() {
  for (const auto& [path, data] : RunState<Cache<Data>>().records) data.Finish();
  for (const auto drop : RunState<PartDrops>().drops) drop();
}

void Assets::CheckRecords(std::span<const RecordKind> kinds) {
  const Listing listing = Walk("");
  if (!listing.passedOver.empty()) {
    Log::Info("Passed over hidden files and editors' backups in assets/: {}", fmt::join(listing.passedOver, ", "));
  }
  listedByCheck = &listing.files;
  const struct Unlist {
    ~Unlist() { listedByCheck = nullptr; }
  } unlist;
  for (const std::string& path : listing.files) {
    const auto kind = std::ranges::find_if(kinds, [&](const RecordKind& each) { return each.Takes(path); });
    if (kind == kinds.end()) FailUntaken(kinds, path);
    try {
      kind->read(path);
    } catch (const FatalError&) {
      throw;
    } catch (const std::exception& error) {
      // A reader's own slip, such as an index out of range, still says which file brought it on.
      throw AssetError(fmt::format("assets/{}: {}", path, error.what()));
    }
  }
  FinishDataReadOnce();
}

}  // namespace engine

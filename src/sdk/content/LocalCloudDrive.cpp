/*
 * Plays a cloud drive from a folder on disk. List reads a folder id out of the query and reports
 * the regular files there, with ids that Download and Export take back. Ids are resolved below the
 * root by PathInside, and one that it refuses becomes a failure. The work is done in a delayed
 * call, so a callback comes after the request has returned.
 */
#include <algorithm>
#include <map>

#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/motion/Tween.h"
#include "sdk/content/CloudDrive.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSheetExtension = ".sheet", kCsvType = "text/csv";

std::string MimeTypeOf(const fs::path& file) {
  static const std::map<std::string_view, std::string_view> kTypes{
      {".csv", kCsvType},
      {".mid", "audio/midi"},
      {".mp3", "audio/mpeg"},
      {".ogg", "audio/ogg"},
      {".wav", "audio/wav"},
      {".zip", "application/x-zip-compressed"},
      {kSheetExtension, "application/vnd.google-apps.spreadsheet"}};
  // The extension is lowered first, so "Song.MP3" is found as ".mp3"; unknown ones count as plain
  // bytes.
  const auto found = kTypes.find(Strings::ToLower(file.extension().string()));
  return std::string(found == kTypes.end() ? "application/octet-stream" : found->second);
}

// Reads the id up to the first quote without a backslash, and undoes the escaping: ('it\'s' in
// parents) gives it's.
std::optional<std::string> FolderIdIn(std::string_view query) {
  constexpr std::string_view kOpening = "('", kClosing = "' in parents)";
  if (!query.starts_with(kOpening)) return std::nullopt;
  std::string id;
  std::size_t at = kOpening.size();
  // The bound keeps one character after `at`, so the step over a backslash cannot leave the query.
  for (; at + 1 < query.size() && query[at] != '\''; ++at) {
    if (query[at] == '\\') ++at;
    id += query[at];
  }
  // The rest must be exactly the closing, so an id without an end or a further condition is
  // refused.
  if (query.substr(at) != kClosing) return std::nullopt;
  return id;
}

class LocalCloudDrive : public CloudDrive, public Tracked {
 public:
  void List(const DriveQuery& query, ListCallback onDone) override {
    DelayedCall(*this, 0, [this, query, onDone] { onDone(FilesFor(query)); });
  }
  void Download(const std::string& fileId, ContentCallback onDone) override {
    DelayedCall(*this, 0, [this, fileId, onDone] { onDone(ContentOf(fileId)); });
  }
  void Export(const std::string& fileId, const std::string& mimeType, ContentCallback onDone) override {
    // A sheet is already stored as comma-separated text, so this export is a plain download.
    if (mimeType == kCsvType) return Download(fileId, std::move(onDone));
    DelayedCall(*this, 0, [mimeType, onDone] { onDone(Failure{"Nothing exports to " + mimeType}); });
  }

 private:
  Result<std::vector<DriveFile>> FilesFor(const DriveQuery& query) const {
    const auto id = FolderIdIn(query.query);
    const auto folder = PathInside(root_, id.value_or(""));
    if (!folder) return Failure{"Invalid query"};

    std::vector<DriveFile> files;
    std::error_code missing;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(*folder, missing)) {
      if (!entry.is_regular_file(missing)) continue;
      const fs::path name = entry.path().filename();
      // "List.sheet" in the folder "songs" gets the id "songs/List.sheet" but the name "List": the
      // id keeps the extension, for Download to find the file.
      files.push_back(
          {*id / name, name.extension() == kSheetExtension ? name.stem() : name, MimeTypeOf(name)});
    }
    // Directories are read in no fixed order, so sorting must come before the cut for the first
    // page to be the same each time.
    std::ranges::sort(files, {}, &DriveFile::id);
    files.resize(std::min(files.size(), query.pageSize));
    return files;
  }

  Result<std::string> ContentOf(const std::string& fileId) const {
    const auto file = PathInside(root_, fileId);
    return file ? ReadFile(*file) : Failure{"Invalid file id"};
  }

  fs::path root_ = Device::Current().ServicesFolder() / "drive";
};

}  // namespace

std::unique_ptr<CloudDrive> CloudDrive::MakeLocal() { return std::make_unique<LocalCloudDrive>(); }

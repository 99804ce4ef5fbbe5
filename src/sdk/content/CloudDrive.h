// A cloud drive, from which the developers try out content.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"

struct DriveFile {
  std::string id, name, mimeType;
};

struct DriveQuery {
  /// "('folder' in parents)", with a backslash before each quote or backslash of the folder's id.
  std::string query;
  std::string space;
  std::size_t pageSize = 1000;
};

/// Answers come in a later frame, on the main thread.
class CloudDrive {
 public:
  using ListCallback = std::function<void(const Result<std::vector<DriveFile>>&)>;
  using ContentCallback = std::function<void(const Result<std::string>&)>;

  /// The drive is the folder services/drive of the data folder, and an id is a path below it. A file
  /// "Name.sheet" of comma-separated text plays the spreadsheet "Name".
  static std::unique_ptr<CloudDrive> MakeLocal();
  virtual ~CloudDrive() = default;

  /// The first page.
  virtual void List(const DriveQuery& query, ListCallback onDone) = 0;
  virtual void Download(const std::string& fileId, ContentCallback onDone) = 0;
  /// A spreadsheet, converted to that type.
  virtual void Export(const std::string& fileId, const std::string& mimeType, ContentCallback onDone) = 0;
};

// Zip archives for tests, with whatever names the test likes.
#pragma once

#include <string>
#include <vector>

struct ZipEntry {
  std::string name, content;
  /// The content is then the link's target.
  bool isLink = false;
};

std::string MakeZip(const std::vector<ZipEntry>& entries);

/*
 * Opens a zip held in memory, adds up the sizes its entries state before any is unpacked, and then
 * passes the files one by one to a visitor. Unpack() is Read() with a visitor that writes to disk.
 * Read() hands a failure on at once, except for links and outside names, which it remembers while
 * it goes on.
 */
#include "engine/device/Archive.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/device/Files.h"

namespace Archive {
namespace {

using Zip = std::shared_ptr<zip_t>;

constexpr int kUnixModeShift = 16;
constexpr std::size_t kBlockBytes = 16 << 10;

Result<Zip> Open(std::string_view bytes) {
  if (bytes.empty()) return Failure{"The archive is empty"};
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the bytes with the caller and libzip makes no copy, so they must outlive the
  // returned handle.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  const Failure failure{zip_error_strerror(&error)};
  zip_error_fini(&error);
  // An open archive owns its source, and `zip_discard` frees both without writing; after a failed
  // open the source is still ours to free.
  if (zip) return Zip(zip, zip_discard);
  zip_source_free(source);
  return failure;
}

Result<std::vector<zip_stat_t>> ListEntries(zip_t* zip, std::uint64_t limit) {
  std::vector<zip_stat_t> entries(zip_get_num_entries(zip, 0));
  std::uint64_t room = limit;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (zip_stat_index(zip, i, 0, &entries[i]) != 0 || !entries[i].name) return Failure{zip_strerror(zip)};
    // Compared with the room left, as a sum of stated sizes could overflow: with a limit of 100,
    // entries of 60 and 50 fail, since 50 is more than 40.
    if (entries[i].size > room) return Failure{fmt::format("The archive holds more than {} bytes", limit)};
    room -= entries[i].size;
  }
  return entries;
}

bool IsLink(zip_t* zip, const zip_stat_t& entry) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  zip_file_get_external_attributes(zip, entry.index, 0, &system, &attributes);
  // Unix archivers keep the file mode in the upper 16 bits.
  return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> kUnixModeShift);
}

// The size that an entry states is only a claim, so it is held to it.
Result<std::string> ReadContent(zip_t* zip, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip, entry.index, 0),
                                                               zip_fclose);
  if (!file) return Failure{zip_strerror(zip)};
  std::string content;
  std::array<char, kBlockBytes> block;
  while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
    if (count < 0) return Failure{zip_file_strerror(file.get())};
    content.append(block.data(), count);
    // Checked after each block, so a false size lets at most one block too many through.
    if (content.size() > entry.size) return Failure{"The file is larger than the archive says"};
  }
  return content;
}

}  // namespace

Result<> Read(std::string_view bytes, const FileVisitor& visit, std::uint64_t limit) {
  const auto zip = Open(bytes);
  if (!zip) return Failure{zip.Error()};
  const auto entries = ListEntries(zip->get(), limit);
  if (!entries) return Failure{entries.Error()};

  Result<> outcome;
  for (const zip_stat_t& entry : *entries) {
    const std::string_view name = entry.name;
    if (name.ends_with('/')) continue;
    const auto path = PathInside("", name);
    if (!path || IsLink(zip->get(), entry)) {
      outcome = Failure{fmt::format("\"{}\" is a link or leads out of the folder", name)};
      continue;
    }
    const auto content = ReadContent(zip->get(), entry);
    if (!content) return Failure{fmt::format("{}: {}", name, content.Error())};
    // A visitor's failure ends the run and takes the place of a remembered one.
    if (auto visited = visit(path->string(), *content); !visited) return visited;
  }
  return outcome;
}

Result<> Unpack(std::string_view bytes, const std::filesystem::path& folder) {
  return Read(bytes, [&](const std::string& name, std::string_view content) {
    return WriteFile(folder / name, content);
  });
}

}  // namespace Archive

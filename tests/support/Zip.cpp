/*
 * Builds an archive in a temporary folder with libzip and returns its bytes.
 */
#include "support/Zip.h"

#include <sys/stat.h>
#include <zip.h>

#include "engine/device/Files.h"
#include "support/TempFolder.h"

std::string MakeZip(const std::vector<ZipEntry>& entries) {
  const TempFolder folder;
  const auto file = folder / "archive.zip";
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  for (const ZipEntry& entry : entries) {
    // The buffer is not copied, so `entries` must stay alive until zip_close.
    zip_source_t* source = zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
    const auto index = zip_file_add(zip, entry.name.c_str(), source, 0);
    if (entry.isLink)
      zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK) << 16);
  }
  // Only this writes the archive, so it has to precede the reading.
  zip_close(zip);
  return *ReadFile(file);
}

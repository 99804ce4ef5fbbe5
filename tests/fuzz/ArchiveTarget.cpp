// A zip archive: whatever it claims, its files stay inside the folder and within the limit.

#include "engine/device/Archive.h"
#include "fuzz/FuzzTarget.h"

namespace {

class ArchiveTarget final : public FuzzTarget {
  void Feed(std::string_view input) override {
    constexpr std::uint64_t kLimit = 1 << 16;
    std::uint64_t unpacked = 0;
    const auto visit = [&](const std::string& name, std::string_view content) -> Result<> {
      const std::string path = (std::filesystem::path("/folder") / name).lexically_normal();
      Require(path.starts_with("/folder/") && path != "/folder/", "a file lies inside the folder");
      Require((unpacked += content.size()) <= kLimit, "the limit holds");
      return {};
    };
    (void)Archive::Read(input, visit, kLimit);
  }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeArchiveTarget() { return std::make_unique<ArchiveTarget>(); }

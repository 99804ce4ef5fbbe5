/*
 * Builds zip archives in memory, some altered by hand, and checks which files come out when
 * reading fails. Failure does not mean that nothing was delivered: sound entries may already have
 * been handed over or written.
 */
#include <gmock/gmock.h>

#include "engine/device/Archive.h"
#include "engine/device/Files.h"
#include "support/TempFolder.h"
#include "support/Zip.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The names of the files that were handed over before the archive failed.
std::vector<std::string> NamesBeforeFailure(const std::string& bytes, std::uint64_t limit = 1 << 20) {
  std::vector<std::string> names;
  const auto note = [&](const std::string& name, std::string_view) {
    names.push_back(name);
    return Result<>();
  };
  EXPECT_FALSE(Archive::Read(bytes, note, limit));
  return names;
}

TEST(Archive, NoEntryLandsOutsideTheFolder) {
  const TempFolder root;
  const std::string archive = MakeZip({{"../up", "x"},
                                       {"a/../../around", "x"},
                                       {root / "absolute", "x"},
                                       {"link", root.Path(), true},
                                       {"link/through", "inside"},
                                       {"good one", "good"}});
  EXPECT_FALSE(Archive::Unpack(archive, root / "target"));
  // Every stray entry would show up in the root beside the target folder, so that folder has to be
  // the only item there.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.Path()), {}), 1);
  EXPECT_FALSE(std::filesystem::is_symlink(root / "target/link"));
  EXPECT_EQ(*ReadFile(root / "target/good one"), "good");
}

TEST(Archive, OneThatUnpacksToTooMuchIsRefusedWhateverItClaims) {
  std::string archive = MakeZip({{"small", "x"}, {"large", std::string(5000, 'z')}});
  // The declared sizes add up to 5001, one over the limit, so not even the small file is handed
  // over.
  EXPECT_THAT(NamesBeforeFailure(archive, 5000), IsEmpty());

  constexpr std::size_t kSizeInDirectoryEntry = 24;
  // Makes the last directory entry, the large file, claim a size of 1. The claims now fit, so the
  // small file passes and the real size stops the large one.
  archive.replace(archive.rfind("PK\1\2") + kSizeInDirectoryEntry, 2, "\1\0", 2);
  EXPECT_THAT(NamesBeforeFailure(archive, 5000), ElementsAre("small"));
}

TEST(Archive, DamageKeepsOnlyTheFilesBeforeIt) {
  std::string archive = MakeZip({{"a", "1"}, {"b", "damage me"}, {"c", "3"}});
  // A zip file's directory stands at its end, so half an archive has none to read.
  EXPECT_THAT(NamesBeforeFailure(archive.substr(0, archive.size() / 2)), IsEmpty());
  EXPECT_THAT(NamesBeforeFailure(""), IsEmpty());
  // The nested search finds the third entry's header; three bytes before it is still the end of
  // the second entry.
  archive[archive.find("PK\3\4", archive.find("PK\3\4", 1) + 1) - 3] ^= 1;
  EXPECT_THAT(NamesBeforeFailure(archive), ElementsAre("a"));
}

}  // namespace

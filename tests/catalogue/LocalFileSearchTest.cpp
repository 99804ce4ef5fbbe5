/*
 * Puts small files into a storage folder and checks three ways of searching it: by part of the
 * extension with an optional name filter, by wildcard pattern, and by pattern with system folders
 * left out and the names sorted. Found paths are made relative to the storage folder before they
 * are compared.
 */
#include "catalogue/tools/SearchLocalFileBase.h"
#include "engine/device/Files.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class LocalFileSearchTest : public EngineTest {
 protected:
  void Put(std::initializer_list<const char*> files) {
    for (const char* file : files) ASSERT_TRUE(WriteFile(storage / file, "x"));
  }
  std::vector<std::string> Relative(std::vector<std::string> paths) const {
    for (std::string& path : paths) path = std::filesystem::path(path).lexically_relative(storage);
    return paths;
  }

  std::filesystem::path storage = dataFolder / "storage";
  SearchLocalFileBase& search = NewObject().Add<SearchLocalFileBase>();
};

TEST_F(LocalFileSearchTest, ExtensionsAndTheNameFilterMatchInPartAndInAnyCase) {
  Put({"a.mp3", "deep/b.OGG", "c.wav", "Love Song.mp4", "mp3"});
  // The file named mp3 has no extension, so it is not found here; the empty extension below
  // matches all five files.
  EXPECT_THAT(Relative(search.SearchAllLocalFilesWithExtention({"mp3", "ogg"})),
              ElementsAre("a.mp3", "deep/b.OGG"));
  EXPECT_EQ(search.SearchAllLocalFilesWithExtention({""}).size(), 5u);
  search.SetSearchFilter("love");
  // The extension part "mp" fits a.mp3 as well, so it is the filter that leaves one file.
  EXPECT_THAT(Relative(search.SearchAllLocalFilesWithExtention({"mp"})), ElementsAre("Love Song.mp4"));
}

TEST_F(LocalFileSearchTest, TheSortedSearchSkipsSystemFoldersAndCountsNaturally) {
  Put({"a/song10.mp3", "x/song2.mp3", "android/song3.mp3", ".thumbnails/s.mp3", "com.app/s.mp3",
       "_cache/s.mp3", "Android_data/s.mp3", "song.txt"});
  // Numbers in names compare by value, 2 before 3 before 10, and the folder has no say in the
  // order. A folder called android is searched, while Android_data is skipped.
  EXPECT_THAT(Relative(search.SearchAllLocalFilesWithExtention3("s*.mp?")),
              ElementsAre("x/song2.mp3", "android/song3.mp3", "a/song10.mp3"));
  // This search leaves no folder out, so all seven MP3 files count.
  EXPECT_EQ(search.SearchAllLocalFilesWithExtention2("*.mp3").size(), 7u);
}

TEST_F(LocalFileSearchTest, ALoopOfLinksFindsEachFileOnce) {
  Put({"music/[1].mp3"});
  // The first link leads back to the storage folder, so a search that followed it blindly would go
  // round in circles. The second points at itself and cannot be resolved.
  std::filesystem::create_directory_symlink(storage, storage / "music/up");
  std::filesystem::create_symlink("self", storage / "self");
  // The brackets in "[1]*" stand for themselves; read as a set of characters they would ask for a
  // name that begins with 1.
  for (const auto& found :
       {search.SearchAllLocalFilesWithExtention(), search.SearchAllLocalFilesWithExtention2("[1]*"),
        search.SearchAllLocalFilesWithExtention3("*")}) {
    EXPECT_THAT(Relative(found), UnorderedElementsAre("music/[1].mp3"));
  }
}

// Replays the fuzz targets' seeds, and the inputs that once failed.

#include "engine/device/Files.h"
#include "fuzz/FuzzTarget.h"
#include "support/EngineTest.h"

namespace {

// Each name serves three times: as test parameter, as folder below fuzz/inputs and as test name
// suffix, where GoogleTest accepts letters, digits and underscores alone.
std::vector<std::string> TargetNames() {
  std::vector<std::string> names;
  for (const auto& target : FuzzTarget::All()) names.push_back(target.first);
  return names;
}

}  // namespace

class FuzzInputsTest : public testing::TestWithParam<std::string> {};

TEST_P(FuzzInputsTest, BreakNothing) {
  const std::filesystem::directory_iterator folder(TestFile("fuzz/inputs") / GetParam());
  // The set sorts the files, as directory order is unspecified; one target object then tries them
  // all in turn.
  const std::set<std::filesystem::path> files(begin(folder), end(folder));
  ASSERT_FALSE(files.empty());
  const auto target = FuzzTarget::All().at(GetParam())();
  for (const auto& file : files) EXPECT_NO_THROW(target->Try(*ReadFile(file))) << file;
}

INSTANTIATE_TEST_SUITE_P(, FuzzInputsTest, testing::ValuesIn(TargetNames()),
                         [](const auto& each) { return each.param; });

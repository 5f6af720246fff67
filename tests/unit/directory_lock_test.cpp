#include "platform/storage/directory_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

// flock belongs to the open file, so two locks taken by one process exclude each other just as
// two games would.
TEST(DirectoryLock, OneHolderAtATimeAndTheOtherLearnsWhich) {
  const fs::path dir = fs::path(testing::TempDir()) / "directory_lock" / "data";
  fs::remove_all(dir.parent_path());
  std::string holder;
  {
    auto first = DirectoryLock::acquire(dir.string(), holder);
    ASSERT_NE(first, nullptr) << "the directory is created for it";
    EXPECT_TRUE(fs::exists(dir / DirectoryLock::kFileName));
    EXPECT_EQ(DirectoryLock::acquire(dir.string(), holder), nullptr);
    EXPECT_EQ(holder, "process " + std::to_string(getpid()));
  }
  EXPECT_NE(DirectoryLock::acquire(dir.string(), holder), nullptr) << "released with its holder";
}

}  // namespace
}  // namespace engine

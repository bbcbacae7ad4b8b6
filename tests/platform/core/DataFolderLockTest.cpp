// One copy of the game per data folder: a second waits, then gives up with a
// message that says why; the folder is free again once the first lets go.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/DataFolder.h"
#include "platform/core/DataFolderLock.h"

namespace tr {
namespace {

TEST(DataFolderLock, ASecondCopyWaitsThenGivesUpWithAClearMessage) {
  TempDataFolder folder;
  auto first = std::make_unique<DataFolderLock>(folder.Path());
  ASSERT_TRUE(first->Held());
  ::testing::internal::CaptureStderr();
  DataFolderLock second(folder.Path(), 0.1);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(second.Held());
  EXPECT_NE(said.find("is in use by another copy of the game; waiting"), std::string::npos) << said;
  EXPECT_NE(second.Problem().find("close it, or give this one another --data-dir"), std::string::npos);

  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    first.reset();
  });
  ::testing::internal::CaptureStderr();
  DataFolderLock third(folder.Path(), 10);
  ::testing::internal::GetCapturedStderr();
  release.join();
  EXPECT_TRUE(third.Held()) << "the wait did not see the folder let go";
}

}  // namespace
}  // namespace tr

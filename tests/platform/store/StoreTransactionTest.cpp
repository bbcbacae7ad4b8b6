// Read-modify-writes of the store as one transaction: two processes adding to
// one file lose nothing, a purchase lands whole or not at all (a disk filling
// in the middle included), coin sums stay in the 32-bit range, and a store
// that cannot be written shows what it holds instead of a fresh start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/DataFolder.h"
#include "platform/store/KeyValueStore.h"

namespace tr {
namespace {
namespace fs = std::filesystem;

// Runs `child` in a forked process; its return value is the exit status.
int InChild(const std::function<int()>& child) {
  const pid_t pid = fork();
  if (pid == 0) _exit(child());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class StoreTransactionTest : public ::testing::Test {
 protected:
  std::string StorePath() const { return (folder.Path() / "progress.sqlite").string(); }
  TempDataFolder folder;
};

TEST_F(StoreTransactionTest, TwoProcessesAddingToOneFileLoseNothing) {
  KeyValueStore(StorePath()).SetInt("totalCoins", 5000);
  auto adder = [&] {
    KeyValueStore store(StorePath());
    for (int i = 0; i < 2000; ++i) store.AddInt("totalCoins", 1);
    return store.FailedWrites() == 0 ? 0 : 1;
  };
  const pid_t first = fork();
  if (first == 0) _exit(adder());
  const int second = InChild(adder);
  int status = 0;
  waitpid(first, &status, 0);
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(KeyValueStore(StorePath()).GetInt("totalCoins"), 9000);
}

TEST_F(StoreTransactionTest, AnUpdateLandsWholeOrNotAtAll) {
  KeyValueStore store(StorePath());
  store.SetInt("coins", 100);
  std::vector<std::string> heard;
  store.SetListener([&](std::string_view key, const KeyValueStore::Value&) { heard.emplace_back(key); });

  EXPECT_FALSE(store.Update([&] {
    store.SetString("owned", "1");
    store.SetInt("coins", 0);
    return false;  // changed its mind
  }));
  EXPECT_THROW(store.Update([&]() -> bool {
    store.SetString("owned", "1");
    throw std::runtime_error("gone");
  }),
               std::runtime_error);
  EXPECT_FALSE(store.HasKey("owned"));
  EXPECT_EQ(store.GetInt("coins"), 100);
  EXPECT_TRUE(heard.empty()) << "told of sets that never landed";

  EXPECT_TRUE(store.Update([&] {
    store.SetString("owned", "1");
    store.AddInt("coins", -40);
    EXPECT_TRUE(heard.empty()) << "told before the transaction committed";
    return true;
  }));
  EXPECT_EQ(heard, (std::vector<std::string>{"owned", "coins"}));
  EXPECT_EQ(KeyValueStore(StorePath()).GetInt("coins"), 60);
}

TEST_F(StoreTransactionTest, ADiskFillingMidPurchaseLandsNothing) {
  {
    KeyValueStore store(StorePath());
    store.SetInt("coins", 900);
    store.SetString("owned", "100");
  }
  const int code = InChild([&] {
    KeyValueStore store(StorePath());
    // From here on no file of this process may grow past 256 KiB: the disk is full.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{256 << 10, 256 << 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool landed = store.Update([&] {
      store.SetString("owned", "110");
      store.SetString("receipt", std::string(1 << 20, 'r'));  // the write that no longer fits
      store.AddInt("coins", -500);
      return true;
    });
    return landed ? 1 : store.FailedWrites() == 1 ? 0 : 2;
  });
  EXPECT_EQ(code, 0);
  KeyValueStore store(StorePath());
  EXPECT_EQ(store.GetString("owned"), "100");
  EXPECT_EQ(store.GetInt("coins"), 900);
  EXPECT_FALSE(store.HasKey("receipt"));
}

TEST_F(StoreTransactionTest, SumsStayAtTheEndsOfThe32BitRange) {
  KeyValueStore store(StorePath());
  store.SetInt("coins", 2147483600);
  EXPECT_EQ(store.AddInt("coins", 100), INT_MAX);
  EXPECT_EQ(store.AddInt("coins", INT_MIN), -1);
  store.SetInt("coins", INT_MIN + 5);
  EXPECT_EQ(store.AddInt("coins", -100), INT_MIN);
  EXPECT_EQ(store.AddInt("missing", 7), 7);
}

// Opens the store as a process that may not write it: as root, by dropping
// to "nobody" (root writes read-only files), else by permissions alone.
int AsAnUnprivilegedUser(const std::function<int()>& body) {
  return InChild([&] {
    if (getuid() == 0 && setuid(65534) != 0) return 90;
    return body();
  });
}

TEST_F(StoreTransactionTest, AReadOnlyStoreShowsTheSavedProgress) {
  {
    KeyValueStore store(StorePath());
    store.SetInt("totalCoins", 1234);
    store.SetInt("levelUnlocked", 7);
  }
  fs::permissions(StorePath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const int code = AsAnUnprivilegedUser([&] {
    KeyValueStore store(StorePath());
    if (!store.ReadOnly()) return 1;
    if (store.GetInt("totalCoins") != 1234 || store.GetInt("levelUnlocked") != 7) return 2;
    store.SetInt("totalCoins", 5);  // the session plays on, unsaved
    if (store.GetInt("totalCoins") != 5 || store.FailedWrites() != 1) return 3;
    return 0;
  });
  fs::permissions(folder.Path(), fs::perms::owner_all);
  fs::permissions(StorePath(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(KeyValueStore(StorePath()).GetInt("totalCoins"), 1234);
}

TEST_F(StoreTransactionTest, AFullDiskAtOpenShowsTheSavedProgress) {
  KeyValueStore(StorePath()).SetInt("totalCoins", 4321);
  const int code = InChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{0, 0};  // not one byte more
    setrlimit(RLIMIT_FSIZE, &limit);
    KeyValueStore store(StorePath());
    if (store.GetInt("totalCoins") != 4321) return 1;
    store.SetInt("totalCoins", 1);
    return store.FailedWrites() == 1 ? 0 : 2;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(KeyValueStore(StorePath()).GetInt("totalCoins"), 4321);
}

}  // namespace
}  // namespace tr

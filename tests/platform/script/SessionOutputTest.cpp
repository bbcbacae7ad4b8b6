// What a session writes and where: outputs that would land on the store, its
// journals or the script are refused before anything is opened; a trace that
// is lost, a script that is a folder and a data folder held by another copy
// are errors, never a silent exit 0; two copies on one folder lose no coin.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/DataFolder.h"
#include "platform/core/DataFolderLock.h"
#include "platform/script/HeadlessSession.h"
#include "platform/store/KeyValueStore.h"
#include "tests/platform/script/ScriptTestKit.h"
#include "tests/support/FileBytes.h"

namespace scripttest {
namespace {
namespace fs = std::filesystem;

// Most tests build SessionOptions over a temporary folder, run a whole headless session in this
// process through Run, and judge it by its exit code and the stderr it printed. Scripts are
// written beside the data folder, not in it, so script and store can be named separately as
// outputs. Tests that need concurrent processes or a process-wide limit fork and call the session
// directly, leaving the child's exit status and the store on disk as evidence. Statics are reset
// around each test and after each Run, so no session starts from what an earlier one left.
class SessionOutputTest : public ::testing::Test {
 protected:
  SessionOutputTest() { ResetStatics(); }
  ~SessionOutputTest() override { ResetStatics(); }

  fs::path Data() const { return folder.Path() / "data"; }
  std::string Write(const std::string& name, const std::string& text) {
    fs::path path = folder.Path() / name;
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // a session opens it.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  tr::SessionOptions Options(const std::string& script) {
    tr::SessionOptions options;
    options.scriptPath = script;
    options.dataDir = Data().string();
    return options;
  }
  // Keeps only the last run's stderr in errors, so a test must check it before calling Run again.
  int Run(const tr::SessionOptions& options) {
    ::testing::internal::CaptureStderr();
    int code = tr::RunHeadlessSession(options, &AddLabScenes);
    errors = ::testing::internal::GetCapturedStderr();
    ResetStatics();
    return code;
  }

  tr::TempDataFolder folder;
  std::string errors;
};

TEST_F(SessionOutputTest, AScriptThatIsAFolderIsUnusable) {
  fs::create_directory(folder.Path() / "scripts");
  EXPECT_EQ(Run(Options((folder.Path() / "scripts").string())), 2);
  EXPECT_NE(errors.find("expected a script file, found a folder"), std::string::npos) << errors;
}

TEST_F(SessionOutputTest, ATraceTheDeviceRefusesIsAnError) {
  tr::SessionOptions options = Options(Write("ok.tscript", "start\nframes 30\n"));
  // This device opens normally and fails each write as if the disk were full, so the error can
  // only show while writing, not at opening.
  options.tracePath = "/dev/full";
  EXPECT_EQ(Run(options), 2);
  EXPECT_NE(errors.find("/dev/full: the trace could not be written in full"), std::string::npos) << errors;
}

TEST_F(SessionOutputTest, NoOutputMayNameTheStoreItsJournalsOrTheScript) {
  const std::string script = Write("ok.tscript", "store int coins 3\nstart\n");
  // A first good run creates the store, so there are real bytes to compare after the refusals.
  ASSERT_EQ(Run(Options(script)), 0) << errors;
  const std::string store = (Data() / tr::kStoreFileName).string();
  const std::string storeBytes = testsupport::FileBytes(store);
  const std::string scriptBytes = testsupport::FileBytes(script);
  // A hard link is the same file under an unrelated name, so comparing path text would miss it.
  // The target going through ".." tests the same for an unnormalised path.
  fs::create_hard_link(script, folder.Path() / "alias.tscript");
  for (const std::string& target : {store, store + "-wal", store + "-journal", (Data() / tr::kLogFileName).string(),
                                    script, (folder.Path() / "alias.tscript").string(),
                                    (Data() / ".." / "ok.tscript").string()}) {
    tr::SessionOptions options = Options(script);
    options.tracePath = target;
    EXPECT_EQ(Run(options), 2) << target;
    EXPECT_NE(errors.find("refusing to write output over"), std::string::npos) << target << ": " << errors;
  }
  EXPECT_EQ(testsupport::FileBytes(store), storeBytes);
  EXPECT_EQ(testsupport::FileBytes(script), scriptBytes);
  // The first run left no journal behind, so a refusal that came only after opening the output
  // would show here as a new file.
  EXPECT_FALSE(fs::exists(store + "-journal"));
}

TEST_F(SessionOutputTest, AFolderHeldByAnotherCopyIsRefusedAfterTheWait) {
  fs::create_directories(Data());
  // Held until the test ends, so the session cannot get the folder however long it waits; the 0.1
  // seconds below only keep the test quick.
  tr::DataFolderLock other(Data());
  tr::SessionOptions options = Options(Write("ok.tscript", "start\n"));
  options.lockWaitSeconds = 0.1;
  EXPECT_EQ(Run(options), 2);
  EXPECT_NE(errors.find("is in use by another copy of the game"), std::string::npos) << errors;
}

TEST_F(SessionOutputTest, TwoCopiesOnOneFolderLoseNoCoin) {
  std::string script;
  for (int i = 0; i < 2000; ++i) script += "call Store.AddCoins 1\n";
  const tr::SessionOptions options = Options(Write("adds.tscript", script));
  fs::create_directories(Data());
  pid_t copies[2];
  for (pid_t& pid : copies) {
    pid = fork();
    // _exit ends the child without running the fixture's destructors or the test framework's exit
    // code, which belong to the parent.
    if (pid == 0) _exit(tr::RunHeadlessSession(options, &AddLabScenes));
  }
  for (pid_t pid : copies) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  // Two copies adding 1 coin 2000 times make 4000. If one copy wrote back a total it had read
  // before the other's additions, the sum would be lower.
  EXPECT_EQ(tr::KeyValueStore((Data() / tr::kStoreFileName).string()).GetInt("totalCoins"), 4000);
}

TEST_F(SessionOutputTest, UnsavedWritesOfAFullDiskEndWithThree) {
  ASSERT_EQ(Run(Options(Write("save.tscript", "store int totalCoins 77\n"))), 0) << errors;
  const tr::SessionOptions options = Options(Write("more.tscript", "expect store totalCoins 77\nstore int totalCoins 5\n"));
  const pid_t pid = fork();
  if (pid == 0) {
    // Writing past the file size limit raises SIGXFSZ, which kills the process by default.
    // Ignored, the write fails with an error instead, and the session gets to choose its exit
    // code.
    signal(SIGXFSZ, SIG_IGN);
    // A limit of 0 bytes makes writes to regular files fail. It is set in the child because it
    // holds for the whole process and would also hit the parent's later tests.
    rlimit limit{0, 0};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(tr::RunHeadlessSession(options, &AddLabScenes));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), tr::kUnsavedExitCode);
  // The store still holds the 77 of the first session, not the 5 that could not be saved.
  EXPECT_EQ(tr::KeyValueStore((Data() / tr::kStoreFileName).string()).GetInt("totalCoins"), 77);
}

}  // namespace
}  // namespace scripttest

// A whole headless session as the executable runs it: the data folder, the
// store file, the trace file, and the same trace byte for byte on every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/DataFolder.h"
#include "platform/script/HeadlessSession.h"
#include "tests/platform/script/ScriptTestKit.h"
#include "tests/support/FileBytes.h"

namespace scripttest {
namespace {

// Runs complete sessions through tr::RunHeadlessSession and judges them by what they leave outside
// the process state: exit code, standard error, trace and data folder. A test writes its script
// into a temporary folder, builds the options, adds a trace path or data folder if needed, and
// passes them to Run. The folder lasts for the whole test, so several sessions can share files in
// it, while the class-wide fields are reset after each session. The errors member holds the output
// of the latest run alone, so it must be read before the next one.
class HeadlessSessionTest : public ::testing::Test {
 protected:
  HeadlessSessionTest() { ResetStatics(); }
  ~HeadlessSessionTest() override { ResetStatics(); }

  std::string Write(const std::string& name, const std::string& text) {
    std::filesystem::path path = folder.Path() / name;
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // path is returned. Binary mode keeps line ends as written.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  static std::string Read(const std::string& path) { return testsupport::FileBytes(path); }
  int Run(tr::SessionOptions options) {
    ::testing::internal::CaptureStderr();
    int code = tr::RunHeadlessSession(options, &AddLabScenes);
    errors = ::testing::internal::GetCapturedStderr();
    // One test may run several sessions in the same process. Without this reset the second would
    // start with statics the first had changed, and the traces could differ for that reason alone.
    ResetStatics();
    return code;
  }
  tr::SessionOptions Options(const std::string& script, std::uint64_t seed) {
    tr::SessionOptions options;
    options.scriptPath = script;
    options.seed = seed;
    return options;
  }

  tr::TempDataFolder folder;
  std::string errors;
};

constexpr const char* kBusyScript =
    "store int coins 10\n"
    "start\n"
    "call ScriptTarget.Roll\n"
    "wait 0.5\n"
    "call ScriptTarget.Beep 2\n"
    "set ScriptTarget.speed 0.1\n"
    "call ScriptTarget.Roll\n"
    "start Crowd\n"
    "expect scene Crowd\n";

TEST_F(HeadlessSessionTest, SameScriptAndSeedGiveTheSameTraceByteForByte) {
  std::string script = Write("busy.tscript", kBusyScript);
  std::string traces[3];
  // The first two runs share a seed and must agree; the third differs in nothing but its seed.
  const std::uint64_t seeds[3] = {5, 5, 6};
  for (int i = 0; i < 3; ++i) {
    tr::SessionOptions options = Options(script, seeds[i]);
    // Each run gets its own file, so no trace can overwrite or extend another.
    options.tracePath = (folder.Path() / ("trace" + std::to_string(i) + ".jsonl")).string();
    ASSERT_EQ(Run(options), 0) << errors;
    traces[i] = Read(*options.tracePath);
  }
  EXPECT_EQ(traces[0], traces[1]);
  EXPECT_NE(traces[0], traces[2]);  // the rolls follow the seed
  std::istringstream lines(traces[0]);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  // The store line stands before the first start, so it is traced at frame 0.
  EXPECT_EQ(first, R"({"frame":0,"time":0,"kind":"store","args":["coins",10]})");
  EXPECT_EQ(second, R"({"frame":1,"time":0,"kind":"scene","args":["Lab"]})");
  // The start runs frame 1 at time 0 and the half second adds 30 frames, so the beep falls in
  // frame 31 at 30/60 = 0.5.
  EXPECT_NE(traces[0].find(R"({"frame":31,"time":0.5,"kind":"sound","args":[2]})"), std::string::npos)
      << traces[0];
}

TEST_F(HeadlessSessionTest, TraceToStandardOutput) {
  tr::SessionOptions options = Options(Write("s.tscript", "start\ncall ScriptTarget.Beep 3\n"), 0);
  options.tracePath = std::string("-");  // a literal assigned trips GCC 12 -O3 -Wrestrict
  ::testing::internal::CaptureStdout();
  int code = Run(options);
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0) << errors;
  // The whole output is compared, so any other text the session printed to standard output would
  // break the trace for a reader and fail here. Both events carry frame 1 because no frame runs
  // between the two commands.
  EXPECT_EQ(out,
            "{\"frame\":1,\"time\":0,\"kind\":\"scene\",\"args\":[\"Lab\"]}\n"
            "{\"frame\":1,\"time\":0,\"kind\":\"sound\",\"args\":[3]}\n");
}

TEST_F(HeadlessSessionTest, AGivenDataFolderKeepsTheStoreBetweenRuns) {
  std::string data = (folder.Path() / "data").string();
  tr::SessionOptions first = Options(Write("first.tscript", "store str owner \"Ada\"\n"), 0);
  // Both runs name this folder, and the second script only checks the key, so the value can have
  // come from nowhere but the first run.
  first.dataDir = data;
  ASSERT_EQ(Run(first), 0) << errors;
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / "progress.sqlite"));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / "tether.log"));
  tr::SessionOptions second = Options(Write("second.tscript", "expect store owner \"Ada\"\n"), 0);
  second.dataDir = data;
  EXPECT_EQ(Run(second), 0) << errors;
  // Without one, each run starts from an empty store.
  EXPECT_EQ(Run(Options(second.scriptPath, 0)), 1);
  EXPECT_NE(errors.find("found no such key"), std::string::npos) << errors;
}

TEST_F(HeadlessSessionTest, UnusableInputsExitWithTwo) {
  EXPECT_EQ(Run(Options((folder.Path() / "missing.tscript").string(), 0)), 2);
  EXPECT_NE(errors.find("missing.tscript: expected a readable script file, found none"), std::string::npos) << errors;
  tr::SessionOptions badTrace = Options(Write("ok.tscript", "start\n"), 0);
  // The parent folders do not exist, so the trace file cannot be opened, and the session must
  // report that although its script is fine.
  badTrace.tracePath = (folder.Path() / "no" / "such" / "dir" / "t.jsonl").string();
  EXPECT_EQ(Run(badTrace), 2);
  EXPECT_EQ(Run(Options(Write("bad.tscript", "start\nfly away\n"), 0)), 2);
  EXPECT_NE(errors.find("bad.tscript:2: expected a command ("), std::string::npos) << errors;
}

}  // namespace
}  // namespace scripttest

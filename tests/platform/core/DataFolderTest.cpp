/*
 * Checks how the data folder is chosen from an explicit override, XDG_DATA_HOME and HOME, and what
 * happens when it cannot be made. Tests that resolve the default location first redirect or clear
 * both variables with ScopedEnvironment, so the player's real folder stays out of it. Environment
 * and current folder belong to the whole process, so small guard objects put them back when their
 * scope ends. Later tests cover the life of TempDataFolder, which the others use as their sandbox,
 * and then ChooseDataFolder, which reports a failure as an empty result where ResolveDataFolder
 * throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/core/DataFolder.h"

namespace tr {
namespace {
namespace fs = std::filesystem;

// Sets or clears an environment variable for one test and puts it back after.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* variableName, const std::optional<std::string>& value) : name(variableName) {
    // The old value is copied before Apply runs, because setenv and unsetenv may invalidate the
    // pointer getenv returned. A variable that was unset leaves previous empty, so the destructor
    // unsets it again.
    if (const char* old = std::getenv(name)) previous = old;
    Apply(value);
  }
  ~ScopedEnvironment() { Apply(previous); }
  // A copy would restore the variable a second time, at the end of its own life.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    // No value removes the variable; a string sets it, even an empty one, so the two states can be
    // tested apart.
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  // Only the pointer is kept and the destructor uses it again, so the name must outlive the
  // object; the tests pass string literals.
  const char* name;
  std::optional<std::string> previous;
};

// The temporary stream is closed at the end of the statement, so the text is written out before
// the caller goes on.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// Names each parameterised case after its table entry.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& testCase) {
  // GoogleTest needs these names unique within a suite and made of letters, digits and
  // underscores, which limits what a table entry may be called.
  return testCase.param.name;
}

struct XdgCase {
  const char* name;
  std::optional<std::string> xdgDataHome;
  bool xdgInSandbox;  // the value is a folder name inside the sandbox, made absolute
  const char* expectedInSandbox;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const XdgCase& testCase, std::ostream* out) { *out << testCase.name; }

class DataFolderXdgTest : public ::testing::TestWithParam<XdgCase> {
 protected:
  TempDataFolder sandbox;
};

TEST_P(DataFolderXdgTest, FollowsTheXdgRules) {
  const XdgCase& testCase = GetParam();
  std::optional<std::string> xdg = testCase.xdgDataHome;
  // The sandbox path is known only at run time, so the table holds "xdg" and it becomes
  // <sandbox>/xdg here. The relative case leaves the flag false and reaches the variable
  // unchanged.
  if (xdg && testCase.xdgInSandbox) xdg = (sandbox.Path() / *xdg).string();
  ScopedEnvironment home("HOME", (sandbox.Path() / "home").string());
  ScopedEnvironment xdgDataHome("XDG_DATA_HOME", xdg);

  const fs::path folder = ResolveDataFolder(std::nullopt);

  EXPECT_EQ(folder, sandbox.Path() / testCase.expectedInSandbox);
  EXPECT_TRUE(fs::is_directory(folder));
}

INSTANTIATE_TEST_SUITE_P(
    Environment, DataFolderXdgTest,
    ::testing::Values(XdgCase{"AbsoluteXdgWins", "xdg", true, "xdg/tether-rush"},
                      XdgCase{"UnsetXdgUsesHome", std::nullopt, false, "home/.local/share/tether-rush"},
                      XdgCase{"EmptyXdgUsesHome", "", false, "home/.local/share/tether-rush"},
                      XdgCase{"RelativeXdgIsIgnored", "relative/xdg", false,
                              "home/.local/share/tether-rush"}),
    CaseName<XdgCase>);

TEST(DataFolderTest, WithoutXdgOrHomeItRefusesToGuess) {
  ScopedEnvironment home("HOME", std::nullopt);
  ScopedEnvironment xdg("XDG_DATA_HOME", std::nullopt);
  EXPECT_THROW(ResolveDataFolder(std::nullopt), std::runtime_error);
}

TEST(DataFolderTest, OverrideIsCreatedAndTheDefaultLeftAlone) {
  TempDataFolder sandbox;
  ScopedEnvironment home("HOME", (sandbox.Path() / "home").string());
  ScopedEnvironment xdg("XDG_DATA_HOME", std::nullopt);
  const fs::path wanted = sandbox.Path() / "several" / "levels" / "deep";

  // Three missing levels are asked for at once, so the parents have to be created as well.
  EXPECT_EQ(ResolveDataFolder(wanted.string()), wanted);
  EXPECT_TRUE(fs::is_directory(wanted));
  // Nothing in the test makes this folder, so its absence shows that the default location was not
  // created on the side.
  EXPECT_FALSE(fs::exists(sandbox.Path() / "home"));
}

TEST(DataFolderTest, RelativeOverrideIsPinnedToTheStartingFolder) {
  // The destructor puts the current folder back even if resolving throws, and before the sandbox
  // declared above it is removed.
  struct ReturnTo {
    fs::path folder;
    ~ReturnTo() { fs::current_path(folder); }
  };
  TempDataFolder sandbox;
  fs::path folder;
  {
    const ReturnTo guard{fs::current_path()};
    fs::current_path(sandbox.Path());
    folder = ResolveDataFolder("saves");
  }

  // The working folder has changed back by now, so a result kept as plain "saves" would fail both
  // checks.
  EXPECT_EQ(folder, sandbox.Path() / "saves");
  EXPECT_TRUE(fs::is_directory(folder));
}

struct UncreatableCase {
  const char* name;
  const char* overrideInSandbox;
};

void PrintTo(const UncreatableCase& testCase, std::ostream* out) { *out << testCase.name; }

class DataFolderUncreatableTest : public ::testing::TestWithParam<UncreatableCase> {};

TEST_P(DataFolderUncreatableTest, ThrowsNamingTheFolder) {
  TempDataFolder sandbox;
  // One ordinary file blocks both cases: "aFile/data" would need it as a parent, and "aFile" is
  // the file itself.
  WriteFile(sandbox.Path() / "aFile", "not a folder");
  const std::string wanted = (sandbox.Path() / GetParam().overrideInSandbox).string();
  try {
    ResolveDataFolder(wanted);
    FAIL() << "expected a failure for " << wanted;
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr(wanted));
  }
}

INSTANTIATE_TEST_SUITE_P(Override, DataFolderUncreatableTest,
                         ::testing::Values(UncreatableCase{"ParentIsAFile", "aFile/data"},
                                           UncreatableCase{"FolderIsAFile", "aFile"}),
                         CaseName<UncreatableCase>);

TEST(DataFolderTest, EmptyOverrideIsRefused) {
  // An override that is present but empty is an error, not a request for the default folder that
  // nullopt stands for.
  EXPECT_THROW(ResolveDataFolder(std::string()), std::runtime_error);
}

TEST(TempDataFolderTest, EachIsFreshEmptyAndSeparate) {
  TempDataFolder first;
  TempDataFolder second;

  EXPECT_NE(first.Path(), second.Path());
  for (const TempDataFolder* folder : {&first, &second}) {
    EXPECT_EQ(folder->Path().parent_path(), fs::temp_directory_path());
    EXPECT_TRUE(fs::is_directory(folder->Path()));
    EXPECT_TRUE(fs::is_empty(folder->Path()));
  }
}

TEST(TempDataFolderTest, RemovesEverythingInsideWhenDone) {
  fs::path removed;
  {
    TempDataFolder folder;
    removed = folder.Path();
    fs::create_directories(removed / "content" / "tracks");
    WriteFile(removed / "content" / "tracks" / "canyon.track", "bytes");
    WriteFile(removed / "store.db", "bytes");
  }
  EXPECT_FALSE(fs::exists(removed));
}

// Which folder a session gets: a named one always wins, a session that keeps
// its own data gets the player's folder, any other a temporary one; a folder
// that cannot be made gives none.
TEST(ChooseDataFolderTest, NamedOwnOrTemporary) {
  TempDataFolder sandbox;
  ScopedEnvironment home("HOME", (sandbox.Path() / "home").string());
  ScopedEnvironment xdg("XDG_DATA_HOME", std::nullopt);
  const fs::path named = sandbox.Path() / "named";
  const fs::path own = sandbox.Path() / "home" / ".local" / "share" / "tether-rush";
  // With a name given, the ownFolder flag must make no difference and no temporary folder may be
  // created.
  for (bool ownFolder : {false, true}) {
    std::optional<TempDataFolder> temporary;
    EXPECT_EQ(ChooseDataFolder(named.string(), ownFolder, temporary), named);
    EXPECT_FALSE(temporary);
  }
  std::optional<TempDataFolder> unused;
  EXPECT_EQ(ChooseDataFolder(std::nullopt, true, unused), own);
  EXPECT_FALSE(unused);
  std::optional<TempDataFolder> temporary;
  std::optional<fs::path> scratch = ChooseDataFolder(std::nullopt, false, temporary);
  // The caller's optional owns the scratch folder, which therefore lasts as long as that variable.
  // The assertion stops the test before an empty one is dereferenced below.
  ASSERT_TRUE(temporary);
  EXPECT_EQ(scratch, temporary->Path());
}

TEST(ChooseDataFolderTest, AFolderThatCannotBeMadeGivesNone) {
  TempDataFolder sandbox;
  WriteFile(sandbox.Path() / "aFile", "not a folder");
  std::optional<TempDataFolder> temporary;
  EXPECT_EQ(ChooseDataFolder((sandbox.Path() / "aFile").string(), false, temporary), std::nullopt);
  EXPECT_FALSE(temporary);
}

}  // namespace
}  // namespace tr

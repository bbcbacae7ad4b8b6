// Reading script lines: the value syntax, text escapes, paths, and the errors
// (with file:line) that make a script unusable before anything runs.
#include <gtest/gtest.h>

#include "platform/script/LineReader.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptParser.h"
#include "tests/platform/script/ScriptTestKit.h"

namespace scripttest {
namespace {

using tr::LineReader;
using tr::Value;

// One text and the value it must be read as. The test compares the kind as well as the value, so
// `expected` has to be built with the right type: Value(std::int64_t{42}) for "42", but
// Value(1000.0) for "1e3".
struct ValueCase {
  const char* text;
  Value expected;
};

TEST(ScriptValues, ReadEveryKindOfValue) {
  const ValueCase cases[] = {
      {"42", Value(std::int64_t{42})},
      {"-7", Value(std::int64_t{-7})},
      {"2.5", Value(2.5)},
      {"-.5", Value(-0.5)},
      {"1e3", Value(1000.0)},
      {"true", Value(true)},
      {"false", Value(false)},
      {"\"hello world\"", Value("hello world")},
      {"\"say \\\"hi\\\"\"", Value("say \"hi\"")},
      {"\"back\\\\slash\"", Value("back\\slash")},
      {"\"\\d+\\.\\w\"", Value("\\d+\\.\\w")},  // other backslashes stay, so regexes pass through
      {"\"# not a comment\"", Value("# not a comment")},
      {"(1, -2.5, 3)", Value(tr::Vec3{1, -2.5f, 3})},
      {"(0.1,0.2,0.3,1)", Value(tr::Color{0.1f, 0.2f, 0.3f, 1})},
      {"[1, \"two\", (3, 3, 3)]", Value(tr::ValueList{Value(std::int64_t{1}), Value("two"), Value(tr::Vec3{3, 3, 3})})},
      {"[]", Value(tr::ValueList{})},
      {"[[1], [2, 3]]", Value(tr::ValueList{Value(tr::ValueList{Value(1)}), Value(tr::ValueList{Value(2), Value(3)})})},
      {"Angry", Value("Angry")},  // a bare word is a text where the line allows it
      {"joint-break", Value("joint-break")},
  };
  // Each case gets a fresh reader, and the checks do not abort the loop, so one wrong value does
  // not hide the cases after it.
  for (const ValueCase& c : cases) {
    LineReader reader(c.text);
    // The argument true allows bare words. Angry and joint-break depend on it; the test below
    // passes false and expects a plain word to be refused.
    Value read = reader.ReadValue(true);
    // The kind is compared first, so an integer cannot pass for a number of equal value. It is the
    // outermost kind only: what is inside a list is left to ValuesEqual. The tolerance of 1e-6
    // absorbs float rounding in values such as 0.1f.
    EXPECT_TRUE(read.KindName() == c.expected.KindName() && tr::ValuesEqual(read, c.expected, 1e-6))
        << c.text << " read as " << read.KindName() << " " << read.ToString();
    // A right value is not enough, the reader must also have consumed the whole text. A vector
    // read correctly but with its ")" left behind would pass the check above and fail here.
    EXPECT_TRUE(reader.AtEnd()) << c.text;
  }
}

// Each text must make ReadValue throw a ScriptError whose message contains the given part. Only a
// part is compared, so the wording around it may change without breaking the test.
TEST(ScriptValues, RefuseWhatIsNotAValue) {
  const struct {
    const char* text;
    // Passed on to ReadValue. It is false only for "word", the one case refused because bare words
    // are off; the others must fail even with bare words allowed.
    bool bare;
    const char* message;
  } cases[] = {
      {"\"open", true, "expected a closing \" for the text, found end of line"},
      {"(1, 2)", true, "expected 3 numbers for a vector or 4 for a colour, found 2"},
      {"(1, x, 3)", true, "expected a number of the vector or colour, found \"x\""},
      {"[1, 2", true, "expected \",\" or \"]\" in the list, found end of line"},
      {"word", false, "expected a value (a number, true or false, a \"text\", (x, y, z), (r, g, b, a) or a [list]), found \"word\""},
      {"", true, "found end of line"},
  };
  for (const auto& c : cases) {
    LineReader reader(c.text);
    try {
      reader.ReadValue(c.bare);
      // Reached only if ReadValue returned normally. The failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << c.text << " was read";
    } catch (const tr::ScriptError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.text << ": " << error.what();
    }
  }
}

// An index is a step of its own: checkpoints[12].position.x gives the four steps checkpoints, 12,
// position and x, with the class name kept apart from them. That is why the index is looked up in
// steps[1] and x in steps[3].
TEST(ScriptPaths, ReadClassStepsAndIndices) {
  LineReader reader("LevelData.checkpoints[12].position.x == 3");
  tr::ScriptPath path = reader.Path();
  EXPECT_EQ(path.className, "LevelData");
  // Fatal on purpose: the lines below index into steps and would read past its end if there were
  // fewer than four.
  ASSERT_EQ(path.steps.size(), 4u);
  EXPECT_EQ(path.steps[0].name, "checkpoints");
  EXPECT_EQ(path.steps[1].index, 12);
  EXPECT_EQ(path.steps[3].name, "x");
  EXPECT_EQ(path.ToString(), "LevelData.checkpoints[12].position.x");
  // Uses the same reader that read the path, so this also shows that Path stops right after x and
  // leaves the comparison for the next call.
  EXPECT_EQ(reader.Op(), tr::CompareOp::Equal);
  // The three ways a path can break: an index that is not a number, a dot with no name after it,
  // and a class name starting with a digit.
  EXPECT_THROW(LineReader("Foo.list[x]").Path(), tr::ScriptError);
  EXPECT_THROW(LineReader("Foo.").Path(), tr::ScriptError);
  EXPECT_THROW(LineReader("3Foo").Path(), tr::ScriptError);
}

TEST(ScriptParser, KeepsLineNumbersAndSkipsCommentsAndBlankLines) {
  tr::ParsedScript script = tr::ScriptParser::Parse(
      "# a session\n\nstart   # the loader\r\n  wait 1.5\nexpect scene \"Lab\"\n", "s.tscript");
  // The streamed message is evaluated only when the assertion fails, so errors.front() is not
  // called on the empty list of a usable script.
  ASSERT_TRUE(script.Usable()) << script.errors.front();
  ASSERT_EQ(script.commands.size(), 3u);
  EXPECT_EQ(script.commands[0]->line, 3);
  EXPECT_EQ(script.commands[1]->line, 4);
  EXPECT_EQ(script.commands[2]->line, 5);
}

// Parsing goes on after a bad line. Of the ten lines only the first is readable, and the other
// nine must give one error each, in line order, so that an author sees all the mistakes in one
// run.
TEST(ScriptParser, ReportsEveryUnreadableLineWithFileAndLine) {
  tr::ParsedScript script = tr::ScriptParser::Parse(
      "start\n"
      "jump 3\n"
      "wait soon\n"
      "expect ScriptTarget.number =< 3\n"
      "frames 2 extra\n"
      "store float k 1\n"
      "expect store k true\n"
      "app sleep\n"
      "expect ScriptTarget.title matches \"(\"\n"
      "wait until scene Lab\n",
      "bad.tscript");
  const char* expected[] = {
      "bad.tscript:2: expected a command (",
      "bad.tscript:3: expected seconds to wait (or until), found \"soon\"",
      "bad.tscript:4: expected a comparison (==, !=, <, <=, > or >=), found \"=\"",
      "bad.tscript:5: expected end of line, found \"extra\"",
      "bad.tscript:6: expected int or str, found \"float\"",
      "bad.tscript:7: expected a whole number or a \"text\"",
      "bad.tscript:8: expected pause or resume, found \"sleep\"",
      "bad.tscript:9: expected a regex",
      "bad.tscript:10: expected within SECONDS, found end of line",
  };
  // The exact count shows that `start` raised no complaint and that no line raised two. It is
  // fatal because the loop below indexes both lists together.
  ASSERT_EQ(script.errors.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    // rfind with position 0 tests for a prefix, so the end of a message stays free, such as
    // whatever follows "expected a command (".
    EXPECT_EQ(script.errors[i].rfind(expected[i], 0), 0u) << script.errors[i];
  }
}

// Names the game does not register make the whole script unusable before the first frame.
TEST_F(ScriptFixture, UnknownNamesAreUnusableBeforeAnythingRuns) {
  // These lines are well formed, so the parser alone accepts them; they fail when their names and
  // value types are checked against the registered classes and the scene list.
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"set NoSuchClass.x 1", "lab.tscript:3: expected a registered class ("},
      {"expect ScriptTarget.nope == 1", "lab.tscript:3: expected a field of ScriptTarget ("},
      {"call ScriptTarget.Explode", "lab.tscript:3: expected an operation of ScriptTarget ("},
      {"call ScriptTarget.Bump 3", "lab.tscript:3: expected end of line (ScriptTarget.Bump takes no argument)"},
      {"call ScriptTarget.Add", "lab.tscript:3: expected a whole number for ScriptTarget.Add, found end of line"},
      {"call ScriptTarget.Rename 5", "lab.tscript:3: expected a text for ScriptTarget.Rename, found integer 5"},
      {"start Nowhere", "lab.tscript:3: expected a scene of the build list (Lab, Crowd), found \"Nowhere\""},
      {"wait until scene Nowhere within 1", "lab.tscript:3: expected a scene of the build list"},
      {"set ScriptTarget.flag 5", "lab.tscript:3: expected bool for ScriptTarget.flag, found integer 5"},
      {"expect ScriptTarget.mood == Furious", "lab.tscript:3: expected a value of enumeration"},
      {"expect ScriptTarget.offset.w == 1", "lab.tscript:3: expected x, y or z of the vector after ScriptTarget.offset"},
      {"expect ScriptTarget.number.x == 1", "lab.tscript:3: expected the end of the path"},
      {"expect ScriptTarget.panel.speed == 1", "lab.tscript:3: expected a property of the object"},
      {"set ScriptTarget.loner.back.offset.x \"far\"",
       "lab.tscript:3: expected number for ScriptTarget.loner.back.offset.x, found text \"far\""},
      {"scene-set ScriptTarget.counter 3", "lab.tscript:3: expected a field of each ScriptTarget component"},
      {"scene-set ScriptTarget.number \"three\"", "lab.tscript:3: expected integer for ScriptTarget.number"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(std::string("start\ncall ScriptTarget.Bump\n") + c.line + "\n"), 2) << c.line;
    EXPECT_NE(errors.find(c.message), std::string::npos) << c.line << "\n" << errors;
    EXPECT_TRUE(TraceLines().empty()) << c.line << ": the script ran";
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "") << c.line;
  }
}

}  // namespace
}  // namespace scripttest

// Names in rows: whatever a name holds, the row shows it as given (tags and
// all), on one line, cut at the row's limit; names that had to change are logged.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/text/RichText.h"
#include "game/match/PlayerNameMarkup.h"
#include "tests/support/CaseName.h"

namespace sf {
namespace {

struct NameCase {
  const char* what;
  std::string name;
  std::string shown;  // what a reader sees
  bool logged;
};

class Names : public ::testing::TestWithParam<NameCase> {};

TEST_P(Names, ShownAsGivenOnOneLineWithinTheLimit) {
  const NameCase& c = GetParam();
  LogCapture log;
  std::string markup = PlayerNameMarkup(c.name);
  // The name inside a coloured tag, then text after it: neither may change.
  RichText parsed = RichText::Parse("<color=#FF0000>" + markup + "</color>!", Color::White());
  EXPECT_EQ(parsed.VisibleText(), c.shown + "!") << c.what;
  for (const RichTextRun& run : parsed.Runs()) {
    EXPECT_EQ(run.kind, RichTextRun::Kind::Text) << c.what << ": no sprite or line break";
    bool after = run.text == U"!";
    EXPECT_EQ(run.color, after ? Color::White() : Color(1, 0, 0)) << c.what << ": the colours around it hold";
    EXPECT_FALSE(run.bold) << c.what;
  }
  EXPECT_EQ(!log.Lines().empty(), c.logged) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Names,
    ::testing::Values(NameCase{"a plain name", "Rex", "Rex", false},
                      NameCase{"tags", "<b>Rex</b><br>", "<b>Rex</b><br>", false},
                      NameCase{"a close of the colour around it", "</color>Rex", "</color>Rex", false},
                      NameCase{"an escape's own close", "</noparse><b>", "</noparse><b>", false},
                      NameCase{"a line break", "Rex\nBob", "RexBob", true},
                      NameCase{"sixteen characters", "abcdefghijklmnop", "abcdefghijklmnop", false},
                      NameCase{"seventeen characters", "abcdefghijklmnopq", "abcdefghijklmnop\u2026", true},
                      NameCase{"characters, not bytes",
                               "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
                               "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", false},
                      NameCase{"broken bytes", std::string("Re\xff") + "x", "Rex", true},
                      NameCase{"empty", "", "", false}),
    test::CaseWhat());

}  // namespace
}  // namespace sf

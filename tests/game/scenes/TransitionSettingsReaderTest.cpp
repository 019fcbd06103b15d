// The developer's transition settings: every kind of value read by name or
// number, bad values and unknown keys warned about and left alone, text that
// is not a JSON object ignored, and SPINFALL_TRANSITION as JSON text or a
// file path, read as each scene starts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "tests/game/scenes/SceneLoaderFixture.h"

namespace sf::test {
namespace {

// Exercises the settings reader at two levels. The first tests hand text straight to
// ApplyTransitionText and look at the count it returns, the TransitionSettings it filled and the
// captured log. The DeveloperTransition tests boot scenes through the loader fixture and compare
// the loader's fields with the fixture's own settings. Those settings are picked up as a scene
// starts, so there the variable or the UseDeveloperTransition value must be in place before Boot,
// and the fixture clears both afterwards.
TEST(TransitionSettingsReader, ReadsEveryKindOfValue) {
  TransitionSettings s;
  int changed = ApplyTransitionText(R"({
      "animationTypeExit": "Circle", "animationTypeEntry": 0, "slideTypeEntry": "double",
      "slideDirectionEntry": "UpToDown", "circleSlideExit": 3, "circleSizeExit": 250,
      "easeExit": "InOutBack", "circleEntryEase": 0, "backPanelColorExit": "#FF000080",
      "frontPanelColorEntry": "white", "durationExit": 0.25, "holdDuration": 0})",
                                    s, "test");
  // The count is of settings changed, and all twelve keys in the text are good, so a key that was
  // skipped shows here even if its field is not compared below.
  EXPECT_EQ(changed, 12);
  EXPECT_EQ(s.animationTypeExit, AnimationType::Circle);
  EXPECT_EQ(s.animationTypeEntry, AnimationType::Slide);
  EXPECT_EQ(s.slideTypeEntry, SlideType::Double) << "names are read in any letter case";
  EXPECT_EQ(s.slideDirectionEntry, SlideDirection::UpToDown);
  EXPECT_EQ(s.circleSlideExit, CircleSlide::DownToUp);
  EXPECT_EQ(s.circleSizeExit, 250);
  EXPECT_EQ(s.easeExit, Ease::InOutBack);
  EXPECT_EQ(s.circleEntryEase, Ease::Linear);
  // The last two hex digits are alpha: 80 is 128 of 255, about 0.502, hence the small tolerance.
  // Red is FF, 255 of 255, which gives exactly 1.
  EXPECT_NEAR(s.backPanelColorExit.a, 128 / 255.0f, 1e-3f);
  EXPECT_EQ(s.backPanelColorExit.r, 1.0f);
  EXPECT_EQ(s.frontPanelColorEntry, Color::White());
  EXPECT_EQ(s.durationExit, 0.25f);
  EXPECT_EQ(s.holdDuration, 0.0f);
}

struct BadValue {
  const char* name;
  const char* json;
  const char* warning;  // a part of the warning
};
// GoogleTest finds this overload by its name and prints the case name in failure reports; without
// it the struct would be printed as raw bytes.
void PrintTo(const BadValue& b, std::ostream* os) { *os << b.name; }

class TransitionSettingsBadValue : public ::testing::TestWithParam<BadValue> {};

TEST_P(TransitionSettingsBadValue, WarnsAndKeepsTheScenesValue) {
  TransitionSettings s;
  // These two fields are the ones most cases aim at, so they get known values first and a bad
  // value that slipped through would show as a difference from the copy in `before`.
  s.durationExit = 0.3f;
  s.animationTypeExit = AnimationType::Slide;
  TransitionSettings before = s;
  LogCapture log;
  EXPECT_EQ(ApplyTransitionText(GetParam().json, s, "test"), 0);
  // On a failure the last captured line is printed, so a warning with changed wording can be told
  // from no warning at all.
  EXPECT_TRUE(log.Contains(GetParam().warning)) << (log.Lines().empty() ? "no warning" : log.Lines().back());
  EXPECT_EQ(s.durationExit, before.durationExit);
  EXPECT_EQ(s.animationTypeExit, before.animationTypeExit);
  EXPECT_EQ(s.backPanelColorExit, before.backPanelColorExit);
  EXPECT_EQ(s.easeExit, before.easeExit);
}

// The lambda makes the case name part of the test name, so a new case needs a unique name of
// letters and digits. NotJson lacks its closing brace, while NotAnObject is valid JSON with a list
// at the top; the two expect different warnings.
INSTANTIATE_TEST_SUITE_P(
    Values, TransitionSettingsBadValue,
    ::testing::Values(
        BadValue{"NegativeSeconds", R"({"durationExit": -1})",
                 "'durationExit' is -1, not a number of seconds"},
        BadValue{"EndlessSeconds", R"({"durationExit": 1e30})", "'durationExit' is 1e+30"},
        BadValue{"SecondsAsText", R"({"durationExit": "0.5"})", "'durationExit' is \"0.5\""},
        BadValue{"UnknownType", R"({"animationTypeExit": "Wipe"})", "not Slide, Fade or Circle"},
        BadValue{"TypeOutOfRange", R"({"animationTypeExit": 3})", "'animationTypeExit' is 3"},
        BadValue{"TypeAsFraction", R"({"animationTypeExit": 1.5})", "'animationTypeExit' is 1.5"},
        BadValue{"UnknownEase", R"({"easeExit": "Wobbly"})", "not an easing name"},
        BadValue{"BadColour", R"({"backPanelColorExit": "#12345"})", "not a colour"},
        BadValue{"ColourAsNumbers", R"({"backPanelColorExit": [1, 0, 0]})", "not a colour"},
        BadValue{"UnknownKey", R"({"duration": 0.5})", "'duration' is not a transition setting"},
        BadValue{"NotJson", R"({"durationExit": 0.5)", "not valid JSON"},
        BadValue{"NotAnObject", R"([{"durationExit": 0.5}])", "must be a JSON object"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TransitionSettingsReader, AppliesTheGoodKeysNextToABadOne) {
  TransitionSettings s;
  LogCapture log;
  EXPECT_EQ(ApplyTransitionText(R"({"durationEntry": "slow", "durationExit": 0.7})", s, "test"), 1);
  EXPECT_EQ(s.durationExit, 0.7f);
  EXPECT_EQ(s.durationEntry, TransitionSettings{}.durationEntry);
  // Exactly one line: the bad duration is reported once and the good key next to it adds no
  // message.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("'durationEntry' is \"slow\""));
}

// --- --transition and SPINFALL_TRANSITION ------------------------------------------------------

class DeveloperTransition : public SceneLoaderFixture {
 protected:
  // Runs after the test body even when an ASSERT ended it early. The environment variable belongs
  // to the whole process, so leaving it set would change the transitions of later tests run in the
  // same process.
  ~DeveloperTransition() override {
    unsetenv(kTransitionVariable);
    UseDeveloperTransition(std::nullopt);
    if (!file_.empty()) std::filesystem::remove(file_);
  }
  // The process id in the name keeps test processes running side by side from sharing a file. A
  // second call in one test writes over the first file, as the path is the same.
  std::string WriteFile(const std::string& text) {
    file_ = (std::filesystem::temp_directory_path() /
             ("spinfall-transition-" + std::to_string(getpid()) + ".json"))
                .string();
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before the path is handed out.
    std::ofstream(file_) << text;
    return file_;
  }
  std::string file_;
};

TEST_F(DeveloperTransition, InlineJsonChangesTheTransitionsOfEveryScene) {
  // The space before the brace is deliberate: text with leading blanks must still be taken as JSON
  // and not as a file name. The final 1 lets setenv replace a value already in the environment.
  setenv(kTransitionVariable, R"( {"animationTypeEntry": "Circle", "circleSlideEntry": "Static"})", 1);
  Boot();
  Node* panel = LivePanel(GetWorld(), TransitionPanels::kBackPanel);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(PoseOf(*panel).circle) << "the entry is the developer's circle";
  EXPECT_EQ(Loader().animationTypeEntry, AnimationType::Circle);
  EXPECT_EQ(Loader().animationTypeExit, settings.animationTypeExit) << "what is not given stays";

  RunFor(1);
  Loader().ChangeScene("Second");
  RunFor(2);
  // Stops here if the change has not happened, because the check below would otherwise look at the
  // first scene's loader and pass without proving anything.
  ASSERT_EQ(Active().Name(), "Second");
  EXPECT_EQ(Loader().animationTypeEntry, AnimationType::Circle);
}

TEST_F(DeveloperTransition, AFileNamedByTheVariableIsRead) {
  // setenv copies the string, so the temporary path may go away after this line.
  setenv(kTransitionVariable, WriteFile(R"({"durationEntry": 2.5})").c_str(), 1);
  Boot();
  EXPECT_EQ(Loader().durationEntry, 2.5f);
}

TEST_F(DeveloperTransition, TheCommandLineValueWinsOverTheVariable) {
  setenv(kTransitionVariable, R"({"durationEntry": 2.5})", 1);
  // Both sources give durationEntry, 2.5 against 1.5, so the value read back tells which one won.
  // The exit type is given here alone and shows that the whole winning text is applied.
  UseDeveloperTransition(WriteFile(R"({"durationEntry": 1.5, "animationTypeExit": "Fade"})"));
  Boot();
  EXPECT_EQ(Loader().durationEntry, 1.5f);
  EXPECT_EQ(Loader().animationTypeExit, AnimationType::Fade);
}

TEST_F(DeveloperTransition, AFileThatCannotBeReadOnlyWarns) {
  std::string missing =
      (std::filesystem::temp_directory_path() / "spinfall-no-such-transition.json").string();
  setenv(kTransitionVariable, missing.c_str(), 1);
  // Capturing starts before Boot because the warning is logged while the scene starts.
  LogCapture log;
  Boot();
  EXPECT_TRUE(log.Contains("SPINFALL_TRANSITION file " + missing + ": cannot be read"));
  EXPECT_EQ(Loader().durationEntry, settings.durationEntry);
  EXPECT_NE(LivePanel(GetWorld(), TransitionPanels::kBackPanel), nullptr) << "the scene's own entry plays";
}

TEST_F(DeveloperTransition, AFifoIsRefusedAtOnce) {
  // Kept in file_ so that the destructor removes the FIFO like an ordinary file.
  file_ =
      (std::filesystem::temp_directory_path() / ("spinfall-transition-" + std::to_string(getpid()) + ".fifo"))
          .string();
  ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0);
  UseDeveloperTransition(file_);
  LogCapture log;
  Boot();  // opening the FIFO would wait for a writer forever
  EXPECT_TRUE(log.Contains("--transition file " + file_ + ": will not be read (it is a FIFO"));
  EXPECT_EQ(Loader().durationEntry, settings.durationEntry);
}

TEST_F(DeveloperTransition, AJsonListIsTheWrongKindOfJsonNotAFileName) {
  // An empty list with a leading space, so the choice between JSON and a path cannot rest on an
  // opening brace alone. The check that no logged line mentions a file proves the text was not
  // tried as a path.
  UseDeveloperTransition(" []");
  LogCapture log;
  Boot();
  EXPECT_TRUE(log.Contains("--transition: transition settings must be a JSON object"));
  EXPECT_FALSE(log.Contains("file"));
  EXPECT_EQ(Loader().durationEntry, settings.durationEntry);
}

}  // namespace
}  // namespace sf::test

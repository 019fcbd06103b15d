// Texts that fit their box: a label that shrinks to fit keeps to one line per
// line break, shrinks its font to the box down to its minimum and then cuts
// with an ellipsis, and says how it meets the box; a wrapping text in a box
// one line tall reports the wrap.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiText.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/CaseName.h"

namespace sf::test {
namespace {

// Puts one label in a centred box and checks how its text is fitted: at which font size, on how
// many lines, and whether it is cut or wrapped. The table covers shrinking and wrapping labels;
// the last test changes the text of a label that has already shrunk. Sizes are in canvas units,
// which equal pixels on the fixture's screen. The fitted size is reported apart from the label's
// own font size, which stays the upper bound.
class TextFit : public UiFixture {
 protected:
  UiText& MakeText(std::string text, Vec2 box, bool shrink, float size = 60) {
    Canvas& canvas = MakeCanvas();
    UiText& label =
        MakeRect(canvas.GetNode(), "label", {0.5f, 0.5f}, {}, box).GetNode().AddBehaviour<UiText>();
    label.text = std::move(text);
    label.fontSize = size;
    label.shrinkToFit = shrink;
    label.minFontSize = 30;
    return label;
  }
};

// The flags are filled in by position, in the order shrunk, cut, fits, wrapped. A text that was
// cut can still fit, since fits speaks of what is drawn after the cut.
struct FitCase {
  const char* what;
  std::string text;
  Vec2 box;
  bool shrink;
  bool shrunk, cut, fits, wrapped;
  int lines;
};

class TextFits : public TextFit, public ::testing::WithParamInterface<FitCase> {};

TEST_P(TextFits, AsDrawnInItsBox) {
  const FitCase& c = GetParam();
  UiText& label = MakeText(c.text, c.box, c.shrink);
  UiText::Fitting fit = label.FittingNow();
  EXPECT_EQ(fit.fontSize < label.fontSize, c.shrunk) << c.what << ": drawn at " << fit.fontSize;
  // A shrinking label may go down to its minimum of 30, the others must keep the full 60.
  EXPECT_GE(fit.fontSize, c.shrink ? label.minFontSize : label.fontSize) << c.what;
  EXPECT_EQ(fit.cut, c.cut) << c.what;
  EXPECT_EQ(fit.fits, c.fits) << c.what;
  EXPECT_EQ(fit.wrapped, c.wrapped) << c.what;
  EXPECT_EQ(fit.lines, c.lines) << c.what;
  // Bounds are checked only where a fit is reported, as the wrapped case in the low box is
  // expected to overflow.
  if (fit.fits) {
    UiRect drawn = label.TextBounds();
    EXPECT_LE(drawn.width, c.box.x + 0.5f) << c.what;
    EXPECT_LE(drawn.height, c.box.y + 0.5f) << c.what;
  }
}

// Forty W in 280 units would leave 7 units for each, too little even at size 30, so that text is
// cut. The wrapped flag is not simply "more than one line": three lines with room for them give
// false, and so do a text's own line breaks.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFits,
    ::testing::Values(
        FitCase{"short enough", "1,000", {380, 110}, true, false, false, true, false, 1},
        FitCase{"a grown counter shrinks", "9,999,999", {280, 110}, true, true, false, true, false, 1},
        FitCase{"too long even at the minimum: cut",
                std::string(40, 'W'),
                {280, 110},
                true,
                true,
                true,
                true,
                false,
                1},
        FitCase{"its own line breaks stay",
                "<sprite=2><br>REVIVE",
                {300, 220},
                true,
                false,
                false,
                true,
                false,
                2},
        FitCase{"too tall for the box: shrinks", "A\nB", {300, 100}, true, true, false, true, false, 2},
        FitCase{
            "a wrapping text in one line's box", "11:59:5 3", {200, 80}, false, false, false, false, true, 2},
        FitCase{"a wrapping text with room for its lines",
                "one two three four",
                {300, 400},
                false,
                false,
                false,
                true,
                false,
                3},
        FitCase{"empty", "", {100, 100}, true, false, false, true, false, 0}),
    CaseWhat());

TEST_F(TextFit, AShrunkTextGrowsBackWhenItsTextGetsShorter) {
  UiText& label = MakeText("12,345,678", {280, 110}, true);
  EXPECT_LT(label.FittingNow().fontSize, 60);
  // The fit has to start again from the full size of 60, not from the size the longer text had
  // shrunk to.
  label.text = "12";
  EXPECT_EQ(label.FittingNow().fontSize, 60);
}

}  // namespace
}  // namespace sf::test

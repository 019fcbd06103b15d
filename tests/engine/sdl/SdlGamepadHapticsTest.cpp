// Gamepad rumble: silent and quiet without a pad, each pulse's pattern on a
// pad that can rumble (stopping when it should), nothing while the player has
// vibration off, and pads coming and going. The pads are SDL's virtual
// joysticks, which record the rumble they are asked for.
#include "engine/core/Log.h"
#include "engine/platform/RumblePattern.h"
#include "engine/platform/sdl/SdlGamepadHaptics.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Motors {
  Uint16 low, high;
  bool operator==(const Motors&) const = default;
};

void PrintTo(const Motors& m, std::ostream* os) { *os << std::hex << "{" << m.low << ", " << m.high << "}"; }

Motors MotorsOf(HapticPulse pulse) {
  const RumblePattern p = RumblePattern::For(pulse);
  return {p.low, p.high};
}

class SdlGamepadHapticsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
  void TearDown() override {
    for (int device = SDL_NumJoysticks() - 1; device >= 0; --device) {
      if (SDL_JoystickIsVirtual(device)) SDL_JoystickDetachVirtual(device);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  /// A virtual pad; with `rumble` it records every motor change in `felt`.
  int AttachPad(bool rumble) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = rumble ? "rumble pad" : "plain pad";
    desc.userdata = this;
    if (rumble) {
      desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
        static_cast<SdlGamepadHapticsTest*>(self)->felt.push_back({low, high});
        return 0;
      };
    }
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(device, 0) << SDL_GetError();
    return device;
  }

  /// What the event source does each frame: hand SDL's events to the haptics.
  void Deliver(SdlGamepadHaptics& haptics) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) haptics.HandleEvent(e);
  }

  std::vector<Motors> felt;
};

constexpr const char* kSilentLine = "Haptics: no gamepad that can rumble";

TEST_F(SdlGamepadHapticsTest, WithoutAPadPulsesDoNothingAndSaySoOnce) {
  LogCapture log;
  SdlGamepadHaptics haptics;
  Deliver(haptics);
  EXPECT_EQ(haptics.PadCount(), 0u);
  haptics.Light();
  haptics.Warning();
  haptics.Failure();
  haptics.Light();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0], ::testing::StartsWith(kSilentLine));
}

TEST_F(SdlGamepadHapticsTest, WhileSwitchedOffNothingPlaysOrLogs) {
  AttachPad(true);
  LogCapture log;
  SdlGamepadHaptics haptics;
  Deliver(haptics);
  ASSERT_EQ(haptics.PadCount(), 1u);
  log.Clear();
  haptics.SetEnabled(false);
  haptics.Light();
  haptics.Failure();
  EXPECT_THAT(felt, IsEmpty());
  EXPECT_THAT(log.Lines(), IsEmpty());

  haptics.SetEnabled(true);
  haptics.Warning();
  EXPECT_THAT(felt, ElementsAre(MotorsOf(HapticPulse::Warning)));
}

TEST_F(SdlGamepadHapticsTest, EachPulsePlaysItsPatternAndStopsAfterItsTime) {
  AttachPad(true);
  SdlGamepadHaptics haptics;
  Deliver(haptics);
  ASSERT_EQ(haptics.PadCount(), 1u);

  haptics.Light();
  haptics.Warning();
  haptics.Failure();
  EXPECT_THAT(felt, ElementsAre(MotorsOf(HapticPulse::Light), MotorsOf(HapticPulse::Warning),
                                MotorsOf(HapticPulse::Failure)));
  EXPECT_EQ(MotorsOf(HapticPulse::Light), (Motors{0x3000, 0x6000}));

  // SDL stops a rumble whose time is up when the pads are next read.
  felt.clear();
  haptics.Light();
  SDL_Delay(RumblePattern::For(HapticPulse::Light).milliseconds + 60);
  SDL_GameControllerUpdate();
  EXPECT_THAT(felt, ElementsAre(MotorsOf(HapticPulse::Light), (Motors{0, 0})));
}

TEST_F(SdlGamepadHapticsTest, APadWithoutRumbleStaysSilent) {
  AttachPad(false);
  LogCapture log;
  SdlGamepadHaptics haptics;
  Deliver(haptics);
  EXPECT_EQ(haptics.PadCount(), 1u);
  haptics.Failure();
  haptics.Failure();
  EXPECT_THAT(felt, IsEmpty());
  EXPECT_EQ(log.Count(std::string(kSilentLine) + "; failure pulse not felt (later ones stay quiet too)"), 1u);
}

TEST_F(SdlGamepadHapticsTest, PadsAreOpenedOnceAndClosedWhenTheyGo) {
  const int present = AttachPad(true);  // before the haptics start: opened at once
  SdlGamepadHaptics haptics;
  EXPECT_EQ(haptics.PadCount(), 1u);
  Deliver(haptics);  // SDL also announces it as added
  EXPECT_EQ(haptics.PadCount(), 1u) << "the same pad is not opened twice";

  AttachPad(false);  // connects while running
  Deliver(haptics);
  EXPECT_EQ(haptics.PadCount(), 2u);

  SDL_JoystickDetachVirtual(present);
  Deliver(haptics);
  EXPECT_EQ(haptics.PadCount(), 1u);
  haptics.Light();
  EXPECT_THAT(felt, IsEmpty()) << "the pad that could rumble is gone";
}

}  // namespace
}  // namespace sf::test

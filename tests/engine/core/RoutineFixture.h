// RoutineFixture: a world with one host behaviour to start routines on, and
// small routines that note in the journal what they did in which frame
// ("label@frame", counted from frameOrigin), so a test can compare whole
// timelines.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "tests/engine/core/WorldFixture.h"

namespace sf::test {

class RoutineFixture : public WorldFixture {
 public:  // what the routines a test writes use
  /// Frame numbers in marks count from here (by default from the world's start).
  uint64_t frameOrigin = 0;

  /// Notes `label` with the current frame number.
  void Mark(const std::string& label) { journal.push_back(At(label)); }
  std::string At(const std::string& label) const {
    return label + "@" + std::to_string(FrameCount() - frameOrigin);
  }

  /// Notes `label` every frame, `count` times.
  static Routine Ticker(RoutineFixture* t, std::string label, int count) {
    for (int i = 0; i < count; ++i) {
      co_await NextFrame{};
      t->Mark(label);
    }
  }
  /// Notes its start and end around `frames` frames of waiting.
  static Routine Span(RoutineFixture* t, std::string label, int frames) {
    t->Mark(label + " begins");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    t->Mark(label + " ends");
  }

 protected:
  Probe& host = MakeProbe("Host");

  void SetUp() override { Take(); }

  /// Only the lines routines wrote with Mark (lifecycle lines left out), then empties the journal.
  Journal Marks() {
    Journal out;
    for (std::string& line : Take())
      if (line.find('@') != std::string::npos) out.push_back(std::move(line));
    return out;
  }
};

}  // namespace sf::test

// WorldFixture: a fresh world for each engine core test, stepped in the fixed
// 1/60 s frames of a headless run, with a journal for Probe behaviours.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"

namespace sf::test {

class WorldFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  Journal journal;  // declared first: the world's teardown still writes to it
  World world;

  /// Steps `count` frames of `seconds` of real time each.
  void Frames(int count, double seconds = kFrame) {
    for (int i = 0; i < count; ++i) world.Frame(seconds);
  }
  uint64_t FrameCount() const { return world.GetClock().FrameCount(); }

  Node& MakeNode(std::string name, Node* parent = nullptr) {
    return world.CreateNode(std::move(name), parent);
  }
  Probe& AddProbe(Node& node, std::string name, int executionOrder = 0, Probe::Hook hook = {}) {
    return node.AddBehaviour<Probe>(journal, std::move(name), executionOrder, std::move(hook));
  }
  /// A new root node carrying one probe of the same name.
  Probe& MakeProbe(std::string name, int executionOrder = 0, Probe::Hook hook = {}) {
    return AddProbe(MakeNode(name), name, executionOrder, std::move(hook));
  }
  /// The journal so far, then empties it.
  Journal Take() { return std::exchange(journal, {}); }
};

}  // namespace sf::test

// PhysicsFixture: a world with a physics world registered as the app does it,
// stepped in the 1/60 s frames of a headless run, and a few ready-made pieces
// (a ball, a block of ground) to build arenas from. ContactLog records the
// collision and trigger callbacks a node receives.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionHandler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace sf::test {

/// Records every physics callback of its node, with the step it came in.
class ContactLog : public Behaviour, public CollisionHandler {
 public:
  struct Entry {
    uint64_t step;
    Collision collision;
  };
  using Hook = std::function<void(ContactLog& self, const Collision& collision)>;

  explicit ContactLog(const PhysicsWorld& physics, Hook onEnter = {})
      : physics_(physics), onEnter_(std::move(onEnter)) {}

  void OnCollisionEnter(const Collision& c) override {
    enters.push_back({physics_.Stats().steps, c});
    if (onEnter_) onEnter_(*this, c);
  }
  void OnCollisionExit(const Collision& c) override { exits.push_back({physics_.Stats().steps, c}); }
  void OnTriggerEnter(Collider& other) override { triggerEnters.emplace_back(&other); }
  void OnTriggerExit(Collider& other) override { triggerExits.emplace_back(&other); }

  std::vector<Entry> enters, exits;
  std::vector<Handle<Collider>> triggerEnters, triggerExits;

 private:
  const PhysicsWorld& physics_;
  Hook onEnter_;
};

class PhysicsFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr float kStep = 0.02f;

  PhysicsWorld physics;  // declared first: it outlives the world, as in the app
  World world;

  PhysicsFixture() {
    world.AddSystem(&physics);
    world.SetService<PhysicsWorld>(&physics);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  /// Runs 1/60 s frames until `count` more physics steps were taken.
  void Steps(int count) {
    const uint64_t target = physics.Stats().steps + static_cast<uint64_t>(count);
    for (int guard = 0; physics.Stats().steps < target && guard < 2 * count + 4; ++guard) world.Frame(kFrame);
    ASSERT_EQ(physics.Stats().steps, target);
  }
  void Seconds(double seconds) { Steps(static_cast<int>(seconds / kStep + 0.5)); }

  /// A dynamic ball of `radius` at `position`.
  Node& Ball(std::string name, Vec3 position, float radius = 0.5f, float mass = 1, Node* parent = nullptr) {
    Node& node = world.CreateNode(std::move(name), parent);
    node.SetPosition(position);
    node.AddBehaviour<Rigidbody>().mass = mass;
    node.AddBehaviour<SphereCollider>().radius = radius;
    return node;
  }
  /// A static block whose top face is at `top`, `width` wide and 1 deep.
  Node& Ground(std::string name, Vec3 top = Vec3::Zero(), float width = 20) {
    Node& node = world.CreateNode(std::move(name));
    node.SetPosition(top - Vec3{0, 0.5f, 0});
    node.AddBehaviour<BoxCollider>().size = {width, 1, width};
    return node;
  }
  ContactLog& Log(Node& node, ContactLog::Hook onEnter = {}) {
    return node.AddBehaviour<ContactLog>(physics, std::move(onEnter));
  }
  static Rigidbody& Body(Node& node) { return *node.GetBehaviour<Rigidbody>(); }
};

}  // namespace sf::test

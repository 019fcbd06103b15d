// Handles: weak references that read null once their object is destroyed,
// never before the end of the frame, and never point at a newer object
// that took the same slot.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "tests/engine/core/WorldFixture.h"

namespace sf::test {
namespace {

using Handles = WorldFixture;

constexpr uint32_t SlotOf(ObjectId id) { return static_cast<uint32_t>(id & 0xFFFFFFFFu); }

TEST_F(Handles, ReadNullOnlyOnceTheDestroyHasHappened) {
  struct Row {
    const char* name;
    bool destroyNode;
  };
  for (const Row& row : {Row{"node", true}, Row{"behaviour", false}}) {
    SCOPED_TRACE(row.name);
    Probe& probe = MakeProbe("P");
    Handle<Node> node(&probe.GetNode());
    Handle<Probe> behaviour(&probe);
    Handle<Behaviour> base(behaviour);
    world.Destroy(row.destroyNode ? static_cast<Object*>(node.Get()) : behaviour.Get());
    EXPECT_EQ(behaviour.Get(), &probe) << "still there until the end of the frame";
    EXPECT_EQ(base.Get(), &probe);
    Frames(1);
    EXPECT_TRUE(behaviour.IsNull());
    EXPECT_FALSE(base);
    EXPECT_EQ(base.Get(), nullptr);
    EXPECT_EQ(node.IsNull(), row.destroyNode);
    if (node) world.DestroyImmediate(node.Get());
  }
}

TEST_F(Handles, AReusedSlotDoesNotResurrectAnOldHandle) {
  std::vector<Handle<Node>> old;
  for (int i = 0; i < 200; ++i) {
    Node& n = MakeNode("Old");
    old.emplace_back(&n);
    world.DestroyImmediate(&n);
  }
  // Every one of them took the same slot in turn, each with a new generation.
  for (const Handle<Node>& h : old) EXPECT_EQ(SlotOf(h.Id()), SlotOf(old.front().Id()));
  Node& fresh = MakeNode("Fresh");
  Handle<Node> current(&fresh);
  EXPECT_EQ(SlotOf(current.Id()), SlotOf(old.front().Id()));
  for (const Handle<Node>& h : old) {
    EXPECT_TRUE(h.IsNull());
    EXPECT_FALSE(h == current);
  }
  EXPECT_EQ(current.Get(), &fresh);
}

TEST_F(Handles, ABaseHandleFromADerivedOneNamesTheSameObject) {
  Probe& probe = MakeProbe("P");
  Handle<Probe> derived(&probe);
  Handle<Behaviour> base = derived;
  Handle<Object> object = base;
  EXPECT_EQ(base.Get(), static_cast<Behaviour*>(&probe));
  EXPECT_EQ(object.Get(), static_cast<Object*>(&probe));
  EXPECT_EQ(base.Id(), derived.Id());
  EXPECT_EQ(base, Handle<Behaviour>(&probe));
  EXPECT_EQ(&base->GetNode(), &probe.GetNode());

  Handle<Behaviour> fromNull = Handle<Probe>();
  EXPECT_TRUE(fromNull.IsNull());
  EXPECT_EQ(fromNull.Id(), 0u);
  Handle<Probe> none = nullptr;
  EXPECT_FALSE(none);
  base.Reset();
  EXPECT_TRUE(base.IsNull());
  EXPECT_TRUE(derived);
}

}  // namespace
}  // namespace sf::test

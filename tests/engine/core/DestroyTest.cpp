// Destroying nodes and behaviours: deferred to the end of the frame (or a
// delay of game time), OnDisable and OnDestroy exactly once, whole subtrees,
// and nothing left behind when the world goes away.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "tests/engine/core/WorldFixture.h"

namespace sf::test {
namespace {

using Destroying = WorldFixture;

// Counts entries equal to the whole line. std::count returns a signed number, so the cast lets
// callers compare it with 1u without mixing signs.
size_t CountOf(const Journal& journal, const std::string& line) {
  return static_cast<size_t>(std::count(journal.begin(), journal.end(), line));
}

TEST_F(Destroying, DestroyTakesEffectAtTheEndOfTheFrame) {
  // Both handles are still null when the Killer's callback captures them by reference. They are
  // filled in below, before the first frame runs, and the callback uses them only in frame 2.
  Handle<Node> targetNode;
  Handle<Probe> target;
  bool aliveInLateUpdate = false, markedInLateUpdate = false;
  MakeProbe("Killer", -1, [&](Probe&, std::string_view event) {
    // The Killer updates before the Target, so the expected journal also proves that a marked node
    // still gets its Update and LateUpdate in that frame.
    if (event == "Update" && FrameCount() == 2) world.Destroy(targetNode.Get());
    if (event == "LateUpdate" && FrameCount() == 2) {
      aliveInLateUpdate = static_cast<bool>(targetNode) && static_cast<bool>(target);
      markedInLateUpdate = targetNode && targetNode->IsDestroying();
    }
  });
  Probe& t = MakeProbe("Target");
  target = &t;
  targetNode = &t.GetNode();
  Frames(1);
  // Throws away the events of the first frame, so that the comparison below sees the second one
  // alone.
  Take();
  Frames(1);
  EXPECT_TRUE(aliveInLateUpdate);
  EXPECT_TRUE(markedInLateUpdate);
  EXPECT_EQ(Take(), (Journal{"Killer.Update", "Target.Update", "Killer.LateUpdate", "Target.LateUpdate",
                             "Target.OnDisable", "Target.OnDestroy"}));
  EXPECT_TRUE(targetNode.IsNull());
  EXPECT_TRUE(target.IsNull());
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"Killer.Update", "Killer.LateUpdate"}));
}

TEST_F(Destroying, OnDisableAndOnDestroyComeOnceHoweverOftenItIsDestroyed) {
  struct Row {
    const char* name;
    std::function<void(World&, Node& parent, Node& node, Probe& probe)> destroy;
  };
  // Each row asks for the same node's end in two ways. Whatever the order, the pair must collapse
  // into one OnDisable and one OnDestroy.
  const Row rows[] = {
      {"Destroy twice",
       [](World& w, Node&, Node& n, Probe&) {
         w.Destroy(&n);
         w.Destroy(&n);
       }},
      {"behaviour, then its node",
       [](World& w, Node&, Node& n, Probe& p) {
         w.Destroy(&p);
         w.Destroy(&n);
       }},
      {"node, then its behaviour",
       [](World& w, Node&, Node& n, Probe& p) {
         w.Destroy(&n);
         w.Destroy(&p);
       }},
      {"node, then its parent",
       [](World& w, Node& parent, Node& n, Probe&) {
         w.Destroy(&n);
         w.Destroy(&parent);
       }},
      {"parent, then the node",
       [](World& w, Node& parent, Node& n, Probe&) {
         w.Destroy(&parent);
         w.Destroy(&n);
       }},
      {"Destroy, then DestroyImmediate",
       [](World& w, Node&, Node& n, Probe&) {
         w.Destroy(&n);
         w.DestroyImmediate(&n);
       }},
      {"Destroy with a delay, then at once",
       [](World& w, Node&, Node& n, Probe&) {
         w.Destroy(&n, 0.1f);
         w.Destroy(&n);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Node& parent = MakeNode("Parent");
    Node& node = MakeNode("Node", &parent);
    Probe& probe = AddProbe(node, "P");
    // Handles are kept because the references above dangle once the row's destroy has been carried
    // out.
    Handle<Probe> handle(&probe);
    Handle<Node> parentHandle(&parent);
    Frames(1);
    Take();
    row.destroy(world, parent, node, probe);
    // Thirty frames of 1/60 s make 0.5 s, well past the 0.1 s delay of the last row, so a leftover
    // delayed destroy would have come due and shown up as a second event.
    Frames(30);
    Journal seen = Take();
    EXPECT_EQ(CountOf(seen, "P.OnDisable"), 1u);
    EXPECT_EQ(CountOf(seen, "P.OnDestroy"), 1u);
    EXPECT_TRUE(handle.IsNull());
    // Clears the tree for the next row. In the rows that destroy the parent themselves the handle
    // is null by now, so the test relies on Destroy accepting null.
    world.Destroy(parentHandle.Get());
    Frames(1);
  }
}

TEST_F(Destroying, DestroyWithADelayWaitsInGameTime) {
  struct Row {
    const char* name;
    float timeScale;
    int frozenFrames;    // frames at time scale 0 right after the call
    int expectedFrames;  // frames at `timeScale` until the node is gone
  };
  // The delay is 0.5 s of game time. At scale 1 a frame adds 1/60 s, so 30 frames are needed. At
  // scale 0.5 it adds 1/120 s, so 60 are. The 600 frozen frames add nothing, and the count is
  // still 30 afterwards.
  const Row rows[] = {
      {"time scale 1", 1.0f, 0, 30},
      {"time scale 0.5", 0.5f, 0, 60},
      {"frozen for 10 s first", 1.0f, 600, 30},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Probe& probe = MakeProbe("P");
    Handle<Node> node(&probe.GetNode());
    Frames(1);
    world.Destroy(node.Get(), 0.5f);
    world.GetClock().SetTimeScale(0);
    Frames(row.frozenFrames);
    EXPECT_TRUE(node) << "a delay in game time stands still at time scale 0";
    world.GetClock().SetTimeScale(row.timeScale);
    int frames = 0;
    // The limit makes a node that is never destroyed fail the count below instead of hanging the
    // test.
    while (node && frames < 1000) {
      Frames(1);
      ++frames;
    }
    EXPECT_EQ(frames, row.expectedFrames);
    // The rows share one world, so the scale must go back to 1 before the next row makes its probe
    // and runs its first frame.
    world.GetClock().SetTimeScale(1);
  }
}

TEST_F(Destroying, ADelayedDestroyOfABehaviourLeavesItsNode) {
  Node& node = MakeNode("N");
  Probe& doomed = AddProbe(node, "Doomed");
  AddProbe(node, "Kept");
  Handle<Node> nodeHandle(&node);
  world.Destroy(&doomed, 0.25f);
  // 0.25 s is 15 frames of 1/60 s. After 14 frames only about 0.233 s have passed and both probes
  // are still there; the next frame takes the doomed one.
  Frames(14);
  EXPECT_EQ(node.GetBehaviours<Probe>().size(), 2u);
  Frames(1);
  ASSERT_TRUE(nodeHandle);
  auto left = node.GetBehaviours<Probe>();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->Name(), "Kept");
  EXPECT_EQ(CountOf(journal, "Doomed.OnDestroy"), 1u);
  EXPECT_EQ(CountOf(journal, "Kept.OnDestroy"), 0u);
}

TEST_F(Destroying, DestroyingAParentTakesItsWholeSubtree) {
  // Counts are compared with this baseline, since the fixture may hold live objects of its own.
  const size_t before = Object::LiveCount();
  Node& parent = MakeNode("Parent");
  AddProbe(parent, "P");
  Node& child = MakeNode("Child", &parent);
  AddProbe(child, "C");
  AddProbe(MakeNode("Grandchild", &child), "G");
  Node& asleep = MakeNode("Asleep", &child);
  // The node is switched off before the probe is added. In the other order the probe would be
  // added to an active node and could wake.
  asleep.SetActive(false);
  AddProbe(asleep, "Never");  // never woke, so it gets no OnDestroy either
  Probe& sibling = MakeProbe("Sibling");
  const Handle<Node> handles[] = {&parent, &child, child.Find("Grandchild"), &asleep};
  // Five nodes (Parent, Child, Grandchild, Asleep, Sibling) with one probe each make ten objects.
  // After the destroy only Sibling's node and probe remain, hence the + 2 further down.
  EXPECT_EQ(Object::LiveCount(), before + 10);
  Frames(1);
  Take();

  world.Destroy(&parent);
  Frames(1);
  Journal seen = Take();
  for (const char* name : {"P", "C", "G"}) {
    EXPECT_EQ(CountOf(seen, std::string(name) + ".OnDisable"), 1u) << name;
    EXPECT_EQ(CountOf(seen, std::string(name) + ".OnDestroy"), 1u) << name;
  }
  EXPECT_EQ(CountOf(seen, "Never.OnDestroy"), 0u);
  EXPECT_EQ(CountOf(seen, "Sibling.Update"), 1u);
  for (const Handle<Node>& h : handles) EXPECT_TRUE(h.IsNull());
  EXPECT_EQ(Object::LiveCount(), before + 2);
  EXPECT_EQ(world.BehaviourCount(), 1u);
  EXPECT_TRUE(sibling.IsActiveAndEnabled());
}

TEST_F(Destroying, ADestroyedChildLeavesItsParentsChildren) {
  Node& parent = MakeNode("Parent");
  MakeNode("A", &parent);
  Node& b = MakeNode("B", &parent);
  MakeNode("C", &parent);
  world.Destroy(&b);
  // The destroy is only marked so far, so B keeps its place among the children until the frame
  // ends.
  EXPECT_EQ(parent.ChildCount(), 3u);
  Frames(1);
  ASSERT_EQ(parent.ChildCount(), 2u);
  EXPECT_EQ(parent.GetChild(0)->Name(), "A");
  EXPECT_EQ(parent.GetChild(1)->Name(), "C");
}

TEST_F(Destroying, DestroysRequestedByOnDestroyHappenInTheSameFrame) {
  Handle<Node> follower(&MakeProbe("Follower").GetNode());
  MakeProbe("Leader", 0, [&](Probe&, std::string_view event) {
    // This runs while the end-of-frame destroys are being carried out. The new request must join
    // that same round: a single pass over a list fixed beforehand would leave the Follower alive
    // for another frame.
    if (event == "OnDestroy") world.Destroy(follower.Get());
  });
  Node* leader = world.Scenes().ActiveScene().Find("Leader");
  world.Destroy(leader);
  Frames(1);
  EXPECT_TRUE(follower.IsNull());
  EXPECT_EQ(CountOf(journal, "Follower.OnDestroy"), 1u);
}

TEST(DestroyingTheWorld, LeavesNoObjectBehind) {
  const size_t before = Object::LiveCount();
  // Declared outside the block because the probes still write their OnDestroy lines here while the
  // world is being torn down.
  Journal journal;
  {
    World world;
    world.Scenes().Register("Arena", [&](Scene& scene) {
      for (int i = 0; i < 5; ++i) scene.GetWorld().CreateNode("Thing").AddBehaviour<Probe>(journal, "T");
    });
    world.Scenes().LoadNow(0);
    Node& keeper = world.CreateNode("Keeper");
    Probe& probe = keeper.AddBehaviour<Probe>(journal, "Keeper");
    world.DontDestroyOnLoad(keeper);
    // The routine waits 100 s and the destroy below 50 s, yet only one frame runs. Both are still
    // pending when the world goes away, which must release them and still give the Keeper exactly
    // one OnDestroy.
    probe.StartRoutine(Delay(100.0f, [] {}));
    world.Destroy(&keeper, 50.0f);
    world.Frame(1.0 / 60.0);
    // Shows that the count really rose, so that the equality after the block means something.
    EXPECT_GT(Object::LiveCount(), before);
  }
  EXPECT_EQ(Object::LiveCount(), before);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "T.OnDestroy"), 5);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Keeper.OnDestroy"), 1);
}

}  // namespace
}  // namespace sf::test

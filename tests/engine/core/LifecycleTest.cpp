// The behaviour lifecycle as the game relies on it: when Awake, OnEnable,
// Start, Update and OnDisable come, in which order, and what activity
// changes, prefabs, scene builders and objects created mid-frame do to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/core/WorldFixture.h"

namespace sf::test {
namespace {

using Lifecycle = WorldFixture;

// Awake and OnEnable are journaled inside MakeProbe, before a frame runs. Take returns the journal
// and empties it, so each check sees just the events since the one before.
TEST_F(Lifecycle, ActiveNodeWakesAtCreationAndStartsOnceBeforeItsFirstUpdate) {
  MakeProbe("A");
  EXPECT_EQ(Take(), (Journal{"A.Awake", "A.OnEnable"}));
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"A.Start", "A.Update", "A.LateUpdate"}));
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"A.Update", "A.LateUpdate"}));
}

// Each row gets "P" into an inactive place by another route. Two frames must then leave no trace,
// and activating the returned node must wake P within the SetActive call itself, with Start left
// to the next frame.
TEST_F(Lifecycle, AwakeWaitsUntilTheNodeIsActiveInTheHierarchy) {
  struct Row {
    const char* name;
    // Builds the probe "P" somewhere inactive under `row`; returns the node to activate.
    std::function<Node&(Node& row)> build;
  };
  const Row rows[] = {
      {"own node inactive",
       [this](Node& row) -> Node& {
         Node& n = MakeNode("N", &row);
         // Switched off before the probe is added: on an active node P would wake at once and the
         // row would show nothing.
         n.SetActive(false);
         AddProbe(n, "P");
         return n;
       }},
      {"parent inactive",
       [this](Node& row) -> Node& {
         Node& parent = MakeNode("Parent", &row);
         parent.SetActive(false);
         AddProbe(MakeNode("Child", &parent), "P");
         return parent;
       }},
      {"prefab under an inactive parent",
       [this](Node& row) -> Node& {
         Node& parent = MakeNode("Parent", &row);
         parent.SetActive(false);
         // The builder runs during Instantiate, with the new root already meant for the inactive
         // parent, so P must not wake when the finished tree is checked.
         Prefab prefab{"Thing", [this](Node& root) { AddProbe(root, "P"); }};
         world.Instantiate(prefab, &parent);
         return parent;
       }},
      {"moved under an inactive parent before it woke",
       [this](Node& row) -> Node& {
         Node& parent = MakeNode("Parent", &row);
         parent.SetActive(false);
         Node& n = MakeNode("N", &row);
         n.SetActive(false);
         AddProbe(n, "P");
         // The node's own switch is off during the move, so it is at no moment active in the
         // hierarchy and P cannot wake early.
         n.SetParent(&parent);
         n.SetActive(true);  // still inactive through its parent
         return parent;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Node& root = MakeNode("Row");
    Node& toActivate = row.build(root);
    Frames(2);
    EXPECT_EQ(Take(), Journal{});
    toActivate.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"P.Awake", "P.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"P.Start", "P.Update", "P.LateUpdate"}));
    world.DestroyImmediate(&root);
    // Drops what the teardown journaled, so that the next row starts from an empty journal.
    Take();
  }
}

// The same checks run for every way to lose activity. The lambdas capture nothing, as plain
// function pointers require, and get all they touch through their parameters.
TEST_F(Lifecycle, LosingAndRegainingActivityCallsOnDisableAndOnEnableOnly) {
  struct Row {
    const char* name;
    void (*off)(Node& parent, Node& node, Probe& probe);
    void (*on)(Node& parent, Node& node, Probe& probe);
  };
  const Row rows[] = {
      {"SetActive on its node", [](Node&, Node& n, Probe&) { n.SetActive(false); },
       [](Node&, Node& n, Probe&) { n.SetActive(true); }},
      {"SetActive on its parent", [](Node& p, Node&, Probe&) { p.SetActive(false); },
       [](Node& p, Node&, Probe&) { p.SetActive(true); }},
      {"SetEnabled", [](Node&, Node&, Probe& b) { b.SetEnabled(false); },
       [](Node&, Node&, Probe& b) { b.SetEnabled(true); }},
      {"SetParent under an inactive node and back",
       [](Node& p, Node& n, Probe&) {
         // The second switch-off makes another inactive node and moves `n` from one inactive
         // parent to the next. Its activity does not change, so no event may follow.
         Node& off = n.GetWorld().CreateNode("Off", &p);
         off.SetActive(false);
         n.SetParent(&off);
       },
       [](Node& p, Node& n, Probe&) { n.SetParent(&p); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Node& parent = MakeNode("Parent");
    Node& node = MakeNode("Node", &parent);
    Probe& probe = AddProbe(node, "P");
    // Gets Start out of the way, so that a Start in the frame after switching back on would be a
    // repeated one.
    Frames(1);
    Take();

    row.off(parent, node, probe);
    EXPECT_EQ(Take(), Journal{"P.OnDisable"});
    EXPECT_FALSE(probe.IsActiveAndEnabled());
    Frames(2);
    EXPECT_EQ(Take(), Journal{});
    row.off(parent, node, probe);  // a second switch-off is not a second OnDisable
    EXPECT_EQ(Take(), Journal{});

    row.on(parent, node, probe);
    EXPECT_EQ(Take(), Journal{"P.OnEnable"});
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"P.Update", "P.LateUpdate"}));  // no second Awake or Start
    world.DestroyImmediate(&parent);
    Take();
  }
}

// Awake depends on the node's activity alone, while OnEnable and Start also need the behaviour's
// own enabled flag. A disabled behaviour therefore stops after Awake, and enabling it later picks
// up the sequence where it stopped.
TEST_F(Lifecycle, ADisabledBehaviourWakesButNeitherEnablesNorStartsUntilEnabled) {
  Node& node = MakeNode("N");
  node.SetActive(false);
  Probe& probe = AddProbe(node, "P");
  probe.SetEnabled(false);
  node.SetActive(true);
  EXPECT_EQ(Take(), Journal{"P.Awake"});
  Frames(2);
  EXPECT_EQ(Take(), Journal{});
  EXPECT_FALSE(probe.HasStarted());
  probe.SetEnabled(true);
  EXPECT_EQ(Take(), Journal{"P.OnEnable"});
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"P.Start", "P.Update", "P.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivatingAParentSkipsChildrenThatAreInactiveOnTheirOwn) {
  Node& parent = MakeNode("Parent");
  AddProbe(parent, "P");
  AddProbe(MakeNode("On", &parent), "C");
  Node& off = MakeNode("Off", &parent);
  off.SetActive(false);
  AddProbe(off, "D");
  // Discards the wake events of P and C. D has none yet, because its node was already off when it
  // was added.
  Take();
  parent.SetActive(false);
  EXPECT_EQ(Take(), (Journal{"P.OnDisable", "C.OnDisable"}));
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Journal{"P.OnEnable", "C.OnEnable"}));
  // Switching the parent back on left this node off by its own flag, so D has never been active
  // and gets its very first Awake here.
  off.SetActive(true);
  EXPECT_EQ(Take(), (Journal{"D.Awake", "D.OnEnable"}));
}

TEST_F(Lifecycle, PrefabsAndSceneBuildersWakeOnlyOnceTheWholeTreeExists) {
  // The first behaviour's Awake looks up a node created after it, as a
  // manager does when it collects the pieces of its prefab.
  bool building = false;
  bool foundLater = false, foundLaterProbe = false, awokeWhileBuilding = false;
  // `building` is true just while this function runs. Finder's Awake copies it, which shows
  // whether the wake came in the middle of the build or after it. Finder is added first on
  // purpose: woken at once, it would find neither the node nor the probe made below it.
  auto build = [&](Node& root) {
    building = true;
    AddProbe(root, "Finder", 0, [&](Probe& self, std::string_view event) {
      if (event != "Awake") return;
      awokeWhileBuilding = building;
      Node* later = self.GetNode().Find("Body/Later");
      foundLater = later != nullptr;
      foundLaterProbe = later && later->GetBehaviour<Probe>() != nullptr;
    });
    Node& body = MakeNode("Body", &root);
    AddProbe(MakeNode("Later", &body), "Later");
    journal.push_back("built");
    building = false;
  };
  struct Row {
    const char* name;
    std::function<void()> spawn;
  };
  const Prefab prefab{"Spinner", build};
  // The scene uses the same build function as the prefab, so all three rows can share one expected
  // journal.
  const int arena = world.Scenes().Register("Arena", [&](Scene& scene) {
    Node& root = scene.GetWorld().CreateNode("Spinner");
    build(root);
  });
  const Row rows[] = {
      {"scene builder",
       [&] {
         world.Scenes().LoadScene(arena);
         // The load needs a frame to happen. The expected journal holds no Start although a frame
         // ran, so the scene is built after that frame's Start pass.
         Frames(1);
       }},
      {"Instantiate", [&] { world.Instantiate(prefab); }},
      {"Instantiate at a pose",
       [&] {
         world.Instantiate(prefab, {1, 2, 3}, Quat::Euler({0, 90, 0}));
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The flags are shared by all rows; a true left over from the row before would hide a failed
    // lookup.
    foundLater = foundLaterProbe = awokeWhileBuilding = false;
    Take();
    row.spawn();
    EXPECT_TRUE(foundLater);
    EXPECT_TRUE(foundLaterProbe);
    EXPECT_FALSE(awokeWhileBuilding);
    EXPECT_EQ(Take(), (Journal{"built", "Finder.Awake", "Finder.OnEnable", "Later.Awake", "Later.OnEnable"}));
  }
}

// Each phase runs through all behaviours before the next phase begins. A and E share order -10 and
// keep their creation order, as do C and B at 0, so C comes before B whatever their names; D at 5
// is last.
TEST_F(Lifecycle, StartsAndUpdatesRunInExecutionOrderThenCreationOrder) {
  MakeProbe("C", 0);
  MakeProbe("A", -10);
  MakeProbe("B", 0);
  MakeProbe("D", 5);
  MakeProbe("E", -10);
  Take();
  Frames(1);
  EXPECT_EQ(Take(),
            (Journal{"A.Start", "E.Start", "C.Start", "B.Start", "D.Start",       //
                     "A.Update", "E.Update", "C.Update", "B.Update", "D.Update",  //
                     "A.LateUpdate", "E.LateUpdate", "C.LateUpdate", "B.LateUpdate", "D.LateUpdate"}));
  Frames(1);
  EXPECT_EQ(Take(),
            (Journal{"A.Update", "E.Update", "C.Update", "B.Update", "D.Update",  //
                     "A.LateUpdate", "E.LateUpdate", "C.LateUpdate", "B.LateUpdate", "D.LateUpdate"}));
}

// Early is picked up by a further round of the same Start pass, so its Start follows its creator's
// in spite of order -100. The order takes hold from the first Update on.
TEST_F(Lifecycle, BehavioursCreatedDuringStartStartInTheSamePassBeforeAnyUpdate) {
  MakeProbe("Spawner", 0, [this](Probe&, std::string_view event) {
    if (event == "Start") MakeProbe("Early", -100);  // runs Update before its creator from now on
  });
  Take();
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"Spawner.Start", "Early.Awake", "Early.OnEnable", "Early.Start",  //
                             "Early.Update", "Spawner.Update", "Early.LateUpdate", "Spawner.LateUpdate"}));
}

TEST_F(Lifecycle, AChainOfStartsLongerThanEightRoundsFinishesNextFrameWithAWarning) {
  // Each link's Start creates the next one: links 1-8 start in the first frame's pass, link 9 waits.
  std::function<void(int)> link = [&](int n) {
    MakeProbe("L" + std::to_string(n), 0, [&, n](Probe&, std::string_view event) {
      if (event == "Start" && n < 9) link(n + 1);
    });
  };
  link(1);
  Take();
  LogCapture log;
  // Round 1 starts L1, which creates L2, and so on up to round 8, which starts L8 and creates L9.
  // The pass then gives up, with L9 awake but not started.
  Frames(1);
  Journal first = Take();
  EXPECT_NE(std::find(first.begin(), first.end(), "L8.Start"), first.end());
  EXPECT_EQ(std::find(first.begin(), first.end(), "L9.Start"), first.end()) << "the ninth round waits";
  EXPECT_TRUE(
      log.Contains("World: Starts created behaviours 8 rounds in a row; the newest start next frame"));
  Frames(1);
  Journal second = Take();
  ASSERT_FALSE(second.empty());
  // Start comes ahead of every Update, so the postponed one leads the second frame. L9 creates no
  // further link, which ends the chain.
  EXPECT_EQ(second.front(), "L9.Start");
}

TEST_F(Lifecycle, BehavioursCreatedDuringUpdateWakeAtOnceAndStartNextFrame) {
  bool spawned = false;
  MakeProbe("Spawner", 0, [&](Probe&, std::string_view event) {
    // Without the flag Spawner would create another Late in every frame and the second journal
    // would not match.
    if (event != "Update" || spawned) return;
    spawned = true;
    MakeProbe("Late", -100);
  });
  MakeProbe("Other", 1);
  Take();
  Frames(1);
  // Late's order would put it ahead of Spawner, yet in this frame it gets neither Update nor
  // LateUpdate: both wait until it has started.
  EXPECT_EQ(Take(), (Journal{"Spawner.Start", "Other.Start", "Spawner.Update", "Late.Awake", "Late.OnEnable",
                             "Other.Update", "Spawner.LateUpdate", "Other.LateUpdate"}));
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"Late.Start", "Late.Update", "Spawner.Update", "Other.Update",  //
                             "Late.LateUpdate", "Spawner.LateUpdate", "Other.LateUpdate"}));
}

TEST_F(Lifecycle, ApplicationFocusReachesOnlyLiveBehaviours) {
  MakeProbe("Live");
  MakeProbe("Disabled").SetEnabled(false);
  Node& inactive = MakeNode("Inactive");
  inactive.SetActive(false);
  AddProbe(inactive, "Sleeping");
  Probe& gone = MakeProbe("Gone");
  world.Destroy(&gone.GetNode());
  // Lets the Destroy take effect and Live start. Fresh is made afterwards, so that it is awake but
  // unstarted when the focus changes.
  Frames(1);
  MakeProbe("Fresh");  // live, though it has not started yet
  Take();
  world.SetApplicationFocus(false);
  world.SetApplicationFocus(true);
  EXPECT_EQ(Take(), (Journal{"Live.Unfocus", "Fresh.Unfocus", "Live.Focus", "Fresh.Focus"}));
}

TEST_F(Lifecycle, AFocusHandlerThatDestroysAnotherAtOnceDoesNotCallIt) {
  Probe& second = MakeProbe("Second");
  // The hook goes through a handle, since the node may not be used by reference once it is
  // destroyed.
  Handle<Node> secondNode(&second.GetNode());
  MakeProbe("First", -1, [&](Probe&, std::string_view event) {
    if (event == "Unfocus") world.DestroyImmediate(secondNode.Get());
  });
  Take();
  world.SetApplicationFocus(false);
  // First has order -1 and hears of the focus before Second, though it was created later. By
  // Second's turn its node is gone, so its journal shows the teardown and no Unfocus.
  EXPECT_EQ(Take(), (Journal{"First.Unfocus", "Second.OnDisable", "Second.OnDestroy"}));
}

}  // namespace
}  // namespace sf::test

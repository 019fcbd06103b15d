// Scenes: registration by name and build index, loads at the end of the
// frame that tear down everything not kept across loads, persistent
// singletons, and background loads that run the scene's preparation on a
// worker thread and wait for it and for permission to activate.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "tests/engine/core/WorldFixture.h"

namespace sf::test {
namespace {

/// The game-manager pattern: one instance kept across loads; the copy each
/// reload of its scene builds removes itself in Awake.
class Manager : public Behaviour {
 public:
  // Statics outlive a single test, so the fixture resets them: a pointer left by an earlier test
  // would make the next world's first manager take itself for a copy.
  static inline Manager* instance = nullptr;
  static inline int starts = 0, destroys = 0;

  // The first manager finds no instance, claims the pointer and moves to the persistent scene. A
  // copy built by a reload finds it taken and asks for its own node to be destroyed; the early
  // return keeps it from replacing the first manager.
  void Awake() override {
    if (instance) {
      GetWorld().Destroy(&GetNode());
      return;
    }
    instance = this;
    GetWorld().DontDestroyOnLoad(GetNode());
  }
  void Start() override { ++starts; }
  void OnDestroy() override {
    ++destroys;
    // A copy is destroyed while the first manager still lives, so the pointer is cleared just for
    // its owner. Without the comparison the next reload's manager would find null and stay as a
    // second persistent one.
    if (instance == this) instance = nullptr;
  }
};

class Scenes : public WorldFixture {
 protected:
  int menu = -1, game = -1;
  std::function<void(Scene&)> extraInMenu;  // lets a test add to the menu scene

  // Menu is registered first and so gets index 0, Game index 1. One frame after the load lets the
  // menu's probes get past Start, and Take drops what they wrote, so a test's journal begins with
  // a running scene.
  void SetUp() override {
    Manager::instance = nullptr;
    Manager::starts = Manager::destroys = 0;
    menu = world.Scenes().Register("Menu", [this](Scene& scene) {
      Node& root = scene.GetWorld().CreateNode("MenuRoot");
      AddProbe(root, "Menu");
      AddProbe(MakeNode("Button", &root), "Button");
      Node& hidden = MakeNode("Hidden", &root);
      // The journal expected when the menu is torn down has no line from this inactive node's
      // probe, yet the probe exists: the count of 4 behaviours in the debris test includes it.
      hidden.SetActive(false);
      AddProbe(hidden, "Hidden");
      if (extraInMenu) extraInMenu(scene);
    });
    game = world.Scenes().Register("Game", [this](Scene& scene) {
      AddProbe(scene.GetWorld().CreateNode("GameRoot"), "Game");
      scene.GetWorld().CreateNode("GameManager").AddBehaviour<Manager>();
    });
    world.Scenes().LoadNow(menu);
    Frames(1);
    Take();
  }
  void TearDown() override { Manager::instance = nullptr; }
  const Scene& Active() { return world.Scenes().ActiveScene(); }
};

TEST_F(Scenes, AreNumberedInRegistrationOrder) {
  EXPECT_EQ(menu, 0);
  EXPECT_EQ(game, 1);
  EXPECT_EQ(world.Scenes().SceneCount(), 2);
  EXPECT_EQ(world.Scenes().IndexOf("Game"), 1);
  EXPECT_EQ(world.Scenes().IndexOf("Nope"), -1);
  EXPECT_EQ(world.Scenes().NameOf(0), "Menu");
  EXPECT_EQ(world.Scenes().NameOf(2), "");
  EXPECT_EQ(Active().Name(), "Menu");
  EXPECT_EQ(Active().BuildIndex(), 0);
}

TEST_F(Scenes, LoadByBuildIndexOrName) {
  struct Row {
    const char* name;
    std::function<bool(SceneManager&)> load;
    const char* scene;
    int buildIndex;
  };
  const Row rows[] = {
      {"LoadScene(1)", [](SceneManager& s) { return s.LoadScene(1); }, "Game", 1},
      {"LoadScene(Menu)", [](SceneManager& s) { return s.LoadScene("Menu"); }, "Menu", 0},
      {"LoadSceneAsync(Game)", [](SceneManager& s) { return s.LoadSceneAsync("Game") != nullptr; }, "Game",
       1},
      {"LoadSceneAsync(0)", [](SceneManager& s) { return s.LoadSceneAsync(0) != nullptr; }, "Menu", 0},
      {"reload of the active scene by its own index",
       [](SceneManager& s) { return s.LoadScene(s.ActiveScene().BuildIndex()); }, "Menu", 0},
  };
  // The rows share one world and run in order, so a row starts in the scene the row before left:
  // Menu to Game, back to Menu, Game, Menu, and at last Menu onto itself.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Handle<Node> before(Active().GetRoot(0));
    EXPECT_TRUE(row.load(world.Scenes()));
    Frames(1);
    EXPECT_EQ(Active().Name(), row.scene);
    EXPECT_EQ(Active().BuildIndex(), row.buildIndex);
    EXPECT_TRUE(before.IsNull()) << "every load builds the scene anew";
  }
}

TEST_F(Scenes, AnUnknownSceneIsLoggedAndRefused) {
  struct Row {
    const char* name;
    std::function<bool(SceneManager&)> load;
    const char* logged;
  };
  const Row rows[] = {
      {"LoadScene(2)", [](SceneManager& s) { return s.LoadScene(2); },
       "Scene with build index 2 is not registered"},
      {"LoadScene(-1)", [](SceneManager& s) { return s.LoadScene(-1); },
       "Scene with build index -1 is not registered"},
      {"LoadScene(Nope)", [](SceneManager& s) { return s.LoadScene("Nope"); },
       "Scene 'Nope' is not registered"},
      {"LoadSceneAsync(7)", [](SceneManager& s) { return s.LoadSceneAsync(7) != nullptr; },
       "Scene with build index 7 is not registered"},
      {"LoadSceneAsync(Nope)", [](SceneManager& s) { return s.LoadSceneAsync("Nope") != nullptr; },
       "Scene 'Nope' is not registered"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LogCapture log;
    Handle<Node> root(Active().GetRoot(0));
    EXPECT_FALSE(row.load(world.Scenes()));
    EXPECT_EQ(log.Count(row.logged), 1u) << ::testing::PrintToString(log.Lines());
    EXPECT_FALSE(world.Scenes().HasPendingLoad());
    Frames(2);
    EXPECT_TRUE(root) << "the active scene stays";
    EXPECT_EQ(Active().Name(), "Menu");
  }
}

TEST_F(Scenes, ALoadHappensAtTheEndOfTheFrameAndDestroysTheOldScene) {
  Handle<Node> oldRoot(Active().Find("MenuRoot"));
  Handle<Node> hidden(Active().Find("MenuRoot/Hidden"));
  // Asking for the load in the middle of Update shows that it is deferred: Button.Update and both
  // LateUpdates still run in the old scene before the teardown. Game wakes in that same frame, but
  // its Start waits for the next one.
  oldRoot->GetBehaviour<Probe>()->SetHook([&](Probe&, std::string_view event) {
    if (event == "Update") world.Scenes().LoadScene("Game");
  });
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"Menu.Update", "Button.Update", "Menu.LateUpdate", "Button.LateUpdate",  //
                             "Menu.OnDisable", "Menu.OnDestroy", "Button.OnDisable", "Button.OnDestroy",
                             "Game.Awake", "Game.OnEnable"}));
  EXPECT_TRUE(oldRoot.IsNull());
  EXPECT_TRUE(hidden.IsNull());
  EXPECT_EQ(Active().Name(), "Game");
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"Game.Start", "Game.Update", "Game.LateUpdate"}));
}

TEST_F(Scenes, PersistentObjectsSurviveReloads) {
  Node& keeper = MakeNode("Keeper");
  AddProbe(keeper, "Keeper");
  MakeNode("Part", &keeper);
  Node& sub = MakeNode("Sub", &MakeNode("Carrier"));  // keeping a child keeps its whole root
  world.DontDestroyOnLoad(keeper);
  world.DontDestroyOnLoad(sub);
  Handle<Node> keeperHandle(&keeper), carrier(&sub.Root());
  Take();
  for (int i = 0; i < 3; ++i) {
    world.Scenes().LoadScene(i % 2 == 0 ? game : menu);
    Frames(1);
  }
  ASSERT_TRUE(keeperHandle);
  ASSERT_TRUE(carrier);
  EXPECT_EQ(keeper.GetScene(), &world.Scenes().PersistentScene());
  EXPECT_NE(keeper.Find("Part"), nullptr);
  EXPECT_EQ(world.Scenes().PersistentScene().Find("Carrier/Sub"), &sub);
  Journal seen = Take();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Keeper.Update"), 3);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Keeper.OnDisable"), 0);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Keeper.OnDestroy"), 0);
}

TEST_F(Scenes, ANodeTheSceneBuilderKeepsAcrossLoadsStillWakesWithTheScene) {
  const int lobby = world.Scenes().Register("Lobby", [this](Scene& scene) {
    Node& music = scene.GetWorld().CreateNode("Music");
    AddProbe(music, "Music");
    // The node leaves the scene while that scene is still being built, so waking just the nodes
    // left in the new scene would miss it. The counts of 1 below rule out both a missed Awake and
    // a double one.
    scene.GetWorld().DontDestroyOnLoad(music);
    AddProbe(scene.GetWorld().CreateNode("LobbyRoot"), "Lobby");
  });
  world.Scenes().LoadScene(lobby);
  Frames(2);
  Journal seen = Take();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Music.Awake"), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Music.Start"), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Lobby.Start"), 1);
  world.Scenes().LoadScene(menu);
  Frames(1);
  seen = Take();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Music.Update"), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Music.Awake"), 0);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Music.OnDestroy"), 0);
}

TEST_F(Scenes, ASecondCopyOfAPersistentSingletonRemovesItselfAndLeavesTheFirst) {
  world.Scenes().LoadScene(game);
  Frames(2);
  Manager* first = Manager::instance;
  ASSERT_NE(first, nullptr);
  Handle<Manager> firstHandle(first);
  for (int reload = 0; reload < 3; ++reload) {
    world.Scenes().LoadScene(world.Scenes().ActiveScene().BuildIndex());
    // The load at the end of the first frame builds and removes a copy; the second frame would run
    // Start on a copy that had stayed. Three reloads give destroys = 3 while starts stays at 1.
    Frames(2);
  }
  EXPECT_TRUE(firstHandle);
  EXPECT_EQ(Manager::instance, first);
  EXPECT_EQ(world.FindBehaviours<Manager>(), std::vector<Manager*>{first});
  EXPECT_EQ(Manager::destroys, 3) << "each copy went, at the end of the frame that built it";
  EXPECT_EQ(Manager::starts, 1) << "no copy lived to start";
  EXPECT_EQ(first->GetNode().GetScene(), &world.Scenes().PersistentScene());
}

TEST_F(Scenes, ABackgroundLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
  std::shared_ptr<AsyncSceneLoad> op = world.Scenes().LoadSceneAsync("Game");
  ASSERT_NE(op, nullptr);
  // Set before any frame runs: Game has no preparation, so the load would otherwise activate in
  // the very first frame.
  op->allowSceneActivation = false;
  Frames(1);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  Frames(30);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(Active().Name(), "Menu");
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(Active().Name(), "Game");
  Frames(5);
  EXPECT_EQ(Active().Name(), "Game") << "activates once";
}

TEST_F(Scenes, ABackgroundLoadRunsTheScenesPreparationOnAWorkerAndActivatesOnlyWhenItIsDone) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // Starts as true so that a preparation that never ran fails the last check too. It is atomic
  // because the worker writes it while the test thread goes on.
  std::atomic<bool> preparedOnMainThread{true};
  const std::thread::id mainThread = std::this_thread::get_id();
  int prepared = world.Scenes().Register(
      "Prepared", [](Scene& scene) { scene.GetWorld().CreateNode("PreparedRoot"); },
      [&] {
        preparedOnMainThread = std::this_thread::get_id() == mainThread;
        // On the main thread this wait would never end, since the same thread has to call
        // set_value later. The lambda holds references to locals of the test, so the preparation
        // must finish before the test returns.
        released.wait();  // a slow preparation: it ends when the test says so
      });
  std::shared_ptr<AsyncSceneLoad> op = world.Scenes().LoadSceneAsync(prepared);
  ASSERT_NE(op, nullptr);
  Frames(10);
  EXPECT_LT(op->progress, 0.9f) << "still preparing";
  EXPECT_EQ(Active().Name(), "Menu") << "the game runs on meanwhile";
  release.set_value();
  // Once released, the worker still needs real time, which frames alone do not give it; hence up
  // to 600 tries with a millisecond of sleep between them, ending as soon as the load is done.
  for (int frame = 0; frame < 600 && !op->isDone; ++frame) {
    Frames(1);
    if (!op->isDone) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(Active().Name(), "Prepared");
  EXPECT_FALSE(preparedOnMainThread) << "the preparation ran on a worker thread";
}

TEST_F(Scenes, WhenActivationWaitsASlowPreparationActivatesOnTheSameFrameOnAnyMachine) {
  // With this setting an allowed load makes the frame wait for its preparation, so activation does
  // not depend on how fast the worker is. Without it, the single frame after allowing could pass
  // before the 30 ms are over.
  world.Scenes().SetActivationWaitsForPreparation(true);
  int slow = world.Scenes().Register(
      "Slow", [](Scene& scene) { scene.GetWorld().CreateNode("SlowRoot"); },
      [] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); });
  std::shared_ptr<AsyncSceneLoad> held = world.Scenes().LoadSceneAsync(slow);
  ASSERT_NE(held, nullptr);
  held->allowSceneActivation = false;
  Frames(3);
  EXPECT_FALSE(held->isDone) << "a load not allowed to activate does not hold the frames up";
  held->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(held->isDone) << "activated on the first frame it was allowed, however long the preparation";
  EXPECT_EQ(Active().Name(), "Slow");
}

TEST_F(Scenes, AFailedPreparationIsLoggedAndTheSceneStillLoads) {
  LogCapture log;
  int fragile = world.Scenes().Register(
      "Fragile", [](Scene& scene) { scene.GetWorld().CreateNode("FragileRoot"); },
      [] { throw std::runtime_error("no memory for the models"); });
  std::shared_ptr<AsyncSceneLoad> op = world.Scenes().LoadSceneAsync(fragile);
  ASSERT_NE(op, nullptr);
  // Blocks until the worker has thrown, so that a single frame is enough to finish the load;
  // otherwise the frame might run while the preparation is still under way. wait() does not
  // rethrow, so the exception does not reach the test.
  op->preparation.wait();
  Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(Active().Name(), "Fragile");
  EXPECT_EQ(
      log.Count("Preparing scene 'Fragile' in the background failed (no memory for the models); it makes "
                "what it needs as it loads"),
      1u)
      << ::testing::PrintToString(log.Lines());
}

TEST_F(Scenes, WhatAnOnDestroySpawnsDuringALoadGoesWithTheOldScene) {
  // A menu piece that leaves debris behind when it is destroyed.
  extraInMenu = [this](Scene& scene) {
    AddProbe(scene.GetWorld().CreateNode("Crate"), "Crate", 0, [this](Probe&, std::string_view event) {
      if (event == "OnDestroy") AddProbe(MakeNode("Debris"), "Debris");
    });
  };
  // SetUp built the menu before extraInMenu was set, so it is loaded again to get the crate. The
  // menu torn down here has none, and so no debris appears yet.
  world.Scenes().LoadScene(menu);
  Frames(1);
  Take();
  const size_t behavioursBefore = world.BehaviourCount();
  // The teardown at the end of the first frame calls the crate's OnDestroy, which makes Debris
  // while the old scene is going. Debris must go in the same load: the two further frames would
  // otherwise give it an Update line, and the final count would be 3 instead of 2.
  world.Scenes().LoadScene(game);
  Frames(3);
  EXPECT_EQ(Active().Name(), "Game");
  EXPECT_EQ(Active().FindDeep("Debris"), nullptr);
  EXPECT_EQ(world.Scenes().PersistentScene().FindDeep("Debris"), nullptr);
  Journal seen = Take();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Debris.OnDestroy"), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Debris.Update"), 0);
  // Menu: Menu, Button, Hidden and Crate; Game: Game and the manager.
  EXPECT_EQ(behavioursBefore, 4u);
  EXPECT_EQ(world.BehaviourCount(), 2u);
}

}  // namespace
}  // namespace sf::test

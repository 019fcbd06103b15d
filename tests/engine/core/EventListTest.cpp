// Listener lists as the game's state notifications use them: snapshots,
// add/remove pairs, doubles, nested notifications and dead owners.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/Handle.h"
#include "tests/engine/core/WorldFixture.h"

namespace sf::test {
namespace {

using Calls = std::vector<std::string>;

/// A plain listener object (not a scene object) with two handlers.
struct Listener {
  std::string name;
  Calls* calls;
  std::function<void(int)> react;  // runs inside OnState after it was noted
  void OnState(int state) {
    calls->push_back(name + ":" + std::to_string(state));
    if (react) react(state);
  }
  // Has the same signature as OnState, so one object can be registered with two methods and
  // removal has to tell them apart.
  void OnOther(int state) { calls->push_back(name + " other:" + std::to_string(state)); }
};

/// A listener that is a behaviour, so the list can tell when it is gone.
class StateWatcher : public Behaviour {
 public:
  StateWatcher(std::string name, Calls& calls) : name_(std::move(name)), calls_(calls) {}
  void OnState(int state) { calls_.push_back(name_ + ":" + std::to_string(state)); }

 private:
  std::string name_;
  // The watcher's node belongs to the fixture's world and can outlive the test's local Calls. The
  // reference may therefore be used only in OnState, not in a destructor or OnDestroy.
  Calls& calls_;
};

/// What a game manager does: store the new state, then tell every listener.
struct StateHolder {
  int state = 0;
  EventList<int> onChanged;
  // The state is stored before anyone is told, and nothing is written after Invoke. A listener may
  // therefore call Set again from inside, and the inner value stays.
  void Set(int s) {
    state = s;
    onChanged.Invoke(s);
  }
};

TEST(EventLists, ANotificationWorksOnTheListAsItWasWhenItBegan) {
  Calls calls;
  StateHolder holder;
  Listener late{"late", &calls, {}}, leaving{"leaving", &calls, {}};
  Listener editor{"editor", &calls, {}};
  editor.react = [&](int state) {
    // Edits the list only during the first notification, so the second one runs on a list that no
    // longer changes.
    if (state != 1) return;
    holder.onChanged.Add(&late, &Listener::OnState);
    holder.onChanged.Remove(&leaving, &Listener::OnState);
  };
  holder.onChanged.Add(&editor, &Listener::OnState);
  holder.onChanged.Add(&leaving, &Listener::OnState);
  // The snapshot holds editor and leaving. Late is added too late to be told, and leaving is still
  // told although it has just been removed; both edits show from the next Set on.
  holder.Set(1);
  EXPECT_EQ(calls, (Calls{"editor:1", "leaving:1"}));
  calls.clear();
  holder.Set(2);
  EXPECT_EQ(calls, (Calls{"editor:2", "late:2"}));
}

TEST(EventLists, RemoveTakesTheMostRecentRegistrationOfThatMethodOnThatObject) {
  Calls calls;
  Listener a{"a", &calls, {}}, b{"b", &calls, {}};
  struct Row {
    const char* name;
    std::function<bool(EventList<int>&)> remove;
    bool removed;
    Calls expected;
  };
  // The list starts as a, b, a, a.OnOther. Removing a.OnState must take the third entry. Taking
  // the first would give b, a, a other, so the call order tells which one went.
  const Row rows[] = {
      {"a.OnState: the later one goes",
       [&](EventList<int>& l) { return l.Remove(&a, &Listener::OnState); },
       true,
       {"a:7", "b:7", "a other:7"}},
      {"a.OnOther",
       [&](EventList<int>& l) { return l.Remove(&a, &Listener::OnOther); },
       true,
       {"a:7", "b:7", "a:7"}},
      {"b.OnOther: never added",
       [&](EventList<int>& l) { return l.Remove(&b, &Listener::OnOther); },
       false,
       {"a:7", "b:7", "a:7", "a other:7"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row gets its own list because removal changes it, while the call log is shared and has
    // to be cleared before Invoke.
    EventList<int> list;
    list.Add(&a, &Listener::OnState);
    list.Add(&b, &Listener::OnState);
    list.Add(&a, &Listener::OnState);
    list.Add(&a, &Listener::OnOther);
    EXPECT_EQ(row.remove(list), row.removed);
    calls.clear();
    list.Invoke(7);
    EXPECT_EQ(calls, row.expected);
  }
}

TEST(EventLists, AHandlerAddedTwiceIsCalledTwiceUntilRemovedTwice) {
  Calls calls;
  Listener a{"a", &calls, {}};
  EventList<int> list;
  list.Add(&a, &Listener::OnState);
  list.Add(&a, &Listener::OnState);
  list.Invoke(1);
  EXPECT_EQ(calls, (Calls{"a:1", "a:1"}));
  EXPECT_TRUE(list.Remove(&a, &Listener::OnState));
  list.Invoke(2);
  EXPECT_TRUE(list.Remove(&a, &Listener::OnState));
  // Two registrations allow two removals. The third finds nothing and says so, and Invoke(3) below
  // then reaches nobody.
  EXPECT_FALSE(list.Remove(&a, &Listener::OnState));
  list.Invoke(3);
  EXPECT_EQ(calls, (Calls{"a:1", "a:1", "a:2"}));
  EXPECT_TRUE(list.Empty());
}

TEST(EventLists, LambdaListenersAreToldApartByTheirTag) {
  Calls calls;
  Listener owner{"owner", &calls, {}};
  EventList<int> list;
  // Lambdas cannot be compared with each other, so the key of object and tag stands for them. The
  // same key must be built again to remove one.
  list.Add(ListenerKey::Tagged(&owner, 1), [&](int s) { calls.push_back("one:" + std::to_string(s)); });
  list.Add(ListenerKey::Tagged(&owner, 2), [&](int s) { calls.push_back("two:" + std::to_string(s)); });
  EXPECT_TRUE(list.Remove(ListenerKey::Tagged(&owner, 1)));
  EXPECT_FALSE(list.Remove(ListenerKey::Tagged(&owner, 3)));
  list.Invoke(4);
  EXPECT_EQ(calls, (Calls{"two:4"}));
}

TEST(EventLists, ANestedNotificationReachesEveryoneBeforeTheOuterOneGoesOn) {
  // Entering Start with every bot already out declares the win at once.
  Calls calls;
  StateHolder holder;
  Listener first{"first", &calls, {}}, spawner{"spawner", &calls, {}}, last{"last", &calls, {}};
  spawner.react = [&](int state) {
    // The test for 2 also ends the recursion: the inner Set(4) reaches the spawner again, which
    // then does nothing.
    if (state == 2) holder.Set(4);
  };
  holder.onChanged.Add(&first, &Listener::OnState);
  holder.onChanged.Add(&spawner, &Listener::OnState);
  holder.onChanged.Add(&last, &Listener::OnState);
  holder.Set(2);
  // The inner round runs in full inside the spawner's call, so last hears 4 before 2. The argument
  // a listener gets can thus be older than holder.state, which is already 4.
  EXPECT_EQ(calls, (Calls{"first:2", "spawner:2", "first:4", "spawner:4", "last:4", "last:2"}));
  EXPECT_EQ(holder.state, 4);
}

using EventListOwners = WorldFixture;

TEST_F(EventListOwners, ListenersOfDestroyedObjectsAreSkippedAndDropped) {
  Calls calls;
  StateHolder holder;
  auto& keeper = MakeNode("Keeper").AddBehaviour<StateWatcher>("keeper", calls);
  auto& doomed = MakeNode("Doomed").AddBehaviour<StateWatcher>("doomed", calls);
  auto& victim = MakeNode("Victim").AddBehaviour<StateWatcher>("victim", calls);
  Handle<Node> victimNode(&victim.GetNode());
  // DestroyImmediate takes effect inside the call. The victim is registered after the killer, so
  // it is gone before its turn comes and must be skipped although the snapshot still lists it.
  Listener killer{"killer", &calls, [&](int) { world.DestroyImmediate(victimNode.Get()); }};
  holder.onChanged.Add(&keeper, &StateWatcher::OnState);
  holder.onChanged.Add(&doomed, &StateWatcher::OnState);
  holder.onChanged.Add(&killer, &Listener::OnState);
  holder.onChanged.Add(&victim, &StateWatcher::OnState);

  world.Destroy(&doomed.GetNode());
  holder.Set(1);  // destroyed only at the end of the frame: still told; the victim goes mid-notification
  EXPECT_EQ(calls, (Calls{"keeper:1", "doomed:1", "killer:1"}));
  Frames(1);
  calls.clear();
  // The victim is already gone, so the killer only records its call in the second round.
  killer.react = {};
  holder.Set(2);
  EXPECT_EQ(calls, (Calls{"keeper:2", "killer:2"}));
  // Four listeners were added. The two dead ones have been taken off the list, not merely passed
  // over.
  EXPECT_EQ(holder.onChanged.Count(), 2u);
}

}  // namespace
}  // namespace sf::test

// Who hears about a change of the match state, in which order, and what
// happens when a listener changes the state or the list while it is told.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/MatchFixture.h"

namespace sf::test {
namespace {

/// A listener that writes "name:State" into a shared journal, then runs `also`.
struct Listener {
  std::string name;
  std::vector<std::string>* journal;
  std::function<void(GameState)> also;

  void OnState(GameState state) {
    journal->push_back(name + ":" + std::string(GameStateName(state)));
    if (also) also(state);
  }
};

class GameStateListeners : public MatchFixture {
 protected:
  std::vector<std::string> journal;
  Listener a{"A", &journal, nullptr};
  Listener b{"B", &journal, nullptr};
  Listener c{"C", &journal, nullptr};

  void SetUp() override { Boot(); }
  static void Listen(Listener& l) { GameManager::AddOnGameStateListener(&l, &Listener::OnState); }
  static void Unlisten(Listener& l) { GameManager::RemoveOnGameStateListener(&l, &Listener::OnState); }
};

TEST_F(GameStateListeners, AreToldInRegistrationOrderAfterTheStateIsStored) {
  std::vector<GameState> seenByA;
  a.also = [&](GameState) { seenByA.push_back(GameManager::GetGameState()); };
  Listen(a);
  Listen(b);
  Listen(c);
  GameManager::Tutorial();
  EXPECT_EQ(journal, (std::vector<std::string>{"A:Tutorial", "B:Tutorial", "C:Tutorial"}));
  EXPECT_EQ(seenByA, (std::vector<GameState>{GameState::Tutorial}));
}

TEST_F(GameStateListeners, TheSameHandlerTwiceIsToldTwiceAndRemoveTakesTheLatestOff) {
  Listen(a);
  Listen(b);
  Listen(a);
  Gm().SetGameState(GameState::Start);
  EXPECT_EQ(journal, (std::vector<std::string>{"A:Start", "B:Start", "A:Start"}));

  journal.clear();
  Unlisten(a);  // the registration after B goes; the first one stays
  Gm().SetGameState(GameState::Over);
  EXPECT_EQ(journal, (std::vector<std::string>{"A:Over", "B:Over"}));

  journal.clear();
  Unlisten(a);
  Unlisten(a);  // nothing left to remove: harmless
  Gm().SetGameState(GameState::Won);
  EXPECT_EQ(journal, (std::vector<std::string>{"B:Won"}));
}

TEST_F(GameStateListeners, WritingTheSameStateAgainNotifiesAgain) {
  Listen(a);
  ASSERT_EQ(GameManager::GetGameState(), GameState::Idle);
  Gm().SetGameState(GameState::Idle);
  GameManager::Tutorial();
  GameManager::Tutorial();
  EXPECT_EQ(journal, (std::vector<std::string>{"A:Idle", "A:Tutorial", "A:Tutorial"}));
}

TEST_F(GameStateListeners, ChangesToTheListDuringANotificationCountFromTheNextOne) {
  bool first = true;
  a.also = [&](GameState) {
    if (!first) return;
    first = false;
    Listen(c);
    Unlisten(b);
  };
  Listen(a);
  Listen(b);
  GameManager::Tutorial();
  EXPECT_EQ(journal, (std::vector<std::string>{"A:Tutorial", "B:Tutorial"}));

  journal.clear();
  Gm().SetGameState(GameState::Start);
  EXPECT_EQ(journal, (std::vector<std::string>{"A:Start", "C:Start"}));
}

TEST_F(GameStateListeners, AListenerThatWritesTheStateStartsANestedNotification) {
  // As the spawner does when the match starts with no bot left: it declares the win at once.
  a.also = [](GameState state) {
    if (state == GameState::Start) GameManager::Instance()->SetGameState(GameState::Won);
  };
  Listen(a);
  Listen(b);
  Gm().SetGameState(GameState::Start);
  EXPECT_EQ(journal, (std::vector<std::string>{"A:Start", "A:Won", "B:Won", "B:Start"}));
  EXPECT_EQ(GameManager::GetGameState(), GameState::Won);
}

TEST_F(GameStateListeners, GoWithTheSceneThatHeldThem) {
  Listen(a);
  Reload();
  ASSERT_TRUE(journal.empty()) << "the new scene's game manager must not know the old listeners";
  GameManager::Tutorial();
  EXPECT_TRUE(journal.empty());
}

TEST(GameManagerAbsent, StaticOperationsAreHarmlessWithoutAGameScene) {
  GameHarness game;  // no scene loaded
  ASSERT_EQ(GameManager::Instance(), nullptr);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Idle);
  GameManager::GameOver();
  GameManager::GameWon();
  GameManager::Tutorial();
  GameManager::Kills(3);
  EXPECT_EQ(GameManager::GetWins(), nullptr);
  EXPECT_EQ(GameManager::CachedWinStreak(), 0);
  EXPECT_FALSE(game.Store().HasKey(K::Prefs::Wins));
  EXPECT_FALSE(game.Store().HasKey(K::Prefs::Kills));
}

}  // namespace
}  // namespace sf::test

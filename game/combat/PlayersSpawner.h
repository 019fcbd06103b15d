// PlayersSpawner: builds each match when the game scene starts and keeps its
// roster. It picks the platform and how it is coloured and turned, places the
// player's spinner, brings the bots in one by one during the ready sequence and
// answers the bots' questions about whom to chase. The rest it hands to pieces
// with one job each: the mission and the win (MissionProgress), the bots' names
// and flags (BotIdentities), hazards and decor (ArenaDressing), the wallet, the
// skin collection (whose shop it offers the home screen as SkinShop) and the
// palettes. Its fields and static operations are the names the scene data and
// the rest of the game use. One lives in each game scene.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/ProvidedInstance.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/BotIdentities.h"
#include "game/combat/SpinnerCollection.h"
#include "game/match/ArenaLayout.h"
#include "game/match/GameState.h"
#include "game/match/MatchLinks.h"
#include "game/match/MissionProgress.h"
#include "game/match/SpinnerPalettes.h"
#include "game/match/Wallet.h"
#include "game/services/Controllers.h"

namespace sf {

class RandomPoint;
class FakeTargets;

class PlayersSpawner final : public Behaviour, public MatchSpawner, public SkinShop, public ArenaLayout {
 public:
  PlayersSpawner();
  static PlayersSpawner* Instance() { return instance.Get(); }

  /// The flag codes a bot's flag index points into.
  static constexpr const auto& flags = BotIdentities::flags;

  // The pieces (their state is also reachable under the field names below)
  MissionProgress mission;
  BotIdentities identities;

  // Scene data (with the lists below: names, platform and water colours, palettes)
  std::vector<Prefab> platforms;
  Prefab playerPrefab, enemyPrefab;
  std::vector<Prefab> hurdlePrefabs;
  std::vector<Prefab> envItemPrefabs;
  Handle<MeshRenderer> water;

  // Match state
  std::vector<int>& flagPriorities = identities.flagPriorities;
  std::vector<std::string>& names = identities.names;  ///< the bot nicknames
  std::vector<std::string> platformColors;             ///< of the current repetition, after start-up
  std::vector<std::vector<std::string>> platformColorSets;
  std::vector<std::string> waterColors;
  Handle<Node> spawnedPlatform, spawnPoints, hurdlePoints, envItemPoints;
  Handle<FakeTargets> fakeTargets;
  std::vector<Handle<Node>> players;
  std::vector<Handle<Node>>& fallenBots = mission.fallenBots;  ///< the bots counted in playersDead, each once
  std::vector<int>& numPlayers = mission.numPlayers;
  int& numEnemies = mission.numEnemies;
  Handle<Node> playerSpawned;
  int currentPlatform = 0;
  int& missionId = mission.missionId;
  int& repetitveCount = mission.repetitveCount;
  bool& botsSpawned = mission.botsSpawned;

  // Wallet, skins and palettes
  Wallet wallet;
  /// Prices, margins, owned and shown skins, and the shop.
  SpinnerCollection collection;
  SpinnerPalettes spinnerColors, spinnerColorsPlayer;
  int coins() const { return wallet.Coins(); }

  int playersDead() const { return mission.playersDead(); }
  /// Raising it to the bot count declares the win.
  void SetPlayersDead(int value) { mission.SetPlayersDead(value); }

  // Static operations
  static int GetNumPlayers();
  static int GetNumEnemies();
  static int GetDeadPlayers();
  static int GetMissionId();
  static Node* GetRandomTarget(RandomPoint* rp, Node* me);
  static Node* GetRandomPoint(RandomPoint* rp);
  static void SkipLevel();
  /// A bot's own palette of the skin, never the colours the player's spinner wears.
  static std::optional<Palette> GetSpinnerColor(int skin);
  /// Once every bot palette is taken: one a bot may share with other bots, never with the player.
  static std::optional<Palette> GetSharedBotColor(int skin);
  static std::optional<Palette> GetPlayerColor(int skin);
  /// Credits coins to the wallet (the coin counter pops and counts up).
  static void AddCoins(int coins);
  /// The prize wheel: shows a random skin, then grants the shown one.
  static void SelectSpinForWinSpinner();
  static void BuySpinToWinSpinner();
  static void RememberSpinner();
  static void ChooseRememberedSpinner();

  void InitRemote();
  void InitFlags();
  void SetRemote();
  void Spawn(const Controllers& c);
  void SpawnHurdles();
  void SpawnEnvItems();
  void SpawnPlayer();
  /// Shows the current skin on the player's spinner (and its offer when it is locked).
  void SelectSpinner();
  /// Grants the shown skin without charging.
  void BuySpinnerNoLimit();
  Routine SpawnBots(int size);
  void RemoveBots();

  // MatchSpawner
  void SkipToNextLevel() override { SkipLevel(); }
  // SkinShop: the controls of the home screen
  void NextSpinner() override { collection.Next(); }
  void PreviousSpinner() override { collection.Previous(); }
  void BuySpinner() override { collection.Buy(); }
  void TrySpinner() override { collection.Try(); }
  // ArenaLayout
  std::optional<Vec3> PlatformCentre() const override;
  std::optional<PlatformGround> TopAt(Vec3 spot) const override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline ProvidedInstance<PlayersSpawner> instance;
  void GameStateChanged(GameState state);
  void PlayerDied(Node* player);
  void PlayerRevived(Node* player);
  void BotDied(Node* bot);
  /// Where the bots of this match start: a spot of its own for each, as many as there is room for.
  std::vector<Vec3> BotStartSpots(int bots) const;
  void AdvanceMission();
};

}  // namespace sf

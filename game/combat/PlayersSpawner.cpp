/*
 * Builds the arena and the player when the scene starts, brings the bots in later, and keeps the
 * roster that bots draw their targets from. Awake registers the spawner for lookup and loads
 * wallet, skins and mission; Start then picks the platform and calls Spawn, which sets the
 * platform up before anything is placed on it. The Tutorial state starts the bot routine, and the
 * Won state advances the mission. Deaths and revives come back through the OnDie and OnRevive
 * events, which edit the players list and pass the count to the mission. The static operations go
 * through the one registered instance and fall back to a neutral answer when there is none.
 */
#include "game/combat/PlayersSpawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/combat/ArenaDressing.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/FakeTargets.h"
#include "game/combat/PlatformTop.h"
#include "game/combat/PlayerScript.h"
#include "game/match/BotPlacement.h"
#include "game/match/ExecutionOrder.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/match/SavedNumbers.h"
#include "game/services/Console.h"
#include "game/services/FBAnalytics.h"
#include "game/services/RemoteReads.h"

namespace sf {

namespace {
constexpr float kFirstBotDelay = 0.5f;
constexpr float kBotInterval = 0.13f;
constexpr float kPlatformThickness = 2.4f;
const Vec3 kPlatformPosition{0, -2, 0};

/// "#" + the colour string as an HTML colour; white (and a log line) when it does not parse.
Color HtmlColor(const std::string& text) {
  if (auto c = Color::ParseHtml("#" + text)) return *c;
  Log::Warnf("Colour '{}' does not parse; using white", Log::Shortened(text));
  return Color::White();
}

/// Wraps a saved index into [0, size), saying so when it had to.
int WrapIndex(int index, size_t size, const char* what) {
  // An empty list also yields 0, so a caller must still test for emptiness before it indexes;
  // Spawn does so for the platforms and for their colours.
  if (size == 0) return 0;
  int n = static_cast<int>(size);
  if (index >= 0 && index < n) return index;
  // The remainder of a negative number is negative in C++, hence the added n and the second
  // remainder. With n = 5, index -1 gives -1, then 4, and stays 4; index 7 gives 2, then 7, then
  // 2.
  int wrapped = ((index % n) + n) % n;
  Log::Warnf("{} {} is outside the {} available; using {}", what, index, n, wrapped);
  return wrapped;
}

}  // namespace

PlayersSpawner::PlayersSpawner() { SetExecutionOrder(ExecutionOrder::Spawner); }

// --- start-up ------------------------------------------------------------------

void PlayersSpawner::Awake() {
  // Registered once under its own type and once under each interface it implements, so other code
  // can look it up by the role it needs. OnDestroy withdraws the same four.
  GetWorld().Provide<PlayersSpawner>(*this, this);
  GetWorld().Provide<MatchSpawner>(*this, static_cast<MatchSpawner*>(this));
  GetWorld().Provide<SkinShop>(*this, static_cast<SkinShop*>(this));
  GetWorld().Provide<ArenaLayout>(*this, static_cast<ArenaLayout*>(this));
  FBAnalytics::AddOnDataFetch(this, &PlayersSpawner::InitRemote);

  // The player draws from a copy of the bots' palette pool that never shrinks.
  spinnerColorsPlayer = spinnerColors;

  // The wallet and the owned skins.
  SettingsStore& prefs = Prefs(GetWorld());
  collection.Attach(*this, wallet);
  collection.LoadOwned();
  wallet.Load(prefs, GetWorld());

  // Has to come before the colour choice below, because repetitveCount is a reference to the
  // mission's own field. With 3 colour sets and a count of 4, set 1 is used; with no sets,
  // platformColors keeps its scene value.
  mission.Load(prefs, static_cast<int>(platforms.size()));
  if (!platformColorSets.empty())
    platformColors = platformColorSets[static_cast<size_t>(repetitveCount) % platformColorSets.size()];
  // Run directly as well as on each data fetch, so the mission and flags have values to work with
  // before a fetch completes.
  InitRemote();
}

void PlayersSpawner::InitRemote() {
  mission.SetSpinnersPerMission(ReadRemoteIntList(K::RemoteConfig::numPlayers));
  InitFlags();
}

void PlayersSpawner::InitFlags() { identities.LoadFlags(FBAnalytics::GetString(K::RemoteConfig::flags)); }

void PlayersSpawner::SetRemote() { collection.SetRemote(); }

void PlayersSpawner::Start() {
  SetRemote();
  FBAnalytics::AddOnDataFetch(this, &PlayersSpawner::SetRemote);
  if (auto* screens = GetWorld().Find<SpawnerScreens>()) {
    if (missionId == 1) screens->HideSkinArrows();
    if (missionId == 2) screens->StartSkinArrowHint();
  }
  if (auto* w = water.Get(); w && !waterColors.empty())
    w->SetColor(0, HtmlColor(waterColors[static_cast<size_t>(repetitveCount) % waterColors.size()]));

  SettingsStore& prefs = Prefs(GetWorld());
  collection.LoadSelected();
  // The saved index may exceed the platforms this scene has, so it is wrapped. With no platforms
  // it becomes 0 and Spawn stops before using it.
  currentPlatform = WrapIndex(ReadSaved(prefs, K::Prefs::Platform), platforms.size(), "Saved platform");
  GameManager::AddOnGameStateListener(this, &PlayersSpawner::GameStateChanged);
  if (Controllers* c = Console::GetControllers()) {
    Spawn(*c);
  } else {
    Log::Error("There is no tuning console in the scene: the match cannot be built");
  }
}

void PlayersSpawner::OnDestroy() {
  FBAnalytics::RemoveOnDataFetch(this, &PlayersSpawner::InitRemote);
  FBAnalytics::RemoveOnDataFetch(this, &PlayersSpawner::SetRemote);
  GameManager::RemoveOnGameStateListener(this, &PlayersSpawner::GameStateChanged);
  GetWorld().Withdraw<MatchSpawner>(*this);
  GetWorld().Withdraw<SkinShop>(*this);
  GetWorld().Withdraw<ArenaLayout>(*this);
  GetWorld().Withdraw<PlayersSpawner>(*this);
}

// --- the arena -------------------------------------------------------------------

void PlayersSpawner::Spawn(const Controllers& c) {
  if (platforms.empty()) {
    Log::Error("The scene has no platforms: the match cannot be built");
    return;
  }
  World& world = GetWorld();
  int colorIndex = ReadSaved(Prefs(world), K::Prefs::PlatformColor);
  Log::Debugf("Platform Color Index: {}", colorIndex);
  colorIndex = WrapIndex(colorIndex, platformColors.size(), "Saved platform colour");

  // Each repetition turns the platform a further quarter: count 1 gives 90 degrees, 3 gives 270,
  // and 4 looks like 0 again.
  Node& platform = world.Instantiate(platforms[static_cast<size_t>(currentPlatform)], kPlatformPosition,
                                     Quat::Euler({-90, 90.0f * static_cast<float>(repetitveCount), 0}));
  spawnedPlatform = &platform;
  if (!platformColors.empty()) {
    const std::string& colorText = platformColors[static_cast<size_t>(colorIndex)];
    Log::Debugf("Platform Color: {}", colorText);
    if (auto* renderer = platform.GetBehaviourInChildren<MeshRenderer>(true)) {
      Color top = HtmlColor(colorText);
      renderer->SetColor(0, top);
      // The second material is the same colour lifted by 0.1 in each channel, so a red of 0.5
      // becomes 0.6; alpha is kept.
      renderer->SetColor(1, Color{top.r + 0.1f, top.g + 0.1f, top.b + 0.1f, top.a});
    }
  }
  float size = 1;
  if (c.platformSize && !c.platformSize->empty()) {
    // A size list shorter than the platform list is reused from its start: platform 7 with 5
    // entries takes entry 2. Without a list the size stays 1.
    size_t i = static_cast<size_t>(WrapIndex(currentPlatform, c.platformSize->size(), "Platform size entry"));
    size = static_cast<float>((*c.platformSize)[i]);
  }
  // Scaling comes before the child points are read, since their world positions stretch with the
  // platform. Spots read earlier would belong to the unscaled shape.
  platform.SetLocalScale({size, size, kPlatformThickness});

  // The platform prefab's child order matters: child 0 holds the start points and child 1 the
  // wander targets. Hurdle and decor points are found by name instead and may be absent.
  spawnPoints = platform.GetChild(0);
  if (Node* wander = platform.GetChild(1)) fakeTargets = wander->GetBehaviour<FakeTargets>();
  if (Node* points = platform.Find("HurdlePoints")) {
    hurdlePoints = points;
    SpawnHurdles();
  }
  if (Node* points = platform.Find("EnvItemPoints")) {
    envItemPoints = points;
    SpawnEnvItems();
  }
  SpawnPlayer();
}

// Empty until Spawn has placed a platform, and again once that node is gone; TopAt follows the
// same rule.
std::optional<Vec3> PlayersSpawner::PlatformCentre() const {
  const Node* platform = spawnedPlatform.Get();
  return platform ? std::optional<Vec3>(platform->Position()) : std::nullopt;
}

std::optional<PlatformGround> PlayersSpawner::TopAt(Vec3 spot) const {
  const Node* platform = spawnedPlatform.Get();
  return platform ? PlatformTop::At(GetWorld(), *platform, spot) : std::nullopt;
}

void PlayersSpawner::SpawnHurdles() {
  ArenaDressing::PlaceHazards(GetWorld(), hurdlePoints.Get(), hurdlePrefabs, missionId,
                              static_cast<int>(platforms.size()), repetitveCount);
}

void PlayersSpawner::SpawnEnvItems() {
  ArenaDressing::PlaceDecor(GetWorld(), envItemPoints.Get(), envItemPrefabs);
}

void PlayersSpawner::SpawnPlayer() {
  if (playerSpawned) return;
  Node* points = spawnPoints.Get();
  // The first start point belongs to the player; a platform without points puts it at the world
  // origin.
  Vec3 at = points && points->ChildCount() > 0 ? points->GetChild(0)->Position() : Vec3{};
  Node& player = GetWorld().Instantiate(playerPrefab, at, Quat{});
  playerSpawned = &player;
  // The collection must know the player's node before SelectSpinner, which shows the current skin
  // on it.
  collection.SetPlayer(&player);
  SelectSpinner();
  players.push_back(&player);
  if (auto* camera = GetWorld().Find<MatchCamera>()) camera->FollowPlayer(player);
  if (auto* steering = GetWorld().Find<SteeringInput>()) steering->SteerTarget(player);
  if (auto* script = player.GetBehaviour<PlayerScript>())
    script->OnDie.Add(this, &PlayersSpawner::PlayerDied);
}

void PlayersSpawner::SelectSpinner() { collection.Select(); }

void PlayersSpawner::BuySpinnerNoLimit() { collection.BuyNoLimit(); }

// --- the match ------------------------------------------------------------------

void PlayersSpawner::GameStateChanged(GameState state) {
  switch (state) {
    case GameState::Tutorial:
      // numEnemies is read when the delay ends, not when the state changes, so a bot count updated
      // in between is still respected.
      StartRoutine(Delay(kFirstBotDelay, [this] { StartRoutine(SpawnBots(numEnemies)); }));
      break;
    case GameState::Start:
      // Bots can drop out before play starts, so the win condition is tested once on entering this
      // state.
      mission.WinIfAllOut();
      break;
    case GameState::Won:
      AdvanceMission();
      break;
    default:
      break;
  }
}

// The start points are listed in child order, so the player's own spot comes first. The wander
// targets serve as spares, leaving out the node that carries the FakeTargets itself. The result
// can hold fewer spots than asked for.
std::vector<Vec3> PlayersSpawner::BotStartSpots(int bots) const {
  std::vector<Vec3> points, spares;
  if (const Node* container = spawnPoints.Get())
    for (size_t k = 0; k < container->ChildCount(); ++k) points.push_back(container->GetChild(k)->Position());
  if (points.empty()) points.push_back(playerSpawned ? playerSpawned->Position() : Vec3{});
  if (const FakeTargets* wander = fakeTargets.Get())
    for (const Handle<Node>& h : wander->targets)
      if (h && h.Get() != &wander->GetNode()) spares.push_back(h->Position());
  return PlaceBots(points, spares, bots);
}

Routine PlayersSpawner::SpawnBots(int size) {
  botsSpawned = true;
  std::vector<Vec3> spots = BotStartSpots(size);
  if (static_cast<int>(spots.size()) < size) {
    Log::Warnf("The platform has room for {} bots, not the {} asked; this match plays with {}", spots.size(),
               size, spots.size());
    // The win is declared when the fallen count reaches the bot count, so that count must match
    // the bots that really appear. If 12 are asked and 9 fit, a count left at 12 could never be
    // reached.
    mission.LimitBots(static_cast<int>(spots.size()));
  }
  // i counts from 1 because TakeName is given a one-based number; the spot index is therefore i -
  // 1.
  for (int i = 1; i <= static_cast<int>(spots.size()); ++i) {
    Node& bot = GetWorld().Instantiate(enemyPrefab, spots[static_cast<size_t>(i - 1)], Quat{});
    players.push_back(&bot);
    Random& random = GetWorld().GetRandom();
    bot.SetName(identities.TakeName(random, i));
    if (auto* enemy = bot.GetBehaviour<EnemyScript>()) {
      enemy->flag = identities.DrawFlag(random);
      // Subscribed before the routine suspends, so a bot that falls during the wait is still
      // counted.
      enemy->OnDie.Add(this, &PlayersSpawner::BotDied);
    }
    // Spreads the arrivals out: the tenth bot comes nine intervals after the first, about 1.17 s.
    co_await WaitSeconds{kBotInterval};
  }
}

void PlayersSpawner::BotDied(Node* bot) {
  // Handles whose node no longer exists are dropped in the same pass.
  std::erase_if(players, [bot](const Handle<Node>& h) { return h.Get() == bot || !h; });
  mission.BotFell(bot, GameManager::GetGameState());
}

void PlayersSpawner::PlayerDied(Node* player) {
  // In any other state the player stays in the roster and no revive handler is added. The two
  // belong together, because PlayerRevived pushes the player back in.
  if (GameManager::GetGameState() != GameState::Start) return;
  std::erase_if(players, [player](const Handle<Node>& h) { return h.Get() == player || !h; });
  if (auto* script = player->GetBehaviour<PlayerScript>())
    script->OnRevive.Add(this, &PlayersSpawner::PlayerRevived);
}

void PlayersSpawner::PlayerRevived(Node* player) {
  players.push_back(player);
  // The last bots may have fallen while the player was out, so the win is tested again on its
  // return.
  mission.WinIfAllOut();
}

void PlayersSpawner::AdvanceMission() {
  // Only the index moves on; the arena already standing is not rebuilt here.
  currentPlatform =
      mission.Advance(Prefs(GetWorld()), GetWorld().GetRandom(), currentPlatform,
                      static_cast<int>(platforms.size()), static_cast<int>(platformColors.size()));
}

void PlayersSpawner::RemoveBots() {
  // Destroys every node still in the roster, which includes the player while it is listed.
  for (auto it = players.rbegin(); it != players.rend(); ++it)
    if (Node* n = it->Get()) GetWorld().Destroy(n);
  players.clear();
}

// --- static operations -------------------------------------------------------------

int PlayersSpawner::GetNumPlayers() {
  auto* s = Instance();
  return s ? s->mission.BotsOfMission() : 0;
}
int PlayersSpawner::GetNumEnemies() {
  auto* s = Instance();
  return s ? s->numEnemies : 0;
}
int PlayersSpawner::GetDeadPlayers() {
  auto* s = Instance();
  return s ? s->playersDead() : 0;
}
int PlayersSpawner::GetMissionId() {
  auto* s = Instance();
  return s ? s->missionId : 1;
}

Node* PlayersSpawner::GetRandomTarget(RandomPoint* rp, Node* me) {
  auto* s = Instance();
  if (!s) return nullptr;
  // Stale handles go first, because the size tests below must count only nodes that still exist.
  std::erase_if(s->players, [](const Handle<Node>& h) { return !h; });
  // With at most two left, everyone chases the player. This asks only whether the player's node
  // exists, so it also applies while the player is out of the roster.
  if (s->players.size() <= 2 && s->playerSpawned) return s->playerSpawned.Get();
  // Reached only when the player's node is gone. GetRandomPoint then fails the same player test
  // and answers with a wander target, or with the spawner's node if there are none.
  if (s->players.size() == 1) return GetRandomPoint(rp);
  if (s->players.empty()) return &s->GetNode();
  std::vector<Node*> others;
  for (auto& h : s->players)
    if (h.Get() != me) others.push_back(h.Get());
  // The spawner's own node stands in when there is nobody to chase, so a caller gets null from
  // this branch never, only when no spawner exists.
  if (others.empty()) return &s->GetNode();
  return others[static_cast<size_t>(s->GetWorld().GetRandom().Below(static_cast<int>(others.size())))];
}

Node* PlayersSpawner::GetRandomPoint(RandomPoint* rp) {
  auto* s = Instance();
  if (!s) return nullptr;
  std::erase_if(s->players, [](const Handle<Node>& h) { return !h; });
  if (s->players.size() <= 2 && s->playerSpawned) return s->playerSpawned.Get();
  if (auto* ft = s->fakeTargets.Get()) return ft->GetRandomTargetT(rp);
  return &s->GetNode();
}

void PlayersSpawner::SkipLevel() {
  auto* s = Instance();
  if (!s) return;
  s->currentPlatform =
      WrapIndex(ReadSaved(Prefs(s->GetWorld()), K::Prefs::Platform), s->platforms.size(), "Saved platform");
  s->AdvanceMission();
}

namespace {
/// The colours the player's spinner wears; none while it wears none of the palettes.
const Palette* PlayerColors(const PlayersSpawner& s) {
  // Null means there is no colour to keep away from: no player yet, no script on it, or an empty
  // palette.
  const Node* player = s.playerSpawned.Get();
  const PlayerScript* script = player ? player->GetBehaviour<PlayerScript>() : nullptr;
  return script && !script->colors.empty() ? &script->colors : nullptr;
}
}  // namespace

std::optional<Palette> PlayersSpawner::GetSpinnerColor(int skin) {
  auto* s = Instance();
  // Take draws from the bots' pool, which shrinks as palettes are handed out, and is told which
  // colours the player wears. An empty result means no palette could be given.
  return s ? s->spinnerColors.Take(skin, s->GetWorld().GetRandom(), PlayerColors(*s)) : std::nullopt;
}

std::optional<Palette> PlayersSpawner::GetSharedBotColor(int skin) {
  auto* s = Instance();
  // Picks from the full copy made in Awake, so palettes already taken by bots can come up again,
  // while the player's colours are still passed as the ones to avoid.
  return s ? s->spinnerColorsPlayer.Pick(skin, s->GetWorld().GetRandom(), PlayerColors(*s)) : std::nullopt;
}

std::optional<Palette> PlayersSpawner::GetPlayerColor(int skin) {
  auto* s = Instance();
  return s ? s->spinnerColorsPlayer.Pick(skin, s->GetWorld().GetRandom()) : std::nullopt;
}

void PlayersSpawner::AddCoins(int coins) {
  if (auto* s = Instance()) {
    s->wallet.Add(coins);
  } else {
    Log::Warnf("There is no wallet in this scene: {} coins are not credited", coins);
  }
}

void PlayersSpawner::SelectSpinForWinSpinner() {
  if (auto* s = Instance()) s->collection.SelectRandom();
}

void PlayersSpawner::BuySpinToWinSpinner() {
  if (auto* s = Instance()) s->BuySpinnerNoLimit();
}

void PlayersSpawner::RememberSpinner() {
  if (auto* s = Instance()) s->collection.Remember();
}

void PlayersSpawner::ChooseRememberedSpinner() {
  if (auto* s = Instance()) s->collection.ChooseRemembered();
}

}  // namespace sf

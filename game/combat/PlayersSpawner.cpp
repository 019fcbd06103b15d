#include "game/combat/PlayersSpawner.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/FakeTargets.h"
#include "game/combat/Hurdle01.h"
#include "game/combat/PlayerScript.h"
#include "game/match/BotPlacement.h"
#include "game/match/ExecutionOrder.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/match/SavedNumbers.h"
#include "game/services/Console.h"
#include "game/services/FBAnalytics.h"
#include "game/services/RemoteJson.h"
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
  Log::Warnf("Colour '{}' does not parse; using white", text);
  return Color::White();
}

/// Wraps a saved index into [0, size), saying so when it had to.
int WrapIndex(int index, size_t size, const char* what) {
  if (size == 0) return 0;
  int n = static_cast<int>(size);
  if (index >= 0 && index < n) return index;
  int wrapped = ((index % n) + n) % n;
  Log::Warnf("{} {} is outside the {} available; using {}", what, index, n, wrapped);
  return wrapped;
}

/// The most draws one flag can have in the bag.
constexpr int kMaxFlagWeight = 1000;

/// The weight of flag `code` in the remote "flags": a whole number from 0 up, one above
/// kMaxFlagWeight capped there; nothing for a negative or non-numeric weight. Both say so.
std::optional<int> FlagWeight(const std::string& code, const nlohmann::ordered_json& weight) {
  const std::string* text = weight.is_string() ? &weight.get_ref<const std::string&>() : nullptr;
  std::optional<int> n = text ? ParseIntText(*text) : std::nullopt;
  // Digits alone that do not fit an int are a weight far above the cap too.
  bool digitsOnly = text && !text->empty() &&
                    std::all_of(text->begin(), text->end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  if (n ? *n > kMaxFlagWeight : digitsOnly) {
    Log::Warnf("Remote value of 'flags': the weight {} of '{}' is above {}; using {}", *text, code,
               kMaxFlagWeight, kMaxFlagWeight);
    return kMaxFlagWeight;
  }
  if (!n || *n < 0) {
    Log::Warnf("Remote value of 'flags': the weight of '{}' is not a whole number from 0 to {}", code,
               kMaxFlagWeight);
    return std::nullopt;
  }
  return n;
}

}  // namespace

PlayersSpawner::PlayersSpawner() { SetExecutionOrder(ExecutionOrder::Spawner); }

// --- start-up ------------------------------------------------------------------

void PlayersSpawner::Awake() {
  instance = Handle<PlayersSpawner>(this);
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

  missionId = ReadSaved(prefs, K::Prefs::MissionId);
  repetitveCount = missionId / (static_cast<int>(platforms.size()) + 1);
  if (!platformColorSets.empty())
    platformColors = platformColorSets[static_cast<size_t>(repetitveCount) % platformColorSets.size()];
  InitRemote();
}

void PlayersSpawner::InitRemote() {
  using R = K::RemoteConfig;
  numPlayers = ReadRemoteIntList(R::numPlayers);
  int bots = BotsForMission(numPlayers, missionId);
  if (botsSpawned && bots != numEnemies) {
    // The bots of this match are on the platform already: the new values
    // count from the next match on.
    Log::Infof("Remote numPlayers changed during the match; this match keeps its {} bots", numEnemies);
  } else {
    numEnemies = bots;
  }
  InitFlags();
}

int PlayersSpawner::BotsForMission(const std::vector<int>& spinnersPerMission, int mission) {
  if (spinnersPerMission.empty()) return 0;
  int length = static_cast<int>(spinnersPerMission.size());
  if (mission > length) return spinnersPerMission.back();
  return spinnersPerMission[static_cast<size_t>(std::max(mission, 1) - 1)] - 1;
}

void PlayersSpawner::InitFlags() {
  flagPriorities.clear();
  std::string text = FBAnalytics::GetString(K::RemoteConfig::flags);
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!parsed.is_object()) {
    Log::Warn("Remote value of 'flags' is not a JSON object; bots show flag 0");
    return;
  }
  for (auto& [code, weight] : parsed.items()) {
    std::optional<int> n = FlagWeight(code, weight);
    if (!n) continue;
    auto it = std::find(flags.begin(), flags.end(), code);
    if (it == flags.end()) continue;
    flagPriorities.insert(flagPriorities.end(), static_cast<size_t>(*n),
                          static_cast<int>(it - flags.begin()));
  }
}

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
  if (instance.Get() == this) instance.Reset();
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

  Node& platform = world.Instantiate(platforms[static_cast<size_t>(currentPlatform)], kPlatformPosition,
                                     Quat::Euler({-90, 90.0f * static_cast<float>(repetitveCount), 0}));
  spawnedPlatform = &platform;
  if (!platformColors.empty()) {
    const std::string& colorText = platformColors[static_cast<size_t>(colorIndex)];
    Log::Debugf("Platform Color: {}", colorText);
    if (auto* renderer = platform.GetBehaviourInChildren<MeshRenderer>(true)) {
      Color top = HtmlColor(colorText);
      renderer->SetColor(0, top);
      renderer->SetColor(1, Color{top.r + 0.1f, top.g + 0.1f, top.b + 0.1f, top.a});
    }
  }
  float size = 1;
  if (c.platformSize && !c.platformSize->empty()) {
    size_t i = static_cast<size_t>(WrapIndex(currentPlatform, c.platformSize->size(), "Platform size entry"));
    size = static_cast<float>((*c.platformSize)[i]);
  }
  platform.SetLocalScale({size, size, kPlatformThickness});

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

std::optional<Vec3> PlayersSpawner::PlatformCentre() const {
  const Node* platform = spawnedPlatform.Get();
  return platform ? std::optional<Vec3>(platform->Position()) : std::nullopt;
}

void PlayersSpawner::SpawnHurdles() {
  Node* points = hurdlePoints.Get();
  int P = static_cast<int>(platforms.size());
  int H = static_cast<int>(hurdlePrefabs.size());
  if (!points || missionId < P || H == 0) return;
  int N = static_cast<int>(points->ChildCount());
  int count = std::min((missionId - 1) / P, N);
  int start = ((missionId - 1) % (3 * H)) / 3;
  if (start > H - 1) start = 0;
  int t = start;
  for (int k = 0; k < count; ++k) {
    Node* point = points->GetChild(static_cast<size_t>(k));
    Node& hazard = GetWorld().Instantiate(hurdlePrefabs[static_cast<size_t>(t)], point->Position(),
                                          point->LocalRotation());
    if (auto* hurdle = hazard.GetBehaviour<Hurdle01>()) {
      hurdle->platformPoint = point;
      hurdle->platformRotation = Quat::Euler({-90, 90.0f * static_cast<float>(repetitveCount) - 90, 0});
    }
    t = (t + 1) % H;
  }
}

void PlayersSpawner::SpawnEnvItems() {
  Node* points = envItemPoints.Get();
  if (!points || envItemPrefabs.empty()) return;
  size_t t = 0;
  for (size_t k = 0; k < points->ChildCount(); ++k) {
    Node* point = points->GetChild(k);
    GetWorld().Instantiate(envItemPrefabs[t], point->Position(), point->Rotation());
    t = (t + 1) % envItemPrefabs.size();
  }
}

void PlayersSpawner::SpawnPlayer() {
  if (playerSpawned) return;
  Node* points = spawnPoints.Get();
  Vec3 at = points && points->ChildCount() > 0 ? points->GetChild(0)->Position() : Vec3{};
  Node& player = GetWorld().Instantiate(playerPrefab, at, Quat{});
  playerSpawned = &player;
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
      StartRoutine(Delay(kFirstBotDelay, [this] { StartRoutine(SpawnBots(numEnemies)); }));
      break;
    case GameState::Start:
      if (_playersDead >= numEnemies) GameManager::GameWon();
      break;
    case GameState::Won:
      AdvanceMission();
      break;
    default:
      break;
  }
}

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
    numEnemies = std::min(numEnemies, static_cast<int>(spots.size()));
  }
  for (int i = 1; i <= static_cast<int>(spots.size()); ++i) {
    Node& bot = GetWorld().Instantiate(enemyPrefab, spots[static_cast<size_t>(i - 1)], Quat{});
    players.push_back(&bot);
    Random& random = GetWorld().GetRandom();
    if (!names.empty()) {
      size_t pick = static_cast<size_t>(random.Below(static_cast<int>(names.size())));
      bot.SetName(names[pick]);
      names.erase(names.begin() + static_cast<std::ptrdiff_t>(pick));
    } else {
      Log::Warn("The bot names ran out; naming the bot by number");
      bot.SetName("Bot " + std::to_string(i));
    }
    if (auto* enemy = bot.GetBehaviour<EnemyScript>()) {
      if (flagPriorities.empty()) {
        Log::Warn("The flag bag is empty; the bot shows flag 0");
        enemy->flag = 0;
      } else {
        enemy->flag =
            flagPriorities[static_cast<size_t>(random.Below(static_cast<int>(flagPriorities.size())))];
      }
      enemy->OnDie.Add(this, &PlayersSpawner::BotDied);
    }
    co_await WaitSeconds{kBotInterval};
  }
}

void PlayersSpawner::SetPlayersDead(int value) {
  _playersDead = value;
  if (_playersDead >= numEnemies) GameManager::GameWon();
}

void PlayersSpawner::BotDied(Node* bot) {
  std::erase_if(players, [bot](const Handle<Node>& h) { return h.Get() == bot || !h; });
  // A bot that falls is out of the match whenever it falls, during the ready sequence too (in a
  // crowded arena one can be knocked off before play), and it counts once: otherwise the last
  // fall could never be reached and the match never won.
  if (std::any_of(fallenBots.begin(), fallenBots.end(),
                  [bot](const Handle<Node>& h) { return h.Get() == bot; }))
    return;
  fallenBots.emplace_back(bot);
  GameState state = GameManager::GetGameState();
  if (state == GameState::Start || state == GameState::Pause || state == GameState::Over) {
    SetPlayersDead(_playersDead + 1);
  } else {
    ++_playersDead;  // before play the win waits for Start; after the win there is nothing to declare
  }
}

void PlayersSpawner::PlayerDied(Node* player) {
  if (GameManager::GetGameState() != GameState::Start) return;
  std::erase_if(players, [player](const Handle<Node>& h) { return h.Get() == player || !h; });
  if (auto* script = player->GetBehaviour<PlayerScript>())
    script->OnRevive.Add(this, &PlayersSpawner::PlayerRevived);
}

void PlayersSpawner::PlayerRevived(Node* player) {
  players.push_back(player);
  if (_playersDead >= numEnemies) GameManager::GameWon();
}

void PlayersSpawner::AdvanceMission() {
  currentPlatform = platforms.empty() ? 0 : (currentPlatform + 1) % static_cast<int>(platforms.size());
  SettingsStore& prefs = Prefs(GetWorld());
  prefs.SetInt(K::Prefs::MissionId, SaturatingAdd(missionId, 1));
  prefs.SetInt(K::Prefs::Platform, currentPlatform);
  int colors = std::max<int>(1, static_cast<int>(platformColors.size()));
  prefs.SetInt(K::Prefs::PlatformColor, GetWorld().GetRandom().Below(colors));
}

void PlayersSpawner::RemoveBots() {
  for (auto it = players.rbegin(); it != players.rend(); ++it)
    if (Node* n = it->Get()) GetWorld().Destroy(n);
  players.clear();
}

// --- static operations -------------------------------------------------------------

int PlayersSpawner::GetNumPlayers() {
  auto* s = Instance();
  return s ? BotsForMission(s->numPlayers, s->missionId) : 0;
}
int PlayersSpawner::GetNumEnemies() {
  auto* s = Instance();
  return s ? s->numEnemies : 0;
}
int PlayersSpawner::GetDeadPlayers() {
  auto* s = Instance();
  return s ? s->_playersDead : 0;
}
int PlayersSpawner::GetMissionId() {
  auto* s = Instance();
  return s ? s->missionId : 1;
}

Node* PlayersSpawner::GetRandomTarget(RandomPoint* rp, Node* me) {
  auto* s = Instance();
  if (!s) return nullptr;
  std::erase_if(s->players, [](const Handle<Node>& h) { return !h; });
  if (s->players.size() <= 2 && s->playerSpawned) return s->playerSpawned.Get();
  if (s->players.size() == 1) return GetRandomPoint(rp);
  if (s->players.empty()) return &s->GetNode();
  std::vector<Node*> others;
  for (auto& h : s->players)
    if (h.Get() != me) others.push_back(h.Get());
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
  const Node* player = s.playerSpawned.Get();
  const PlayerScript* script = player ? player->GetBehaviour<PlayerScript>() : nullptr;
  return script && !script->colors.empty() ? &script->colors : nullptr;
}
}  // namespace

std::optional<Palette> PlayersSpawner::GetSpinnerColor(int skin) {
  auto* s = Instance();
  return s ? s->spinnerColors.Take(skin, s->GetWorld().GetRandom(), PlayerColors(*s)) : std::nullopt;
}

std::optional<Palette> PlayersSpawner::GetSharedBotColor(int skin) {
  auto* s = Instance();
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

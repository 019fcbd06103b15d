/*
 * Links the match logic, the game state and the controls to the parts that draw the screens. Awake
 * makes the manager findable, and Start fills in the first display and subscribes to state and
 * video changes. From then on OnGameStateChanged picks the part that reacts to each state. Static
 * operations go through the live instance and either forward to a part or write a text themselves,
 * while control handlers work on their own object. The parts share the public fields here, so
 * kills and addCoins must be set before the code that reads them runs.
 */
#include "game/screens/UIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/GameServices.h"
#include "engine/render/text/RichText.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/ExecutionOrder.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/screens/ScreenLinks.h"

namespace sf {

// Set in the constructor so that the order is in place before any lifecycle call.
UIManager::UIManager() { SetExecutionOrder(ExecutionOrder::Screens); }

// --- lifecycle -------------------------------------------------------------------

void UIManager::Awake() {
  // One object is provided under three types, so the match and the spawner can look up just the
  // interface they use. OnDestroy has to withdraw each of the three.
  GetWorld().Provide<UIManager>(*this, this);
  World& world = GetWorld();
  world.Provide<MatchScreens>(*this, static_cast<MatchScreens*>(this));
  world.Provide<SpawnerScreens>(*this, static_cast<SpawnerScreens*>(this));
}

void UIManager::Start() {
  home_.ShowNameAndLevel();
  // The wallet loads before the screens are up to hear it: show what it holds now.
  if (PlayersSpawner* spawner = PlayersSpawner::Instance()) coinCounter_.Show(spawner->coins());
  home_.ApplyIdleLayout();
  GameManager::AddOnGameStateListener(this, &UIManager::OnGameStateChanged);
  settings_.RefreshIcons();
  World& world = GetWorld();
  // Sets the free-coins button from the present readiness; the listener below then handles later
  // reports.
  home_.FollowVideoReadiness(IsVideoReady());
  if (auto* videos = world.Find<VideoReadiness>()) {
    // The listener is a lambda, which cannot be compared with another one, so the key made from
    // this object and method is what lets OnDestroy remove it.
    videos->AddReadyListener(ListenerKey::Of(this, &UIManager::OnRVLoaded),
                             [this](bool ready) { OnRVLoaded(ready); });
    // Remembers that a listener was really added, so OnDestroy does not try to remove one where
    // the scene had no video service at Start.
    listeningForVideos_ = true;
  }
  if (auto* services = world.Find<GameServices>()) {
    // Nothing in the game depends on the sign-in: the result only reaches the log.
    services->SignIn(
        [](bool ok) { Log::Debugf("Game services sign-in: {}", ok ? "signed in" : "not signed in"); });
  }
}

// Undoes Start and then Awake. The listeners hold a plain pointer to this object, so they must be
// gone before it is, or a later notification would reach a destroyed manager.
void UIManager::OnDestroy() {
  World& world = GetWorld();
  GameManager::RemoveOnGameStateListener(this, &UIManager::OnGameStateChanged);
  if (listeningForVideos_)
    if (auto* videos = world.Find<VideoReadiness>())
      videos->RemoveReadyListener(ListenerKey::Of(this, &UIManager::OnRVLoaded));
  world.Withdraw<MatchScreens>(*this);
  world.Withdraw<SpawnerScreens>(*this);
  GetWorld().Withdraw<UIManager>(*this);
}

// Runs on each state notification. Start and Pause share one case because both use the match
// layout; the end states hand over to their own screens, which run their sequences themselves.
void UIManager::OnGameStateChanged(GameState state) {
  switch (state) {
    case GameState::Idle:
      home_.ApplyIdleLayout();
      break;
    case GameState::Tutorial:
      StopArrowBlinker();
      break;
    case GameState::Start:
    case GameState::Pause:
      QuietKillFeed(false);  // back from a revive: falls show again
      hud_.ApplyMatchLayout();
      break;
    case GameState::Over:
      gameOver_.Begin();
      break;
    case GameState::Won:
      gameWon_.Begin();
      break;
  }
}

// --- shared by the parts ------------------------------------------------------------

TweenManager* UIManager::Tweens() const { return GetWorld().Find<TweenManager>(); }

void UIManager::QuietKillFeed(bool quiet) {
  if (auto* feed = GetWorld().Find<KillFeedView>()) feed->SetQuiet(quiet);
}

// Without a video service in the world the answer is false, so callers need no check of their own.
bool UIManager::IsVideoReady() const {
  auto* videos = GetWorld().Find<VideoReadiness>();
  return videos && videos->IsVideoReady();
}

void UIManager::After(float seconds, std::function<void()> action) {
  StartRoutine(Delay(seconds, std::move(action)));
}

void UIManager::ShowRewardLines() {
  // The sprite tag is rich text for an inline picture; 50 coins give the tag followed by "50".
  std::string line = "REWARD: <sprite=0> " + std::to_string(addCoins);
  for (UiText* text : {levelBarAddedCoinText.Get(), gwAddedCoinText.Get()})
    if (text) text->text = line;
}

void UIManager::ShowLevelXPBar(bool die) {
  // Cleared first, so a scene without MatchRewards ends with no stars instead of keeping an
  // earlier count.
  earnedStars = 0;
  if (auto* rewards = GetWorld().Find<MatchRewards>()) {
    // Pays by the kills field, so the last Kills call must come before this one. The call credits
    // the reward as well as computing it, so calling this method again would ask for another
    // credit.
    MatchReward reward = rewards->CreditMatchReward(die, kills);
    addCoins = reward.coins;
    earnedStars = reward.stars;
  } else {
    Log::Debug("No match rewards in this scene: the match pays nothing");
    addCoins = 0;
  }
  // Comes after both branches because the lines read addCoins; without rewards they show 0.
  ShowRewardLines();
}

Node& UIManager::PopupLayer() {
  if (Node* layer = popupLayer.Get()) return *layer;
  // The scene made none: one on top of everything under this manager's canvas.
  Node* canvas = &GetNode();
  // Does not stop at the first match, so the outermost canvas above this node wins. With no canvas
  // at all, the manager's own node becomes the parent.
  for (Node* n = &GetNode(); n; n = n->Parent())
    if (n->GetBehaviour<Canvas>()) canvas = n;
  Node& layer = canvas->CreateChild("popupLayer");
  layer.AddBehaviour<RectTransform>().Stretch();
  // Kept in the field so that the next call returns this layer instead of building another.
  popupLayer = &layer;
  return layer;
}

// --- static operations ------------------------------------------------------------

void UIManager::Kills(int count) {
  UIManager* ui = Instance();
  if (!ui) return;
  // Stored as well as shown, because ShowLevelXPBar later computes the reward from it.
  ui->kills = count;
  ui->hud_.ShowKills(count);
}

void UIManager::Rank() {
  UIManager* ui = Instance();
  if (!ui) return;
  // The player's place: every bot still standing finished ahead of them.
  int standing = PlayersSpawner::GetNumEnemies() - PlayersSpawner::GetDeadPlayers();
  // With 20 enemies and 15 of them dead, 5 are still standing and the player is "RANK: 6"; with
  // all 20 dead it is "RANK: 1".
  if (UiText* rank = ui->rankGOText.Get()) rank->text = "RANK: " + std::to_string(standing + 1);
}

// An empty name means there is no killer to show and selects the fixed "Suicide" line.
void UIManager::KilledBy(const std::string& name) {
  UIManager* ui = Instance();
  if (!ui) return;
  // A bot's name is the game's own text, but it goes through the same escape
  // as any name so that it can never change how the line looks.
  if (UiText* line = ui->killedByText.Get())
    line->text = name.empty() ? std::string("KILLED BY: Suicide") : "KILLED BY: " + EscapeRichText(name);
}

void UIManager::ShowTimer() {
  if (UIManager* ui = Instance()) ui->countdown_.Show();
}

void UIManager::ReviveUsed() {
  UIManager* ui = Instance();
  if (!ui) return;
  // Set before the panel is sent away, so game-over code running from that call already sees the
  // revive as used.
  ui->reviveUsed = true;
  ui->gameOver_.SendPanelAway();
}

void UIManager::HideArrows() {
  if (UIManager* ui = Instance()) ui->home_.HideArrows();
}

void UIManager::StartArrowBlinker() {
  if (UIManager* ui = Instance()) ui->home_.StartArrowHint();
}

void UIManager::StopArrowBlinker() {
  if (UIManager* ui = Instance()) ui->home_.StopArrowHint();
}

void UIManager::ShowSpinnerPurchaseButtons(int price, int coins, bool blinkCoins) {
  if (UIManager* ui = Instance()) ui->home_.ShowPurchaseButtons(price, coins, blinkCoins);
}

void UIManager::HideSpinnerPurchaseButtons() {
  if (UIManager* ui = Instance()) ui->home_.HidePurchaseButtons();
}

void UIManager::SetCoins(int coins) {
  if (UIManager* ui = Instance()) ui->coinCounter_.Show(coins);
}

void UIManager::AddCoins(int previousCoins, int coins) {
  if (UIManager* ui = Instance()) ui->coinCounter_.Add(previousCoins, coins);
}

// --- handlers bound to controls ---------------------------------------------------------

void UIManager::PressPlay() {
  if (GameManager::GetGameState() != GameState::Idle) return;
  ShowTutorial();
  if (GameManager* gm = GameManager::Instance()) gm->Play();
}

void UIManager::ShowTutorial() { hud_.StartReadySequence(); }

void UIManager::RewardCoins() { gameWon_.TripleReward(); }

void UIManager::AddCoinsByAd(int coins) {
  World& world = GetWorld();
  auto* videos = world.Find<RewardedVideos>();
  // The video's result may arrive after this manager is gone. The handle then gives null and the
  // callback returns without touching it.
  Handle<UIManager> self(this);
  bool shown = videos && videos->ShowVideo([self, coins](bool watched) {
    UIManager* ui = self.Get();
    if (!ui) return;
    // Coins and the analytics event depend on the video having been watched; the button refresh
    // below happens either way.
    if (watched) {
      if (auto* rewards = ui->GetWorld().Find<MatchRewards>()) rewards->CreditCoins(coins);
      LogEvent(ui->GetWorld(), K::Analytics::RV_HomeScreen_GetMoreCoins);
    }
    ui->home_.FollowVideoReadiness(ui->IsVideoReady());
  });
  // Reached when there is no video service or it did not show a video, so the button is brought
  // back in line with the real readiness.
  if (!shown) home_.FollowVideoReadiness(IsVideoReady());
}

void UIManager::BuyCoins() {
  LogEvent(GetWorld(), K::Analytics::shop_coins);
  // The hook is optional: a scene that wires no offer screen still logs the press and then does
  // nothing more.
  if (openCoinOffers) {
    openCoinOffers();
  } else {
    Log::Debug("The coin offers are not in this scene");
  }
}

void UIManager::ToggleVibration() { settings_.ToggleVibration(); }
void UIManager::ToggleSound() { settings_.ToggleSound(); }
void UIManager::Settings() { settings_.Open(); }
void UIManager::CloseSettings() { settings_.Close(); }
void UIManager::Leaderboard() { stats_.Open(); }
void UIManager::CloseLeaderboard() { stats_.Close(); }
void UIManager::NameChange() { home_.SaveName(); }
void UIManager::OnRVLoaded(bool adLoaded) { home_.FollowVideoReadiness(adLoaded); }

}  // namespace sf

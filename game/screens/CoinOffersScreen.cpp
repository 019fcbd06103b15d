/*
 * Fills a list of rows from the coin packs and keeps each row either playable or counting down.
 * Start wires the buttons and shows every row once; afterwards two paths keep rows current, the
 * timed look in Update and the listener that calls FollowVideoReadiness. A tap goes through
 * BuyCoins, whose callback saves the new count or pays the pack. The only node kept between calls
 * is list_, which Start must set first; RowAt looks up a row's parts afresh on each use.
 */
#include "game/screens/CoinOffersScreen.h"

#include <cmath>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFormat.h"
#include "engine/ui/UiText.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"
#include "game/match/SavedNumbers.h"
#include "game/screens/CoinOffers.h"
#include "game/screens/Popup.h"
#include "game/screens/ScreenLinks.h"
#include "game/screens/ScreenShape.h"

namespace sf {

namespace {
constexpr size_t kAmountChild = 0, kVideoChild = 1;
constexpr uintptr_t kReadinessTag = 0x7fff;  // apart from the buttons' tags (0 and the row numbers)

UiText* TextUnder(Node* node) {
  if (!node) return nullptr;
  if (auto* text = node->GetBehaviour<UiText>()) return text;
  return node->GetBehaviourInChildren<UiText>(true);
}

void SetUsable(Button* button, bool usable) {
  if (button) button->interactable = usable;
}

void Write(UiText* text, const std::string& value) {
  if (text) text->text = value;
}
}  // namespace

std::string CoinOffersScreen::ProgressText(int count, int price) {
  return "<sprite=2>" + std::to_string(count) + "/ " + std::to_string(price);
}

std::string CoinOffersScreen::CountdownText(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  std::string minutesAndSeconds =
      FormatD2(static_cast<int>(seconds / 60 % 60)) + ":" + FormatD2(static_cast<int>(seconds % 60));
  // A cooldown may run for days: past the hour the hours lead, or 70 minutes would read "10:00".
  int64_t hours = seconds / 3600;
  return hours > 0 ? std::to_string(hours) + ":" + minutesAndSeconds : minutesAndSeconds;
}

// --- filling -------------------------------------------------------------------------

void CoinOffersScreen::Start() {
  Node* box = GetNode().GetChild(0);
  // Stays null when the template lacks the box or the list. RowCount then gives 0 and Update
  // returns at once, so the later calls find no rows to touch.
  list_ = box ? box->GetChild(0) : nullptr;
  if (!box || !list_) {
    Log::Warn("CoinOffersScreen: the screen has no box with a list of rows; nothing to fill");
    return;
  }
  FitBox(*box);
  if (Node* close = box->Find("Close")) {
    if (auto* button = close->GetBehaviour<Button>())
      button->onClick.Add(ListenerKey::Tagged(this, 0), [] { Popup::HidePopups(); });
  }
  if (CoinOffers::coinPacks.size() > RowCount()) {
    Log::Warnf("CoinOffersScreen: {} packs on offer but room for {} rows; the rest wait for a later opening",
               CoinOffers::coinPacks.size(), RowCount());
  }
  for (size_t i = 0; i < RowCount(); ++i) {
    Row row = RowAt(i);
    bool hasPack = i < CoinOffers::coinPacks.size();
    // A template row beyond the last pack is hidden and gets no listeners: with 3 packs and 5
    // rows, rows 3 and 4 go inactive.
    list_->GetChild(i)->SetActive(hasPack);
    if (!hasPack) continue;
    int index = static_cast<int>(i);
    // Both buttons of a row start the same video. They can share one key because each button has
    // its own listener list; the tag is the row number plus one, so row 0 uses tag 1.
    for (Button* button : {row.row, row.video}) {
      if (button) button->onClick.Add(ListenerKey::Tagged(this, i + 1), [this, index] { BuyCoins(index); });
    }
    Show(i, row, true);
  }
  if (auto* videos = GetWorld().Find<VideoReadiness>())
    videos->AddReadyListener(ListenerKey::Tagged(this, kReadinessTag),
                             [this](bool ready) { FollowVideoReadiness(ready); });
}

void CoinOffersScreen::OnDestroy() {
  // The listener captured a bare this, so it must be gone before the screen is. The key has to
  // match the one given in Start.
  if (auto* videos = GetWorld().Find<VideoReadiness>())
    videos->RemoveReadyListener(ListenerKey::Tagged(this, kReadinessTag));
}

void CoinOffersScreen::FollowVideoReadiness(bool ready) {
  for (size_t i = 0; i < RowCount() && i < CoinOffers::coinPacks.size(); ++i) {
    Row row = RowAt(i);
    // A row still cooling down is passed over, or word of a ready video would unlock it before its
    // time.
    if (CoinOffers::CoinAdSeenSecondsPending(static_cast<int>(i), CoinOffers::coinPacks[i]) > 0) continue;
    SetUsable(row.row, ready);
    SetUsable(row.video, ready);
  }
}

void CoinOffersScreen::FitBox(Node& box) {
  float aspect = ScreenShape::AspectRatio(GetWorld());
  // Ratios from 0.48 to 0.7 leave the box at the template's own scale: 0.56 changes nothing, 0.75
  // shrinks it to 0.8.
  if (aspect > 0.7f) {
    box.SetLocalScale({0.8f, 0.8f, 1});
  } else if (aspect < 0.48f) {
    box.SetLocalScale({0.9f, 0.9f, 1});
  }
}

void CoinOffersScreen::Show(size_t index, const Row& row, bool writeTexts) {
  // Update also comes here for rows without a pack, and they end here. The price is read at the
  // same index with no check of its own, so coinPrice must be at least as long as coinPacks.
  if (index >= CoinOffers::coinPacks.size()) return;
  int amount = CoinOffers::coinPacks[index];
  int price = CoinOffers::coinPrice[index];
  int64_t pending = CoinOffers::CoinAdSeenSecondsPending(static_cast<int>(index), amount);
  // The countdown and the progress share one label. A refresh during a cooldown therefore leaves
  // the texts alone, and the refresh that finds 0 seconds left writes the progress back over the
  // last countdown.
  if (writeTexts || pending == 0) {
    Write(row.amount, FormatN0(amount));
    Write(row.progress, ProgressText(CoinOffers::CoinAdSeen(amount), price));
  }
  if (pending == 0) {
    bool ready = VideoReady();
    SetUsable(row.row, ready);
    SetUsable(row.video, ready);
  } else {
    SetUsable(row.row, false);
    SetUsable(row.video, false);
    // Comes after the progress was written above, so that on the first fill of a cooling row the
    // countdown is what remains.
    Write(row.progress, CountdownText(pending));
  }
}

// --- the refresh -----------------------------------------------------------------------

void CoinOffersScreen::Update() {
  if (!list_) return;
  timer += GetWorld().GetClock().DeltaTime();
  if (timer < kRefreshSeconds) return;
  // What the frame ran past the second counts towards the next look, so the looks keep to one a
  // second at any frame rate.
  timer = std::fmod(timer, kRefreshSeconds);
  for (size_t i = 0; i < RowCount(); ++i) {
    Row row = RowAt(i);
    // An unusable video button marks the rows to look at again, whether they wait for a cooldown
    // or for a video. A row without a video button is never refreshed here.
    if (row.video && !row.video->interactable) Show(i, row, false);
  }
}

// --- a video for a pack ------------------------------------------------------------------

void CoinOffersScreen::BuyCoins(int index) {
  if (index < 0 || static_cast<size_t>(index) >= CoinOffers::coinPacks.size()) return;
  if (!VideoReady()) return;
  auto* videos = GetWorld().Find<RewardedVideos>();
  if (!videos) return;
  int amount = CoinOffers::coinPacks[static_cast<size_t>(index)];
  int price = CoinOffers::coinPrice[static_cast<size_t>(index)];
  // The screen may be closed while the video plays. The callback reaches it only through this
  // handle and keeps its own copies of the amount and price, so the video still counts and pays
  // without a screen.
  Handle<CoinOffersScreen> self(this);
  World* world = &GetWorld();
  videos->ShowVideo([self, world, index, amount, price](bool watched) {
    if (!watched) return;
    // The count is read after the video rather than at the tap. With a price of 3 and 1 seen, this
    // gives 2, which is saved below; the next video gives 3, which pays and sets the count back to
    // 0.
    int count = SaturatingAdd(CoinOffers::CoinAdSeen(amount), 1);
    CoinOffersScreen* screen = self.Get();
    if (screen) {
      Write(screen->RowAt(static_cast<size_t>(index)).progress,
            "<sprite=2>" + std::to_string(count) + "/" + std::to_string(price));
    }
    // A count that reaches the price pays, and so does one already past a price lowered since.
    if (count < price) {
      CoinOffers::UpdateCoinAdSeen(amount, count, false);
      return;
    }
    PlayersSpawner::AddCoins(amount);
    CoinOffers::UpdateCoinAdSeen(amount, 0, true);
    if (screen) screen->Close();
    LogEvent(*world, std::string(K::Analytics::shop_offer_coins) + std::to_string(index + 1));
  });
}

void CoinOffersScreen::Close() {
  Popup* popup = Popup::Instance();
  // Another popup may have replaced this screen by the time a video ends; comparing the nodes
  // keeps that one open.
  if (popup && popup->CurrentCoinOffers() == &GetNode()) Popup::HidePopups();
}

// --- the template ---------------------------------------------------------------------------

size_t CoinOffersScreen::RowCount() const { return list_ ? list_->ChildCount() : 0; }

CoinOffersScreen::Row CoinOffersScreen::RowAt(size_t index) const {
  Row row;
  Node* node = list_ ? list_->GetChild(index) : nullptr;
  if (!node) return row;
  row.row = node->GetBehaviour<Button>();
  Node* amountNode = node->GetChild(kAmountChild);
  Node* videoNode = node->GetChild(kVideoChild);
  row.amount = TextUnder(amountNode);
  row.video = videoNode ? videoNode->GetBehaviour<Button>() : nullptr;
  row.progress = TextUnder(videoNode);
  return row;
}

bool CoinOffersScreen::VideoReady() const {
  auto* videos = GetWorld().Find<VideoReadiness>();
  return videos && videos->IsVideoReady();
}

}  // namespace sf

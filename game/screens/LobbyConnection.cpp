#include "game/screens/LobbyConnection.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"
#include "game/match/PlayerNameMarkup.h"
#include "game/match/SavedNumbers.h"
#include "game/screens/Metronome.h"

namespace sf {

void LobbyConnection::Start() {
  imageIndices.clear();
  for (size_t i = 0; i < userImages.size(); ++i) imageIndices.push_back(static_cast<int32_t>(i));
  if (imageIndices.empty()) Log::Warn("Lobby: the connection panel has no pictures; only the row is shown");
  if (UiText* name = userNameText.Get())
    name->text = PlayerNameMarkup(ReadSaved(Prefs(GetWorld()), K::Prefs::Name));
  StartRoutine(Run());
}

Routine LobbyConnection::Run() {
  // Picture k shows 0.2 s x k after the start and the row 0.2 s after the last one, however the
  // frames fall: a frame that passes two pictures' times shows both.
  Metronome beat(GetWorld().GetClock(), kStepSeconds);
  int64_t shown = 0;
  while (!imageIndices.empty()) {
    co_await beat.Until(shown + 1);
    for (int64_t due = beat.Beat(); shown < due && !imageIndices.empty(); ++shown) LoadImage();
  }
  co_await beat.Until(shown + 1);
  LoadUser();
}

void LobbyConnection::LoadImage() {
  // Needs a non-empty list, which Run's loop condition ensures. From {0, 2, 3}, position 1 shows
  // picture 2 and leaves {0, 3}, so a picture cannot be drawn twice.
  int position = GetWorld().GetRandom().Below(static_cast<int>(imageIndices.size()));
  int32_t index = imageIndices[static_cast<size_t>(position)];
  imageIndices.erase(imageIndices.begin() + position);
  if (UiImage* picture = userImages[static_cast<size_t>(index)].Get()) picture->GetNode().SetActive(true);
}

void LobbyConnection::LoadUser() {
  Node* row = userRect.Get();
  RectTransform* rect = row ? row->GetBehaviour<RectTransform>() : nullptr;
  auto* tweens = GetWorld().Find<TweenManager>();
  if (row) row->SetActive(true);
  // Without a rect or tweens there is no completion to wait for, so the close is scheduled
  // directly.
  if (!rect || !tweens) {
    if (rect) rect->SetScale(1);
    StartRoutine(sf::Delay(kStepSeconds, [this] { Close(); }));
    return;
  }
  rect->SetScale(0);
  // The tween is run by the manager, so its callback checks that the lobby still exists.
  Handle<LobbyConnection> self(this);
  // Game time even while menus make their tweens ignore the time scale: the lobby pauses with the game.
  ScaleTo(*tweens, *rect, 1.0f, kPopSeconds).SetEase(Ease::OutBack).SetUpdate(false).OnComplete([self] {
    if (LobbyConnection* lobby = self.Get())
      lobby->StartRoutine(sf::Delay(kStepSeconds, [lobby] { lobby->Close(); }));
  });
}

void LobbyConnection::Close() {
  Node* panel = connectionPanel.Get();
  GetWorld().Destroy(panel ? panel : &GetNode());
}

}  // namespace sf

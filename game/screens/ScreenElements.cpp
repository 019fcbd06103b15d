#include "game/screens/ScreenElements.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "game/combat/Blinker.h"

namespace sf {

void SetShown(Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetShown(Behaviour* element, bool shown) {
  if (element) element->GetNode().SetActive(shown);
}

void PlaceAt(RectTransform* rect, Vec2 position) {
  if (rect) rect->anchoredPosition = position;
}

void PlaceAtX(RectTransform* rect, float x) {
  if (rect) rect->anchoredPosition.x = x;
}

void ScaleNow(RectTransform* rect, float scale) {
  if (rect) rect->SetScale(scale);
}

void MoveUnderKeepingPlace(RectTransform& rect, Node& parent) {
  Vec2 before = rect.Frame().toScreen.Apply({0, 0});
  rect.GetNode().SetParent(&parent, false);
  rect.anchoredPosition = {0, 0};
  Vec2 origin = rect.Frame().toScreen.Apply({0, 0});
  if (auto inverse = FrameOf(parent).toScreen.Inverse())
    rect.anchoredPosition = inverse->ApplyVector(before - origin);
}

void StartPulse(Blinker* blinker) {
  if (!blinker) return;
  blinker->SetEnabled(true);
  // A Blinker that has not started yet begins its pulse in its own Start;
  // starting one here too would run two pulses on the same scale.
  if (blinker->HasStarted()) {
    blinker->Blink();
  } else {
    blinker->start = true;
  }
}

void StopPulse(Blinker* blinker) {
  if (blinker) blinker->Stop();
}

}  // namespace sf

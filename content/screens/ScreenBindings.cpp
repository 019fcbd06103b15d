/*
 * Connects the controls of the screens to the operations they start. Controls come from the UI
 * manager's fields or from a name search under the canvas, and a control that is absent is
 * skipped. Each action finds its target when the press happens, through the manager's instance, a
 * world lookup or a handle, so a target that has gone turns the press into nothing. The controls
 * must exist before the binding runs, since it looks for them once.
 */
#include "content/screens/ScreenBindings.h"

#include <functional>
#include <string>

#include "content/screens/HomeScreenLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/match/GameManager.h"
#include "game/screens/ScreenLinks.h"
#include "game/screens/UIManager.h"

namespace sf {

namespace {
constexpr uintptr_t kClickTag = 0x434c'4b00;  // "CLK"

// A null button is ignored, so the lookups below can pass on their result unchecked.
void OnClick(Button* button, std::function<void()> action) {
  if (button) button->onClick.Add(ListenerKey::Tagged(button, kClickTag), std::move(action));
}

Button* ButtonOn(Node* node) { return node ? node->GetBehaviour<Button>() : nullptr; }
// A handle whose element is gone gives null, which OnClick then skips.
template <class T>
Button* ButtonOn(const Handle<T>& element) {
  T* e = element.Get();
  return e ? ButtonOn(&e->GetNode()) : nullptr;
}
Button* ButtonNamed(Node& canvas, const char* name) { return ButtonOn(canvas.FindDeep(name)); }

/// Runs a game manager operation at click time (the manager of the scene that is live then).
std::function<void()> Manager(void (GameManager::*operation)()) {
  return [operation] {
    if (GameManager* gm = GameManager::Instance()) (gm->*operation)();
  };
}

/// Runs a skin shop operation when the world has a shop.
std::function<void()> Shop(World& world, void (SkinShop::*operation)()) {
  // The world is held by plain pointer, so it must outlive the listeners; only the shop is looked
  // up afresh on each press.
  World* w = &world;
  return [w, operation] {
    if (SkinShop* shop = w->Find<SkinShop>()) {
      (shop->*operation)();
    } else {
      Log::Debug("There is no skin shop in this scene");
    }
  };
}

/// Runs a handler of the screens while they live.
std::function<void()> Screens(UIManager& ui, std::function<void(UIManager&)> handler) {
  // The handle, not the reference, goes into the listener: a press after the manager's end finds
  // null and does nothing.
  Handle<UIManager> live(&ui);
  return [live, handler = std::move(handler)] {
    if (UIManager* u = live.Get()) handler(*u);
  };
}
}  // namespace

void BindScreenControls(Node& canvas, UIManager& ui) {
  World& world = ui.GetWorld();
  OnClick(ui.playButton.Get(), Screens(ui, [](UIManager& u) { u.PressPlay(); }));
  OnClick(ButtonOn(ui.reviveRect), Manager(&GameManager::Revive));
  OnClick(ButtonOn(ui.skipLevelRect), Manager(&GameManager::SkipLevel));
  OnClick(ButtonOn(ui.retryRect), Manager(&GameManager::Retry));
  OnClick(ButtonOn(ui.looseItRect), Manager(&GameManager::Retry));

  OnClick(ButtonOn(ui.arrowRightRect), Shop(world, &SkinShop::NextSpinner));
  OnClick(ButtonOn(ui.arrowLeftRect), Shop(world, &SkinShop::PreviousSpinner));
  OnClick(ButtonOn(ui.buySpinnerCoinO.Get()), Shop(world, &SkinShop::BuySpinner));
  OnClick(ButtonOn(ui.buySpinnerAdO.Get()), Shop(world, &SkinShop::TrySpinner));

  OnClick(ButtonOn(ui.earnRewardRect), Screens(ui, [](UIManager& u) { u.RewardCoins(); }));
  OnClick(ui.addCoinByAdButton.Get(), Screens(ui, [](UIManager& u) { u.AddCoinsByAd(kFreeCoinsForVideo); }));
  // From here on most buttons are found by node name. Renaming a node in the layout without
  // changing it here leaves its button with no action and no message.
  OnClick(ButtonNamed(canvas, "coinShopButton"), Screens(ui, [](UIManager& u) { u.BuyCoins(); }));
  OnClick(ButtonNamed(canvas, "vibrateButton"), Screens(ui, [](UIManager& u) { u.ToggleVibration(); }));
  OnClick(ButtonNamed(canvas, "soundButton"), Screens(ui, [](UIManager& u) { u.ToggleSound(); }));
  OnClick(ButtonNamed(canvas, "settingsButton"), Screens(ui, [](UIManager& u) { u.Settings(); }));
  OnClick(ButtonNamed(canvas, "closeSettingsButton"), Screens(ui, [](UIManager& u) { u.CloseSettings(); }));
  OnClick(ButtonNamed(canvas, "leaderboardButton"), Screens(ui, [](UIManager& u) { u.Leaderboard(); }));
  OnClick(ButtonNamed(canvas, "closeLeaderboardButton"),
          Screens(ui, [](UIManager& u) { u.CloseLeaderboard(); }));

  if (InputField* name = ui.nameText.Get()) {
    Handle<UIManager> live(&ui);
    // The edited text is not passed on, as NameChange takes no argument.
    name->onEndEdit.Add(ListenerKey::Tagged(name, kClickTag), [live](const std::string&) {
      if (UIManager* u = live.Get()) u->NameChange();
    });
  }
}

}  // namespace sf

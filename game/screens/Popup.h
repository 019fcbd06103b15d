// Popup: the modal panels over the game scene: a message, a question with a
// confirm and a cancel button, a loading panel, the consent dialog and the
// coin-offer screen. At most one is open at a time: opening one closes
// whatever is open first, without running anything of the old one. A panel
// is made from its template when it opens and destroyed when it closes, so
// nothing of a closed panel survives; a panel that is closing already counts
// as closed. The operations are static and act on the live instance (one per
// game scene); without one they do nothing.
//
// Every template has the same shape: the root is a full-screen rect with a
// Button (a tap on the dimmed background) and its first child is the dialog
// box, whose children the popup addresses by index:
//
//   template   box child 0   child 1         child 2          child 3
//   message    text          close button    -                -
//   question   text          cancel button   confirm button   -
//   loading    -             text            -                -
//   consent    -             -               accept button    decline button
//
// A tap on the background closes every panel and answers nothing: a question
// closed that way runs nothing, and the consent dialog closed that way saves
// nothing, so it is asked again at the next start of the game scene. The
// popup is the game's consent dialog (ConsentDialog) and the skin shop's
// dialogs (ShopDialogs), provided to the world while it lives.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/ProvidedInstance.h"
#include "engine/core/World.h"
#include "game/match/MatchLinks.h"

namespace sf {

class RectTransform;

class Popup final : public Behaviour, public ConsentDialog, public ShopDialogs {
 public:
  /// The live instance, or nullptr.
  static Popup* Instance() { return instance.Get(); }

  // Scene data
  Prefab popupPrefab;          ///< message panel
  Prefab callbackPopupPrefab;  ///< question panel
  Prefab gdprPopupPrefab;      ///< consent dialog (its wording is part of the template)
  Prefab loaderPrefab;         ///< loading panel
  Prefab buyCoinsPrefab;       ///< coin-offer screen (its contents are the coin offers' own)
  Handle<Node> canvas;         ///< where panels are attached; the popup's own node when unset

  // Open panels (a closing panel counts as none: see CurrentPanel, CurrentCoinOffers)
  Handle<Node> popupGO;     ///< the panel opened last, of any kind
  Handle<Node> buyCoinsGO;  ///< the open coin-offer screen
  float timer = 0;          ///< the coin-offer screen's refresh clock, kept by that screen

  /// Message panel: the background and the close button close it.
  static void Show(const std::string& text);
  /// Question panel: the background and cancel close it; confirm closes it, then runs the
  /// callback (when there is one). The buttons keep the template's labels: the two label
  /// arguments are not applied.
  static void Show(const std::string& text, const std::string& callbackButtonText,
                   const std::string& cancelButtonText, std::function<void()> positiveButtonCallback);
  /// Loading panel with `text`; the background closes it.
  static void Load(const std::string& text);
  /// Opens the coin-offer screen; the background closes it.
  static void Coins();
  /// Consent dialog: accept runs the callback with true, decline with false, each then closes it.
  static void GDPR(std::function<void(bool)> gdprCallback);
  /// Closes whatever is open.
  static void HidePopups();

  /// The panel opened last while it is open, else null.
  Node* CurrentPanel() const;
  /// The coin-offer screen while it is open, else null.
  Node* CurrentCoinOffers() const;

  // ConsentDialog
  void AskConsent(std::function<void(bool)> onAnswer) override { OpenConsent(std::move(onAnswer)); }
  // ShopDialogs
  void AskToConfirm(const std::string& text, const std::string& confirmText, const std::string& cancelText,
                    std::function<void()> onConfirm) override {
    Show(text, confirmText, cancelText, std::move(onConfirm));
  }
  void OfferCoins() override { Coins(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline ProvidedInstance<Popup> instance;

  void OpenMessage(const std::string& text);
  void OpenQuestion(const std::string& text, std::function<void()> onConfirm);
  void OpenLoader(const std::string& text);
  void OpenCoins();
  void OpenConsent(std::function<void(bool)> onAnswer);
  void Hide();
  /// Makes a panel of the template over the whole canvas and records it as popupGO; null without a template.
  RectTransform* ShowPopup(const Prefab& panelTemplate);
  /// Closes the panel (once): destroys it and forgets it wherever it is recorded.
  void Close(const Handle<Node>& panel);
  /// Runs `action` when the button on `node` clicks (a warning when there is none).
  void OnClick(Node* node, const Handle<Node>& panel, std::function<void()> action);
  /// The background's tap closes the panel.
  void CloseOnBackground(Node& panel);
  /// Child `index` of the panel's dialog box, or null (with a warning naming the template).
  static Node* BoxChild(Node& panel, size_t index);
  /// Writes `text` into the text on `node` (or its first text below).
  static void WriteText(Node* node, const std::string& text);

  uintptr_t nextListenerTag_ = 1;
};

}  // namespace sf

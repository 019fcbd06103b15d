/*
 * Builds, wires and destroys the dialogs. A static call finds the live instance and its Open
 * method, which closes the old panel, instantiates the template through ShowPopup, fills in the
 * text and attaches the buttons through OnClick. The handles popupGO and buyCoinsGO are the only
 * record of what is open, and they are read through Open, so a panel being destroyed no longer
 * counts. Each listener carries the handle of its own panel and does nothing once that panel is
 * closing.
 */
#include "game/screens/Popup.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

namespace sf {

namespace {
// Where each template keeps its parts in the dialog box.
constexpr size_t kMessageText = 0, kMessageClose = 1;
// These indices must match the child order in the templates: swapping cancel and confirm there
// would make the cancel button run the callback.
constexpr size_t kQuestionText = 0, kQuestionCancel = 1, kQuestionConfirm = 2;
constexpr size_t kLoaderText = 1;
constexpr size_t kConsentAccept = 2, kConsentDecline = 3;

/// The node while it is open: it exists and is not closing.
Node* Open(const Handle<Node>& panel) {
  Node* node = panel.Get();
  return node && !node->IsDestroying() ? node : nullptr;
}
}  // namespace

// --- lifecycle ------------------------------------------------------------------

void Popup::Awake() {
  // One object is registered under three types, so callers can ask for just the interface they
  // need; OnDestroy withdraws the same three.
  GetWorld().Provide<Popup>(*this, this);
  GetWorld().Provide<ConsentDialog>(*this, static_cast<ConsentDialog*>(this));
  GetWorld().Provide<ShopDialogs>(*this, static_cast<ShopDialogs*>(this));
}

void Popup::OnDestroy() {
  // Panels may hang under canvas rather than under this node, so they are destroyed here
  // explicitly and do not outlive the popup that handles their clicks.
  Hide();
  GetWorld().Withdraw<ConsentDialog>(*this);
  GetWorld().Withdraw<ShopDialogs>(*this);
  GetWorld().Withdraw<Popup>(*this);
}

// --- static operations ------------------------------------------------------------

void Popup::Show(const std::string& text) {
  if (Popup* popup = Instance()) {
    popup->OpenMessage(text);
  } else {
    Log::Debugf("Popup: no popups in this scene for the message '{}'", text);
  }
}

void Popup::Show(const std::string& text, const std::string& /*callbackButtonText*/,
                 const std::string& /*cancelButtonText*/, std::function<void()> positiveButtonCallback) {
  if (Popup* popup = Instance()) {
    popup->OpenQuestion(text, std::move(positiveButtonCallback));
  } else {
    Log::Debugf("Popup: no popups in this scene for the question '{}'", text);
  }
}

void Popup::Load(const std::string& text) {
  if (Popup* popup = Instance()) {
    popup->OpenLoader(text);
  } else {
    Log::Debugf("Popup: no popups in this scene for the loading panel '{}'", text);
  }
}

void Popup::Coins() {
  if (Popup* popup = Instance()) {
    popup->OpenCoins();
  } else {
    Log::Debug("Popup: no popups in this scene for the coin offers");
  }
}

void Popup::GDPR(std::function<void(bool)> gdprCallback) {
  if (Popup* popup = Instance()) {
    popup->OpenConsent(std::move(gdprCallback));
  } else {
    Log::Debug("Popup: no popups in this scene for the consent dialog");
  }
}

void Popup::HidePopups() {
  if (Popup* popup = Instance()) popup->Hide();
}

Node* Popup::CurrentPanel() const { return Open(popupGO); }
Node* Popup::CurrentCoinOffers() const { return Open(buyCoinsGO); }

// --- the panels ----------------------------------------------------------------------

void Popup::OpenMessage(const std::string& text) {
  // Must come before ShowPopup, which overwrites popupGO: a panel still open would then no longer
  // be recorded, and Hide could not reach it.
  Hide();
  RectTransform* rect = ShowPopup(popupPrefab);
  if (!rect) return;
  Node& panel = rect->GetNode();
  // The listeners capture a handle, not the reference, because the node can be destroyed before
  // they run.
  Handle<Node> handle(&panel);
  WriteText(BoxChild(panel, kMessageText), text);
  CloseOnBackground(panel);
  OnClick(BoxChild(panel, kMessageClose), handle, [this, handle] { Close(handle); });
}

void Popup::OpenQuestion(const std::string& text, std::function<void()> onConfirm) {
  Hide();
  RectTransform* rect = ShowPopup(callbackPopupPrefab);
  if (!rect) return;
  Node& panel = rect->GetNode();
  Handle<Node> handle(&panel);
  WriteText(BoxChild(panel, kQuestionText), text);
  CloseOnBackground(panel);
  OnClick(BoxChild(panel, kQuestionCancel), handle, [this, handle] { Close(handle); });
  OnClick(BoxChild(panel, kQuestionConfirm), handle, [this, handle, onConfirm = std::move(onConfirm)] {
    // Closed before the callback, so a panel that the callback opens finds nothing to replace and
    // stays open afterwards.
    Close(handle);
    if (onConfirm) onConfirm();
  });
}

void Popup::OpenLoader(const std::string& text) {
  Hide();
  RectTransform* rect = ShowPopup(loaderPrefab);
  if (!rect) return;
  WriteText(BoxChild(rect->GetNode(), kLoaderText), text);
  CloseOnBackground(rect->GetNode());
}

void Popup::OpenCoins() {
  Hide();
  RectTransform* rect = ShowPopup(buyCoinsPrefab);
  if (!rect) return;
  // Both handles now name the same node. Code that asks for the coin offers tests this one, since
  // popupGO can hold a panel of any kind.
  buyCoinsGO = popupGO;
  CloseOnBackground(rect->GetNode());
}

void Popup::OpenConsent(std::function<void(bool)> onAnswer) {
  Hide();
  RectTransform* rect = ShowPopup(gdprPopupPrefab);
  if (!rect) return;
  Node& panel = rect->GetNode();
  Handle<Node> handle(&panel);
  // The background closes the dialog without an answer: nothing is saved, so it comes back.
  CloseOnBackground(panel);
  // Both buttons share this closure. The answer is given before the close, unlike in a question;
  // if the callback opens another panel, that has already closed this one, and the Close below
  // finds nothing to do.
  auto answer = [this, handle, onAnswer](bool accepted) {
    if (onAnswer) onAnswer(accepted);
    Close(handle);
  };
  OnClick(BoxChild(panel, kConsentAccept), handle, [answer] { answer(true); });
  OnClick(BoxChild(panel, kConsentDecline), handle, [answer] { answer(false); });
}

// Runs no callback of the old panel. Open coin offers are recorded in both handles; once the first
// branch has destroyed the node, CurrentCoinOffers gives null and the second branch skips it.
void Popup::Hide() {
  if (Node* panel = CurrentPanel()) GetWorld().Destroy(panel);
  popupGO.Reset();
  if (Node* shop = CurrentCoinOffers()) GetWorld().Destroy(shop);
  buyCoinsGO.Reset();
}

// --- shared steps ----------------------------------------------------------------------

RectTransform* Popup::ShowPopup(const Prefab& panelTemplate) {
  // Returns before popupGO is touched; as the callers run Hide first, a missing template leaves
  // nothing open.
  if (!panelTemplate.build) {
    Log::Warn("Popup: this panel has no template in the scene; nothing is shown");
    return nullptr;
  }
  Node* parent = canvas.Get();
  if (!parent) parent = &GetNode();
  Node& panel = GetWorld().Instantiate(panelTemplate, parent);
  popupGO = &panel;
  panel.SetLocalScale(Vec3::One());
  auto* rect = panel.GetBehaviour<RectTransform>();
  if (!rect) rect = &panel.AddBehaviour<RectTransform>();
  rect->Stretch();  // both corner offsets 0: the panel covers the whole canvas
  return rect;
}

void Popup::Close(const Handle<Node>& panel) {
  Node* node = Open(panel);
  if (!node) return;
  // Compared before resetting, so closing an older panel cannot make the popup forget a newer one.
  if (popupGO == panel) popupGO.Reset();
  if (buyCoinsGO == panel) buyCoinsGO.Reset();
  GetWorld().Destroy(node);
}

// A missing node or button costs only a warning, so an incomplete template still shows its
// remaining parts. The panel handle passed in decides whether a later click counts, not the
// button's own node.
void Popup::OnClick(Node* node, const Handle<Node>& panel, std::function<void()> action) {
  Button* button = node ? node->GetBehaviour<Button>() : nullptr;
  if (!button) {
    Log::Warnf("Popup: the panel '{}' has no button at '{}'; that part does nothing",
               panel ? panel->Name() : "?", node ? node->Name() : "(missing)");
    return;
  }
  // A panel that is closing takes no more clicks, so nothing of it runs twice.
  button->onClick.Add(ListenerKey::Tagged(this, nextListenerTag_++), [panel, action = std::move(action)] {
    if (Open(panel)) action();
  });
}

void Popup::CloseOnBackground(Node& panel) {
  Handle<Node> handle(&panel);
  // The listener sits on the root's own button, so a template whose root has none cannot be closed
  // by its background.
  OnClick(&panel, handle, [this, handle] { Close(handle); });
}

Node* Popup::BoxChild(Node& panel, size_t index) {
  Node* box = panel.GetChild(0);
  Node* child = box ? box->GetChild(index) : nullptr;
  if (!child) Log::Warnf("Popup: the panel '{}' has no child {} in its dialog box", panel.Name(), index);
  return child;
}

void Popup::WriteText(Node* node, const std::string& text) {
  // Silent here, because BoxChild has already warned about a missing child.
  if (!node) return;
  UiText* label = node->GetBehaviour<UiText>();
  if (!label) label = node->GetBehaviourInChildren<UiText>(true);
  if (label) {
    label->text = text;
  } else {
    Log::Warnf("Popup: '{}' has no text to show '{}'", node->Name(), text);
  }
}

}  // namespace sf

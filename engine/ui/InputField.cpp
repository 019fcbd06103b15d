/*
 * Edits a single line of text from per-frame input and mirrors it into a label, a placeholder and
 * a caret. Focus and Unfocus switch the shared focused_ flag together with text entry on Input and
 * the selection in UiEventSystem, whose deselect callback leads back into EndEdit. Typing is
 * applied in Update, while text from code or a cancel goes through Replace; both refresh the
 * label. LateUpdate then redraws the text and places the caret from it.
 */
#include "engine/ui/InputField.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/text/FontAtlas.h"
#include "engine/render/text/RichText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTextEditing.h"

namespace sf {

void InputField::Awake() { ShowText(); }

UiText* InputField::Label() const {
  if (UiText* set = textComponent.Get()) return set;
  std::vector<UiText*> texts;
  GetNode().GetBehavioursInChildren<UiText>(texts, true);
  for (UiText* t : texts)
    if (t != placeholder.Get()) return t;
  return nullptr;
}

void InputField::OnDisable() {
  // Unfocus rather than EndEdit, so no onEndEdit fires; ShowCaret then finds the field unfocused
  // and hides the caret.
  if (focused_) Unfocus();
  ShowCaret();
}

bool InputField::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(GetNode()); }

void InputField::OnPointerClick(const UiPointerEvent&) {
  if (IsInteractable()) Focus();
}

void InputField::OnDeselect() { EndEdit(); }

void InputField::Focus() {
  // A repeated click must stop here, or original_ would be overwritten with half-edited text and
  // Escape could no longer restore the start.
  if (focused_ || !IsActiveAndEnabled()) return;
  focused_ = true;
  original_ = text_;
  if (Input* input = GetWorld().Find<Input>()) input->SetTextEntry(true);
  RestartBlink();
  if (UiEventSystem* events = UiEventSystem::Of(GetWorld())) events->SetSelected(this);
}

void InputField::Unfocus() {
  // Cleared before the selection changes: deselecting this field calls OnDeselect and so EndEdit,
  // which must return at its guard, or a cancel would fire onEndEdit and a normal end would fire
  // it twice.
  focused_ = false;
  if (Input* input = GetWorld().Find<Input>()) input->SetTextEntry(false);
  // When another control has already taken the selection, it is left alone.
  if (UiEventSystem* events = UiEventSystem::Of(GetWorld()); events && events->Selected() == this)
    events->SetSelected(nullptr);
}

void InputField::EndEdit() {
  if (!focused_) return;
  Unfocus();
  onEndEdit.Invoke(text_);
}

void InputField::CancelEdit() {
  if (!focused_) return;
  Unfocus();
  if (Replace(original_, false)) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string_view text) {
  if (Replace(text, true)) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view text) { Replace(text, true); }

bool InputField::Replace(std::string_view text, bool warn) {
  TypedText kept = AppendTyped({}, text, characterLimit);
  if (warn && (kept.dropped > 0 || kept.cut)) {
    Log::Warnf("InputField '{}': text given has {} character(s) that cannot be typed{}; kept \"{}\"",
               GetNode().Name(), kept.dropped, kept.cut ? " and is over the character limit" : "",
               Log::Shortened(kept.text));
  }
  // The comparison uses the filtered text: with "Bob" held, setting "Bob" plus a newline drops the
  // newline and reports no change.
  if (kept.text == text_) return false;
  text_ = std::move(kept.text);
  ShowText();
  return true;
}

void InputField::Update() {
  if (!focused_) return;
  if (!IsInteractable()) {
    EndEdit();
    return;
  }
  const Input* input = GetWorld().Find<Input>();
  if (!input) return;
  // Edits go to a copy, so a letter typed and erased by Backspace within one frame leaves the text
  // equal and fires no event.
  std::string edited = text_;
  if (!input->TextThisFrame().empty())
    edited = AppendTyped(edited, input->TextThisFrame(), characterLimit).text;
  if (input->GetKeyDown(Key::Backspace)) RemoveLastCharacter(edited);
  if (edited != text_) {
    text_ = std::move(edited);
    RestartBlink();
    ShowText();
    onValueChanged.Invoke(text_);
  }
  if (!focused_) return;  // a listener may have ended the edit
  // Checked after typing, so Enter submits this frame's letters too; Escape wins when both are
  // pressed.
  if (input->GetKeyDown(Key::Escape)) {
    CancelEdit();
  } else if (input->GetKeyDown(Key::Return)) {
    EndEdit();
  }
}

void InputField::LateUpdate() {
  ShowText();
  ShowCaret();
}

void InputField::RestartBlink() { blinkStart_ = GetWorld().GetClock().UnscaledTime(); }

bool InputField::CaretVisible() const {
  if (!focused_) return false;
  if (caretBlinkRate <= 0) return true;
  // At 0.85 blinks per second the period is about 1.18 s, and the caret shows for the first 0.59 s
  // of it.
  double period = 1.0 / caretBlinkRate;
  double phase = std::fmod(GetWorld().GetClock().UnscaledTime() - blinkStart_, period);
  return phase < period / 2;
}

void InputField::ShowText() {
  if (UiText* shown = Label()) shown->text = EscapeRichText(text_);
  if (UiText* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

void InputField::ShowCaret() {
  UiText* shown = Label();
  UiImage* caret = caret_.Get();
  bool visible = shown && CaretVisible();
  if (!visible) {
    if (caret) caret->SetEnabled(false);
    return;
  }
  if (!caret) {
    Node& node = shown->GetNode().CreateChild("Caret");
    node.AddBehaviour<RectTransform>();
    caret = &node.AddBehaviour<UiImage>();
    caret->raycastTarget = false;
    caret_ = caret;
  }
  // After the last character (spaces at the end count, though the layout leaves them out of the width).
  UiRect rect = FrameOf(shown->GetNode()).rect;
  UiRect bounds = shown->TextBoundsIn(rect);
  const FontAtlas& font = shown->Font();
  size_t spaces = 0;
  for (auto it = shown->text.rbegin(); it != shown->text.rend() && *it == ' '; ++it) ++spaces;
  const float size = shown->FittingIn(rect.Size()).fontSize;  // a label that shrinks to fit
  float x = bounds.x + bounds.width + static_cast<float>(spaces) * font.Glyph(U' ').advance * size;
  float height = size * font.LineHeight();
  auto* place = caret->GetNode().GetBehaviour<RectTransform>();
  // Bounds are measured around the label's pivot but Place counts from its bottom-left corner,
  // hence the subtraction: with rect.Min().x at -100, text ending at -40 puts the caret at 60.
  place->Place({0, 0}, {0.5f, 0.5f}, Vec2{x, bounds.Center().y} - rect.Min(), {caretWidth, height});
  caret->color = shown->color;
  caret->SetEnabled(true);
}

}  // namespace sf

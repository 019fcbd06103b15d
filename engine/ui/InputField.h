// InputField: a one-line text field the player types into (the player's
// name). A click on it focuses it; while focused, the text typed each frame
// (Input::TextThisFrame) is added, Backspace takes off the last character,
// Enter ends the edit and Escape cancels it, restoring the text it had when
// focused; a press anywhere else ends the edit too. Ending an edit fires
// onEndEdit with the text; a cancel does not. Only printable characters are
// taken, up to characterLimit characters (not bytes; 0 or less: no limit),
// and a multi-byte character is never cut, so the text is always
// well-formed UTF-8. Text set from code goes through the same filter (with a
// warning when something is dropped), so a damaged saved name cannot break
// the field. While focused it tells Input a text is being edited
// (Input::SetTextEntry), so a phone shows its keyboard.
//
// The field shows its text through textComponent, escaped, so the text
// shows exactly as typed and can never change the look of the label; the
// placeholder shows while the text is empty. While focused a caret blinks
// (in real time, so it blinks while the game is paused) after the text: a
// "Caret" node the field adds under the text's node. Deactivating a focused
// field ends focus quietly, keeping the text.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/EventList.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiPointerHandler.h"

namespace sf {

class UiImage;
class UiText;

class InputField : public Behaviour, public UiPointerHandler {
 public:
  static constexpr int kDefaultCharacterLimit = 16;

  bool interactable = true;
  int characterLimit = kDefaultCharacterLimit;
  /// Shows the text; when unset, the first text below this node other than the placeholder.
  Handle<UiText> textComponent;
  Handle<UiText> placeholder;
  float caretBlinkRate = 0.85f;  ///< blinks per second; 0 keeps the caret on
  float caretWidth = 4;          ///< canvas units

  EventList<const std::string&> onValueChanged;
  EventList<const std::string&> onEndEdit;

  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  const std::string& Text() const { return text_; }
  /// Replaces the text (filtered and limited); onValueChanged fires when it changes.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  bool IsFocused() const { return focused_; }
  /// Starts editing (as a click does).
  void Focus();
  /// Finishes editing and fires onEndEdit.
  void EndEdit();
  /// Stops editing and puts back the text from when editing began.
  void CancelEdit();
  bool CaretVisible() const;

  bool IsInteractable() const override;
  void OnPointerClick(const UiPointerEvent& event) override;
  void OnDeselect() override;

 private:
  /// The text that shows the field's text.
  UiText* Label() const;
  /// Sets the text after the filter; returns whether it changed.
  bool Replace(std::string_view text, bool warn);
  void Unfocus();
  void ShowText();
  void ShowCaret();
  /// Starts a blink cycle afresh: the caret shows at once after typing.
  void RestartBlink();

  std::string text_;
  std::string original_;  // the text when editing began, for Escape
  Handle<UiImage> caret_;
  double blinkStart_ = 0;
  bool focused_ = false;
};

}  // namespace sf

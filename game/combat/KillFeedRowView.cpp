/*
 * Copies a KillFeedRow's fields onto the interface elements, once in Start and again in each
 * LateUpdate, and holds no state of its own beyond the element handles.
 */
#include "game/combat/KillFeedRowView.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/combat/KillFeedRow.h"

namespace sf {

KillFeedRow* KillFeedRowView::Row() const { return GetNode().GetBehaviour<KillFeedRow>(); }

void KillFeedRowView::Start() {
  KillFeedRow* row = Row();
  if (!row) {
    Log::Warnf("KillFeedRowView on '{}': there is no KillFeedRow on this node; nothing is shown",
               GetNode().Name());
    return;
  }
  // KillFeedRow::Start composes this text and the copy is made only once, so the row must have
  // started before this view does.
  if (UiText* text = nameText.Get()) text->text = row->text;  // the row's message, names shown literally
  Show();
}

void KillFeedRowView::LateUpdate() { Show(); }

void KillFeedRowView::Show() {
  const KillFeedRow* row = Row();
  // Silent because Start has already logged the missing row; this runs every frame.
  if (!row) return;
  if (RectTransform* rect = rectT.Get()) rect->anchoredPosition = row->anchoredPosition;
  if (RectTransform* content = container.Get()) content->anchoredPosition.y = row->containerY;
  if (UiImage* background = bg.Get()) background->color = row->bgColor;
  if (UiText* text = nameText.Get()) text->color.a = row->textAlpha;
  if (UiImage* stroke = mineStroke.Get()) stroke->color.a = row->strokeAlpha;
}

}  // namespace sf

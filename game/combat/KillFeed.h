// KillFeed: the short-lived messages of the match screen, one per fallen
// spinner ("<killer> killed <victim>", each name in its spinner's colour).
// Rows slide in under each other, stay 2.5 s, fade out, and the rows below
// move up to close the gap. One lives in each game scene. While the end
// screens are up the feed is quiet: its rows slide out as their bands come in
// (a row would show through the see-through band) and later falls post none.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/EventList.h"
#include "engine/core/Handle.h"
#include "engine/core/ProvidedInstance.h"
#include "engine/core/World.h"
#include "game/match/MatchLinks.h"

namespace sf {

class KillFeed final : public Behaviour, public KillFeedView {
 public:
  static KillFeed* Instance() { return instance.Get(); }

  Handle<Node> canvas;  ///< parent of the rows
  int posY = -100;      ///< anchored Y of the next row
  Prefab killFeedPrefab;
  EventList<> OnPosChanged;

  /// Adds a row: killer `by` in `byColor`, victim `to` in `toColor`.
  static void Kill(Color byColor, const std::string& by, Color toColor, const std::string& to, bool mine,
                   bool meDead = false);
  template <class C>
  static void AddOnPosChangeListener(C* owner, void (C::*handler)()) {
    if (auto* f = Instance()) f->OnPosChanged.Add(owner, handler);
  }
  template <class C>
  static void RemoveOnPosChangeListener(C* owner, void (C::*handler)()) {
    if (auto* f = Instance()) f->OnPosChanged.Remove(owner, handler);
  }
  /// A row has left: the next row goes one slot higher and the rows below move up.
  static void RowCleared();

  // KillFeedView, for the end screens
  void SetQuiet(bool quiet) override;
  bool Quiet() const { return quiet_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline ProvidedInstance<KillFeed> instance;
  bool quiet_ = false;
};

}  // namespace sf

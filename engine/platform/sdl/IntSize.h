// A width and height in whole units: drawable pixels or window points. The
// window layer reports its sizes with it; zero means "nothing to draw into"
// (a minimised window can report that).
#pragma once

namespace sf {

struct IntSize {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const IntSize&) const = default;
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace sf

// The kinds of scene transition the SceneLoader plays, with the numbers they
// are known by in scene settings: the animation (a sliding panel, a fade, a
// circle), how many panels a slide uses, which way a slide goes, and where a
// circle comes from or leaves to.
#pragma once

namespace sf {

enum class AnimationType { Slide = 0, Fade = 1, Circle = 2 };

enum class SlideType { Single = 0, Double = 1 };

/// The way a slide uncovers (entry) or covers (exit) the screen.
enum class SlideDirection { LeftToRight = 0, RightToLeft = 1, DownToUp = 2, UpToDown = 3 };

/// Where an entry circle leaves to, or where an exit circle comes from; Static stays in the centre.
enum class CircleSlide { Static = 0, LeftToRight = 1, RightToLeft = 2, DownToUp = 3, UpToDown = 4 };

}  // namespace sf

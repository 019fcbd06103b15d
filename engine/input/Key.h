// The keys the game reacts to by name. Everything else a keyboard can send
// arrives as Key::Other, so a backend never has to drop a key event: the game
// still sees that "some key" went down (typed characters come separately as
// text input). Other is one shared state: with two unnamed keys held,
// releasing either reports Other up. KeyName/ParseKey give the stable names the automation console
// and log lines use.
#pragma once

#include <cstddef>
#include <string_view>

namespace sf {

enum class Key {
  Other,
  Escape,  // the back key on a phone: quits the game
  Return,
  Backspace,
  Tab,
  Space,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Delete,
};

/// Number of Key values, for tables indexed by key.
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Delete) + 1;

/// The key's name as written in scripts and logs ("Escape", "Left", ...).
std::string_view KeyName(Key key);
/// Reads a name written by KeyName (case-sensitive); false for an unknown name.
bool ParseKey(std::string_view name, Key& out);

}  // namespace sf

// UiQuery: how tools find and read UI elements by name (the automation
// console's `click NAME` and `ui NAME`). Names are looked up among the nodes
// under a canvas in every loaded scene; an active one wins over an inactive
// one, then one on a higher canvas, then the first in scene order.
#pragma once

#include <string_view>

#include "engine/ui/UiSnapshot.h"

namespace sf {

class Node;
class World;

/// The UI node with this name, or null.
const Node* FindUi(World& world, std::string_view name);
/// What the element shows and where it is, as of now.
UiSnapshot Describe(const Node& node);

}  // namespace sf

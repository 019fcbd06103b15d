// ArenaSurface: marks the node whose local space is the navigation mesh's
// space on a platform (a child of the shrinking platform, so paths shrink
// with it) and hands out that platform shape's navigation mesh. The mesh is
// fetched (and built, the first time in a launch) only when a bot first asks.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/nav/NavMesh.h"

namespace sf {

class ArenaSurface final : public Behaviour {
 public:
  std::function<std::shared_ptr<const NavMesh>()> resolve;

  /// The navigation mesh; null when it could not be built.
  std::shared_ptr<const NavMesh> Mesh() {
    if (!mesh_ && resolve) mesh_ = resolve();
    return mesh_;
  }

 private:
  std::shared_ptr<const NavMesh> mesh_;
};

}  // namespace sf

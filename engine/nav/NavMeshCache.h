// NavMeshCache: the navigation meshes of the launch, one per shape key. The
// app owns one; the first request for a key builds its mesh and every later
// request hands out the same shared mesh, so reloading the arena or spawning
// more bots never rebuilds. A build that fails is not remembered: the next
// request tries again (and logs again). Thread-compatible: use it from one
// thread (the main thread).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"

namespace sf {

class NavMeshCache {
 public:
  explicit NavMeshCache(const NavBuildSettings& settings = {}) : settings_(settings) {}

  /// The mesh of `source.key`, built from `source` the first time (a cached key ignores the
  /// triangles given). Null when the build fails.
  std::shared_ptr<const NavMesh> Get(const NavMeshSource& source);
  /// The mesh of `key`; `makeSource` is called only when the key has no mesh yet.
  std::shared_ptr<const NavMesh> Get(const std::string& key,
                                     const std::function<NavMeshSource()>& makeSource);

  bool Contains(const std::string& key) const { return meshes_.count(key) != 0; }
  size_t Size() const { return meshes_.size(); }
  /// Builds attempted so far, failed ones included.
  int BuildCount() const { return buildCount_; }
  const NavBuildSettings& Settings() const { return settings_; }
  /// Forgets every mesh; agents keep the meshes they already hold.
  void Clear() { meshes_.clear(); }

 private:
  std::shared_ptr<const NavMesh> BuildAndKeep(const std::string& key, const NavMeshSource& source);

  NavBuildSettings settings_;
  std::unordered_map<std::string, std::shared_ptr<const NavMesh>> meshes_;
  int buildCount_ = 0;
};

}  // namespace sf

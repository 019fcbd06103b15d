// Scene: the root nodes of one loaded scene, with its name and build index.
// The world also keeps a persistent scene for objects that survive loads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sf {

class Node;
class World;

class Scene {
 public:
  Scene(World& world, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }
  World& GetWorld() const { return world_; }

  size_t RootCount() const { return roots_.size(); }
  Node* GetRoot(size_t index) const;
  /// A root with this name, or a path "root/child/..."; nullptr if none.
  Node* Find(std::string_view path) const;
  /// The first node anywhere in the scene with this name (depth first).
  Node* FindDeep(std::string_view name) const;
  /// Every node of the scene, depth first (for tests and tools).
  std::vector<Node*> AllNodes() const;

 private:
  friend class World;
  friend class Node;
  void AdoptRoot(std::unique_ptr<Node> node);
  std::unique_ptr<Node> ReleaseRoot(Node& node);

  World& world_;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace sf

/*
 * Owns the root nodes of a scene and searches the trees below them. Nodes enter and leave as
 * unique_ptr through AdoptRoot and ReleaseRoot, which also keep the node's scene_ pointer in step
 * with its owner.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace sf {

Scene::Scene(World& world, std::string name, int buildIndex)
    : world_(world), name_(std::move(name)), buildIndex_(buildIndex) {}
Scene::~Scene() = default;

Node* Scene::GetRoot(size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }

Node* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  // For "a/b/c" the root name is "a" and that root is asked for "b/c"; without a slash the whole
  // path is the name.
  std::string_view rootName = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->Name() != rootName) continue;
    if (slash == std::string_view::npos) return r.get();
    // Roots may share a name, so a miss below one goes on to the next.
    if (Node* n = r->Find(path.substr(slash + 1))) return n;
  }
  return nullptr;
}

Node* Scene::FindDeep(std::string_view name) const {
  for (auto& r : roots_) {
    if (r->Name() == name) return r.get();
    if (Node* n = r->FindDeep(name)) return n;
  }
  return nullptr;
}

std::vector<Node*> Scene::AllNodes() const {
  std::vector<Node*> out;
  std::vector<Node*> stack;
  // Pushed in reverse so that the first root, and later the first child, is popped first.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    out.push_back(n);
    auto& c = n->Children();
    for (auto it = c.rbegin(); it != c.rend(); ++it) stack.push_back(it->get());
  }
  return out;
}

void Scene::AdoptRoot(std::unique_ptr<Node> node) {
  node->scene_ = this;
  node->parent_ = nullptr;
  roots_.push_back(std::move(node));
}

std::unique_ptr<Node> Scene::ReleaseRoot(Node& node) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &node; });
  // A node that is not a root here is left alone and null is returned.
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<Node> out = std::move(*it);
  roots_.erase(it);
  out->scene_ = nullptr;
  return out;
}

}  // namespace sf

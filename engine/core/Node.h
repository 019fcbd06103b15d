// Node: one object of a scene tree. It has a name, a tag and a physics layer,
// an active flag, a transform (local position, rotation and scale relative to
// its parent, children in order) and the behaviours that give it life. Nodes
// are created through World::CreateNode or a parent's CreateChild, and removed
// with World::Destroy, which takes effect at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace sf {

class World;
class Scene;

class Node final : public Object {
 public:
  Node(World& world, std::string name);
  ~Node() override;

  World& GetWorld() const { return *world_; }
  /// The scene that holds the root of this node (the persistent scene for objects kept across loads).
  Scene* GetScene() const;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Activity
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  /// Activating wakes behaviours that never woke and enables them; deactivating disables them
  /// and stops their routines.
  void SetActive(bool active);

  // Hierarchy
  Node* Parent() const { return parent_; }
  Node& Root();
  size_t ChildCount() const { return children_.size(); }
  Node* GetChild(size_t index) const;
  /// The direct child with this name, or a path of names separated by '/'; nullptr if none.
  Node* Find(std::string_view path) const;
  /// The first node of the subtree below this one (depth first) with this name.
  Node* FindDeep(std::string_view name) const;
  /// Moves this node under `parent` (nullptr: to the root of its scene). With
  /// `worldPositionStays` the world pose is kept, otherwise the local one.
  void SetParent(Node* parent, bool worldPositionStays = true);
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  bool IsChildOf(const Node& ancestor) const;
  /// Appends this node and every node below it, depth first, parents before children.
  void CollectSubtree(std::vector<Node*>& out);
  Node& CreateChild(std::string name);

  // Transform
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) { localRotation_ = q.Normalized(); }
  Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 deg) { localRotation_ = Quat::Euler(deg); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Quat Rotation() const;
  void SetRotation(Quat world);
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
  /// The world scale, ignoring any rotation between the levels.
  Vec3 LossyScale() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }
  Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
  Vec3 Right() const { return Rotation() * Vec3::Right(); }
  Vec3 Up() const { return Rotation() * Vec3::Up(); }
  void LookAt(Vec3 worldTarget, Vec3 up = Vec3::Up());

  // Behaviours
  template <class T, class... A>
  T& AddBehaviour(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetBehaviour() const {
    for (auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get()); t && !b->IsDestroying()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetBehaviours() const {
    std::vector<T*> out;
    for (auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get()); t && !b->IsDestroying()) out.push_back(t);
    return out;
  }
  /// First behaviour of type T on this node or below (depth first).
  template <class T>
  T* GetBehaviourInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetBehaviour<T>()) return t;
    for (auto& c : children_)
      if (T* t = c->GetBehaviourInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetBehavioursInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (T* t : GetBehaviours<T>()) out.push_back(t);
    for (auto& c : children_) c->GetBehavioursInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetBehaviourInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (T* t = n->GetBehaviour<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }

 private:
  friend class World;
  friend class Scene;
  void Attach(std::unique_ptr<Behaviour> behaviour);
  /// Wakes/enables or disables the behaviours below after an activity change.
  void PropagateActivity(bool nowActive);
  std::unique_ptr<Node> DetachFromParent();

  World* world_;
  Scene* scene_ = nullptr;  // set on roots only
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_ = Vec3::One();
};

}  // namespace sf

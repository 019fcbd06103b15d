/*
 * Keeps the scene tree: a parent owns its children, a scene holds the roots, and parent_ is a
 * plain back pointer. World poses are not cached but worked out on request by walking up the
 * parents. SetActive and SetParent both compare the node's effective activity before and after a
 * change, and PropagateActivity then passes the affected behaviours to the World.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace sf {

namespace {
// A zero scale has no inverse; returning 0 flattens that axis instead of spreading infinities
// through the transforms.
float SafeInverse(float v) { return std::fabs(v) > 1e-12f ? 1.0f / v : 0.0f; }

// Tests each node's own flag only, so with `activeOnly` the caller must know that the ancestors
// are active. An inactive node cuts off its whole subtree.
void CollectBehaviours(Node& node, bool activeOnly, std::vector<Behaviour*>& out) {
  if (activeOnly && !node.ActiveSelf()) return;
  for (auto& b : node.Behaviours())
    if (!b->IsDestroying()) out.push_back(b.get());
  for (auto& c : node.Children()) CollectBehaviours(*c, activeOnly, out);
}
}  // namespace

Node::Node(World& world, std::string name) : world_(&world), name_(std::move(name)) {}
Node::~Node() = default;

Scene* Node::GetScene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return n->scene_;
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->activeSelf_) return false;
  return true;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent the flag can change while the effective state does not, and then no
  // behaviour is woken or disabled.
  bool was = ActiveInHierarchy();
  activeSelf_ = active;
  bool now = ActiveInHierarchy();
  if (was != now) PropagateActivity(now);
}

void Node::PropagateActivity(bool nowActive) {
  // Collected first, so the tree's vectors are not being iterated while the World works on the
  // behaviours.
  std::vector<Behaviour*> batch;
  if (nowActive) {
    CollectBehaviours(*this, true, batch);
    if (world_->suspendWake_ == 0) world_->Wake(batch);
  } else {
    // After SetActive(false) this node's own flag is already off, so an active-only walk would
    // stop here and find nothing.
    CollectBehaviours(*this, false, batch);
    for (Behaviour* b : batch) {
      if (b->live_) {
        world_->Disable(*b);
      } else {
        world_->Routines().StopAllOf(b->Id());  // a disabled behaviour's routines stop with its node too
      }
    }
  }
}

Node& Node::Root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return *n;
}

Node* Node::GetChild(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// Takes the first child that matches each name and does not go back to try a later one of the same
// name. "Arm/Hand" is thus looked up only in the first "Arm". An empty path gives nullptr, and a
// trailing '/' is ignored.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& c : current->children_) {
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return current == this ? nullptr : const_cast<Node*>(current);
}

// A match deep inside the first child's branch wins over a direct child that comes later.
Node* Node::FindDeep(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Node* n = c->FindDeep(name)) return n;
  }
  return nullptr;
}

// Hands ownership to the caller, who must store the result or the node is destroyed with it.
std::unique_ptr<Node> Node::DetachFromParent() {
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    // Moved out before the erase, which would otherwise delete this node while its method runs.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
  }
  return scene_ ? scene_->ReleaseRoot(*this) : nullptr;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) return;  // would make a loop
  // Pose, activity and scene must be read before detaching, because they depend on the old chain
  // of parents.
  Vec3 pos = Position();
  Quat rot = Rotation();
  Vec3 scale = LossyScale();
  bool wasActive = ActiveInHierarchy();
  Scene* scene = GetScene();
  std::unique_ptr<Node> self = DetachFromParent();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else if (scene) {
    scene->AdoptRoot(std::move(self));
  }
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    // Divides the parent's scale out per axis: a world scale of 2 under a parent scale of 4 gives
    // a local 0.5.
    Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
    localScale_ = {scale.x * SafeInverse(ps.x), scale.y * SafeInverse(ps.y), scale.z * SafeInverse(ps.z)};
  }
  bool nowActive = ActiveInHierarchy();
  if (wasActive != nowActive) PropagateActivity(nowActive);
}

size_t Node::SiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<size_t>(std::find_if(s.begin(), s.end(), [&](auto& c) { return c.get() == this; }) -
                             s.begin());
}

void Node::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  size_t from = SiblingIndex();
  // The index is the final place in the list: in A, B, C, moving A to 1 gives B, A, C. Larger
  // values mean the last place.
  index = std::min(index, s.size() - 1);
  auto self = std::move(s[from]);
  s.erase(s.begin() + static_cast<std::ptrdiff_t>(from));
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

// A node is not a child of itself, which is why SetParent tests that case separately.
bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n == &ancestor) return true;
  return false;
}

void Node::CollectSubtree(std::vector<Node*>& out) {
  out.push_back(this);
  for (auto& c : children_) c->CollectSubtree(out);
}

Node& Node::CreateChild(std::string name) { return world_->CreateNode(std::move(name), this); }

Vec3 Node::TransformPoint(Vec3 local) const {
  // Scale, rotate, then move, and the parent does the same to the result. With scale 2 and
  // position (5, 0, 0), the point (1, 0, 0) becomes (7, 0, 0).
  Vec3 p = localPosition_ + localRotation_ * sf::Scale(localScale_, local);
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  // Undoes TransformPoint in reverse order, so the outermost parent comes first.
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 r = localRotation_.Inverse() * (p - localPosition_);
  return {r.x * SafeInverse(localScale_.x), r.y * SafeInverse(localScale_.y),
          r.z * SafeInverse(localScale_.z)};
}

Vec3 Node::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
void Node::SetPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}
Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }
void Node::SetRotation(Quat world) {
  // Inverse() only negates x, y and z, which is correct for unit quaternions alone, so the result
  // is normalised again.
  localRotation_ = (parent_ ? parent_->Rotation().Inverse() * world : world).Normalized();
}
Vec3 Node::LossyScale() const {
  return parent_ ? sf::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void Node::LookAt(Vec3 worldTarget, Vec3 up) {
  Vec3 dir = worldTarget - Position();
  // A target at the node's own position gives no direction, so the rotation stays as it is.
  if (dir.SqrLength() < 1e-12f) return;
  SetRotation(Quat::LookRotation(dir, up));
}

// The node owns the behaviour and its back pointer is set before the World hears of it. On an
// active node Wake is called before AddBehaviour returns, so settings needed at that point must go
// through the constructor.
void Node::Attach(std::unique_ptr<Behaviour> behaviour) {
  Behaviour& b = *behaviour;
  b.node_ = this;
  behaviours_.push_back(std::move(behaviour));
  world_->Register(b);
  if (world_->suspendWake_ == 0 && ActiveInHierarchy()) {
    std::vector<Behaviour*> batch{&b};
    world_->Wake(batch);
  }
}

}  // namespace sf

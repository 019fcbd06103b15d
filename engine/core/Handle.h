// Handle<T>: a weak reference to a scene object. It reads null as soon as the
// object has been destroyed, so anything that may outlive its target (a
// timer, a listener, a camera following a spinner) holds one of these rather
// than a raw pointer.
#pragma once

#include <type_traits>

#include "engine/core/Object.h"

namespace sf {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object ? static_cast<const Object*>(object)->Id() : 0) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  /// The object, or nullptr once it was destroyed (or never set).
  T* Get() const {
    Object* o = Object::Find(id_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsNull() const { return Get() == nullptr; }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = 0; }
  bool operator==(const Handle& o) const { return id_ == o.id_; }

 private:
  ObjectId id_ = 0;
};

}  // namespace sf

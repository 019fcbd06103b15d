// Listener lists with add/remove pairs. A notification works on the list as
// it was when it began: listeners added or removed while it runs take part
// from the next notification on, and a listener may notify again (nested).
// Remove takes out the most recent registration of the same method on the
// same object. A listener whose owner is a scene object that has been
// destroyed is skipped and dropped, so the list never calls into a dead object.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace sf {

/// Who registered a listener and with which method: the identity Remove looks for.
struct ListenerKey {
  const void* owner = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method{};
  ObjectId ownerObject = 0;  ///< set when the owner is an sf::Object, to skip dead owners

  template <class C, class M>
  static ListenerKey Of(C* obj, M C::*memberFn) {
    static_assert(sizeof(memberFn) <= sizeof(ListenerKey::method));
    ListenerKey k;
    k.owner = obj;
    std::memcpy(k.method.data(), &memberFn, sizeof(memberFn));
    if constexpr (std::is_base_of_v<Object, C>) k.ownerObject = static_cast<const Object*>(obj)->Id();
    return k;
  }
  /// A key for a lambda: the owner plus a tag that tells its registrations apart.
  template <class C>
  static ListenerKey Tagged(C* obj, uintptr_t tag) {
    ListenerKey k;
    k.owner = obj;
    std::memcpy(k.method.data(), &tag, sizeof(tag));
    if constexpr (std::is_base_of_v<Object, C>) k.ownerObject = static_cast<const Object*>(obj)->Id();
    return k;
  }
  bool operator==(const ListenerKey& o) const { return owner == o.owner && method == o.method; }
};

template <class... Args>
class EventList {
 public:
  using Fn = std::function<void(Args...)>;

  void Add(ListenerKey key, Fn fn) { entries_.push_back(Entry{key, std::move(fn)}); }
  template <class C>
  void Add(C* obj, void (C::*method)(Args...)) {
    Add(ListenerKey::Of(obj, method), [obj, method](Args... a) { (obj->*method)(a...); });
  }

  /// Removes the most recent registration with this key; false when there is none.
  bool Remove(const ListenerKey& key) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->key == key) {
        entries_.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }
  template <class C>
  bool Remove(C* obj, void (C::*method)(Args...)) {
    return Remove(ListenerKey::Of(obj, method));
  }

  /// Calls every listener of the list as it is now, in registration order.
  void Invoke(Args... args) {
    if (entries_.empty()) return;
    std::vector<Entry> snapshot = entries_;
    bool sawDead = false;
    for (Entry& e : snapshot) {
      if (e.key.ownerObject != 0 && Object::Find(e.key.ownerObject) == nullptr) {
        sawDead = true;
        continue;
      }
      e.fn(args...);
    }
    if (sawDead) DropDeadOwners();
  }

  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    ListenerKey key;
    Fn fn;
  };
  void DropDeadOwners() {
    std::erase_if(entries_, [](const Entry& e) {
      return e.key.ownerObject != 0 && Object::Find(e.key.ownerObject) == nullptr;
    });
  }
  std::vector<Entry> entries_;
};

}  // namespace sf

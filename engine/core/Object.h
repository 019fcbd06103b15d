// Base of everything that lives in a scene and can be destroyed: nodes and
// behaviours. Each object gets a slot in a process-wide table with a
// generation counter, so a Handle (slot + generation) can tell reliably
// whether the object it names still exists. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sf {

using ObjectId = uint64_t;  ///< generation << 32 | slot; 0 is null

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }
  /// True once Destroy was requested; the object goes away at the end of the frame.
  bool IsDestroying() const { return destroying_; }

  /// The live object with this id, or nullptr once it was destroyed.
  static Object* Find(ObjectId id);
  /// Number of live objects (for leak checks in tests).
  static size_t LiveCount();

 protected:
  void MarkDestroying() { destroying_ = true; }

 private:
  friend class World;
  ObjectId id_ = 0;
  bool destroying_ = false;
};

}  // namespace sf

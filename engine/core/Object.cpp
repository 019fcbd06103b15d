/*
 * Gives each Object an id that stops resolving once the object is destroyed. The low 32 bits name
 * a table slot and the high 32 bits its generation. The destructor raises the generation before
 * the slot is reused, so Find rejects ids of earlier occupants.
 */
#include "engine/core/Object.h"

#include <vector>

namespace sf {

namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
struct ObjectTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so id 0 stays null
  std::vector<uint32_t> freeSlots;
  size_t live = 0;
};
ObjectTable& Table() {
  // Constructed during the first Object constructor, so it outlives Objects with static storage.
  static ObjectTable table;
  return table;
}
uint32_t SlotOf(ObjectId id) { return static_cast<uint32_t>(id & 0xFFFFFFFFu); }
uint32_t GenerationOf(ObjectId id) { return static_cast<uint32_t>(id >> 32); }
}  // namespace

Object::Object() {
  ObjectTable& t = Table();
  uint32_t slot;
  if (!t.freeSlots.empty()) {
    slot = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    slot = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
  }
  t.slots[slot].object = this;
  id_ = (static_cast<ObjectId>(t.slots[slot].generation) << 32) | slot;
  ++t.live;
}

Object::~Object() {
  ObjectTable& t = Table();
  uint32_t slot = SlotOf(id_);
  t.slots[slot].object = nullptr;
  // If slot 3 first gave generation 1, its next object gets generation 2. Zero is skipped when the
  // counter wraps.
  if (++t.slots[slot].generation == 0) t.slots[slot].generation = 1;
  t.freeSlots.push_back(slot);
  --t.live;
}

Object* Object::Find(ObjectId id) {
  if (id == 0) return nullptr;
  ObjectTable& t = Table();
  uint32_t slot = SlotOf(id);
  if (slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[slot];
  return s.generation == GenerationOf(id) ? s.object : nullptr;
}

size_t Object::LiveCount() { return Table().live; }

}  // namespace sf

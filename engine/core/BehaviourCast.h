// BehaviourCast<T>: dynamic_cast for loops that ask every behaviour of many
// nodes, every frame, whether it is a T (the UI walk, a look-up of each
// spinner's script). Whether a behaviour is a T depends on its class alone, so
// the answer is kept per class: a behaviour that is not a T costs a pointer
// comparison or two instead of a search through its class hierarchy.
#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"

namespace sf {

template <class T>
T* BehaviourCast(Behaviour* behaviour) {
  if (!behaviour) return nullptr;
  struct Answer {
    const std::type_info* type;
    bool isT;
  };
  thread_local std::vector<Answer> answers;  // a handful of classes per T
  const std::type_info* type = &typeid(*behaviour);
  for (const Answer& a : answers) {
    if (a.type != type) continue;
    if (!a.isT) return nullptr;
    if constexpr (requires { static_cast<T*>(behaviour); }) {
      return static_cast<T*>(behaviour);
    } else {
      return dynamic_cast<T*>(behaviour);
    }
  }
  T* t = dynamic_cast<T*>(behaviour);
  answers.push_back({type, t != nullptr});
  return t;
}

}  // namespace sf

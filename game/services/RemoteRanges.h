// RemoteRanges: what a designer may ever give each remote key. A number key
// has the range of its value; a list or object key has the range of every
// number in it (members by "key.member") and how many entries it may hold.
// docs/remote-config.md lists the same table with the reasons. A value
// outside its range is treated as a value in the wrong form: the reader warns
// once, naming the key and the value, and uses the key's built-in default.
#pragma once

#include <cstddef>
#include <string_view>

namespace sf {

struct RemoteRange {
  std::string_view key;  ///< a remote key, or "key.member" for a member of its JSON object
  double min = 0;
  double max = 0;
  size_t minCount = 1;  ///< entries of a list (unused for single numbers)
  size_t maxCount = 1;
  bool Holds(double value) const { return value >= min && value <= max; }
  bool HoldsCount(size_t count) const { return count >= minCount && count <= maxCount; }
};

/// The range of `key` (or "key.member"); nullptr for a key without one.
const RemoteRange* RemoteRangeOf(std::string_view key);
/// True when `value` lies in the range of `key`; a key without a range holds anything finite.
bool InRemoteRange(std::string_view key, double value);

}  // namespace sf

// RemoteValue: one value of the remote configuration, as the service hands it
// out: an integer, a boolean or a text, readable in each of the three forms
// (a text reads as the number it spells, or 0; "true"/"1" read as true).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sf {

class RemoteValue {
 public:
  RemoteValue() = default;
  RemoteValue(int64_t v) : value_(v) {}
  RemoteValue(int v) : value_(static_cast<int64_t>(v)) {}
  RemoteValue(bool v) : value_(v) {}
  RemoteValue(std::string v) : value_(std::move(v)) {}
  RemoteValue(const char* v) : value_(std::string(v)) {}

  enum class Kind { Number, Boolean, Text };
  Kind GetKind() const { return static_cast<Kind>(value_.index()); }

  int64_t LongValue() const;
  bool BooleanValue() const;
  std::string StringValue() const;
  bool operator==(const RemoteValue&) const = default;

 private:
  std::variant<int64_t, bool, std::string> value_{int64_t{0}};
};

/// Key and value pairs in table order.
using RemoteValues = std::vector<std::pair<std::string, RemoteValue>>;

}  // namespace sf

#include "game/services/RemoteJson.h"

#include <charconv>
#include <cmath>

namespace sf {

namespace {
constexpr size_t kMaxJsonText = 64 * 1024;
}

nlohmann::json ParseBoundedJson(std::string_view text) {
  if (text.size() > kMaxJsonText) return nlohmann::json(nlohmann::json::value_t::discarded);
  return nlohmann::json::parse(text, nullptr, false);
}

std::optional<int> ParseIntText(std::string_view text) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<float> ParseFloatText(std::string_view text) {
  float v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

std::optional<std::vector<int>> ParseIntTextList(std::string_view json) {
  nlohmann::json parsed = ParseBoundedJson(json);
  if (!parsed.is_array() || parsed.empty()) return std::nullopt;
  std::vector<int> out;
  out.reserve(parsed.size());
  for (const auto& item : parsed) {
    if (!item.is_string()) return std::nullopt;
    auto v = ParseIntText(item.get_ref<const std::string&>());
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  return out;
}

}  // namespace sf

/*
 * Turns a developer's text into changes to one scene's TransitionSettings.
 * ApplyDeveloperTransition picks the text, from the value UseDeveloperTransition stored or else
 * from the environment, and reads it either as JSON itself or as the path of a file holding it.
 * Both ways meet in ApplyTransitionText, which parses, and ApplyTransitionJson, which looks each
 * key up in kKeys. The row found there carries a function that reads the value and writes one
 * field. Failures travel as empty optionals or false up to the place that logs them, so the field
 * keeps its value.
 */
#include "game/scenes/TransitionSettingsReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace sf {

namespace {

using Settings = TransitionSettings;
using Json = nlohmann::json;

// Both limits are inclusive: 10 seconds passes, 10.5 is refused.
constexpr float kLongestSeconds = 10;
constexpr float kLargestCircle = 100000;
/// A settings file is a few hundred bytes; anything far larger is not one.
constexpr std::streamsize kLargestFile = 64 * 1024;

/// The --transition value of this run, once the command line gave one.
std::optional<std::string>& CommandLineTransition() {
  // A static inside the function is built on first use, so the option can be stored without
  // depending on the order in which globals are initialised.
  static std::optional<std::string> value;
  return value;
}

// Pairs an enumerator with the spelling accepted for it. The number accepted in its place is the
// enumerator's own value, so it needs no field here.
template <class E>
struct Named {
  const char* name;
  E value;
};

// A new enumerator must be added to its table here, or ReadNamed refuses it both by name and by
// number; the matching text for warnings further down lists the same names.
constexpr std::array<Named<AnimationType>, 3> kAnimationTypes{
    {{"Slide", AnimationType::Slide}, {"Fade", AnimationType::Fade}, {"Circle", AnimationType::Circle}}};
constexpr std::array<Named<SlideType>, 2> kSlideTypes{
    {{"Single", SlideType::Single}, {"Double", SlideType::Double}}};
constexpr std::array<Named<SlideDirection>, 4> kSlideDirections{{{"LeftToRight", SlideDirection::LeftToRight},
                                                                 {"RightToLeft", SlideDirection::RightToLeft},
                                                                 {"DownToUp", SlideDirection::DownToUp},
                                                                 {"UpToDown", SlideDirection::UpToDown}}};
constexpr std::array<Named<CircleSlide>, 5> kCircleSlides{{{"Static", CircleSlide::Static},
                                                           {"LeftToRight", CircleSlide::LeftToRight},
                                                           {"RightToLeft", CircleSlide::RightToLeft},
                                                           {"DownToUp", CircleSlide::DownToUp},
                                                           {"UpToDown", CircleSlide::UpToDown}}};

// The size test comes first so that b[i] stays in range. The casts to unsigned char are needed
// because tolower is undefined for negative char values, which bytes of non-ASCII text can be.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

/// A value of an enumeration given by name (any letter case) or by its number.
template <class E, size_t N>
std::optional<E> ReadNamed(const Json& value, const std::array<Named<E>, N>& names) {
  // A string is compared with names only, so for AnimationType "circle" and the number 2 both give
  // Circle, while the string "2" gives nothing. A number written 2.0 is not an integer to the JSON
  // library and is refused too.
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    for (const auto& n : names)
      if (SameLetters(text, n.name)) return n.value;
  } else if (value.is_number_integer()) {
    auto number = value.get<long long>();
    for (const auto& n : names)
      if (static_cast<long long>(n.value) == number) return n.value;
  }
  return std::nullopt;
}

// Walks the numbers from 0 up to InOutBounce and asks EaseName for each spelling, so no table of
// names is kept here. An ease numbered after InOutBounce would be refused until kEaseCount is
// raised.
std::optional<Ease> ReadEase(const Json& value) {
  constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    for (int i = 0; i < kEaseCount; ++i)
      if (SameLetters(text, EaseName(static_cast<Ease>(i)))) return static_cast<Ease>(i);
  } else if (value.is_number_integer()) {
    auto number = value.get<long long>();
    // The range test must come before the cast, since the number may be anything a long long
    // holds.
    if (number >= 0 && number < kEaseCount) return static_cast<Ease>(number);
  }
  return std::nullopt;
}

// Accepts integers and fractions from 0 to `largest`. The checks are made on the double, before
// narrowing: 1e39 is finite as a double but does not fit a float.
std::optional<float> ReadNumber(const Json& value, float largest) {
  if (!value.is_number()) return std::nullopt;
  double number = value.get<double>();
  if (!std::isfinite(number) || number < 0 || number > largest) return std::nullopt;
  return static_cast<float>(number);
}

std::optional<Color> ReadColor(const Json& value) {
  // get_ref throws when the value is not of the type asked for, so the type is tested first.
  if (!value.is_string()) return std::nullopt;
  return Color::ParseHtml(value.get_ref<const std::string&>());
}

/// One setting: its key, what a valid value looks like (for the warning), and how to apply it.
struct Key {
  // Compared exactly, letter case included, unlike the names given as values.
  const char* name;
  const char* expected;
  // A plain function pointer is enough because the field to write is a template argument of each
  // function, which also lets the whole table be constexpr.
  bool (*apply)(const Json& value, Settings& settings);
};

/// Puts a value that was read into its field; false (the field kept) when none could be read.
template <auto Field, class T>
bool Store(const std::optional<T>& value, Settings& s) {
  // Field is a pointer to a member of TransitionSettings fixed at compile time, so a reader whose
  // type cannot be assigned to that member does not compile.
  if (value) s.*Field = *value;
  return value.has_value();
}
template <auto Field>
bool Seconds(const Json& v, Settings& s) {
  return Store<Field>(ReadNumber(v, kLongestSeconds), s);
}
template <auto Field>
bool Diameter(const Json& v, Settings& s) {
  return Store<Field>(ReadNumber(v, kLargestCircle), s);
}
template <auto Field>
bool Animation(const Json& v, Settings& s) {
  return Store<Field>(ReadNamed(v, kAnimationTypes), s);
}
template <auto Field>
bool Slide(const Json& v, Settings& s) {
  return Store<Field>(ReadNamed(v, kSlideTypes), s);
}
template <auto Field>
bool Direction(const Json& v, Settings& s) {
  return Store<Field>(ReadNamed(v, kSlideDirections), s);
}
template <auto Field>
bool Circle(const Json& v, Settings& s) {
  return Store<Field>(ReadNamed(v, kCircleSlides), s);
}
template <auto Field>
bool Easing(const Json& v, Settings& s) {
  return Store<Field>(ReadEase(v), s);
}
template <auto Field>
bool Colour(const Json& v, Settings& s) {
  auto c = ReadColor(v);
  if (c) s.*Field = *c;
  return c.has_value();
}

// These texts repeat the limits and names that the readers enforce; change them together, or a
// warning will describe values that are refused.
constexpr const char* kSecondsText = "a number of seconds from 0 to 10";
constexpr const char* kDiameterText = "a size from 0 to 100000";
constexpr const char* kAnimationText = "Slide, Fade or Circle";
constexpr const char* kSlideText = "Single or Double";
constexpr const char* kDirectionText = "LeftToRight, RightToLeft, DownToUp or UpToDown";
constexpr const char* kCircleText = "Static, LeftToRight, RightToLeft, DownToUp or UpToDown";
constexpr const char* kEaseText = "an easing name such as Linear or InOutQuad";
constexpr const char* kColorText = "a colour such as \"#1B1640\" or \"black\"";

// The count must equal the number of rows. More rows than the count do not compile, but fewer
// would leave entries with a null name, which the lookup would then compare with a string.
constexpr std::array<Key, 23> kKeys{{
    {"durationEntry", kSecondsText, Seconds<&Settings::durationEntry>},
    {"animationTypeEntry", kAnimationText, Animation<&Settings::animationTypeEntry>},
    {"slideTypeEntry", kSlideText, Slide<&Settings::slideTypeEntry>},
    {"slideDirectionEntry", kDirectionText, Direction<&Settings::slideDirectionEntry>},
    {"circleSlideEntry", kCircleText, Circle<&Settings::circleSlideEntry>},
    {"circleSizeEntry", kDiameterText, Diameter<&Settings::circleSizeEntry>},
    {"circleExitEase", kEaseText, Easing<&Settings::circleExitEase>},
    {"circleExitDuration", kSecondsText, Seconds<&Settings::circleExitDuration>},
    {"backPanelColorEntry", kColorText, Colour<&Settings::backPanelColorEntry>},
    {"frontPanelColorEntry", kColorText, Colour<&Settings::frontPanelColorEntry>},
    {"easeEntry", kEaseText, Easing<&Settings::easeEntry>},
    {"durationExit", kSecondsText, Seconds<&Settings::durationExit>},
    {"animationTypeExit", kAnimationText, Animation<&Settings::animationTypeExit>},
    {"slideTypeExit", kSlideText, Slide<&Settings::slideTypeExit>},
    {"slideDirectionExit", kDirectionText, Direction<&Settings::slideDirectionExit>},
    {"circleSlideExit", kCircleText, Circle<&Settings::circleSlideExit>},
    {"circleSizeExit", kDiameterText, Diameter<&Settings::circleSizeExit>},
    {"circleEntryEase", kEaseText, Easing<&Settings::circleEntryEase>},
    {"circleEntryDuration", kSecondsText, Seconds<&Settings::circleEntryDuration>},
    {"backPanelColorExit", kColorText, Colour<&Settings::backPanelColorExit>},
    {"frontPanelColorExit", kColorText, Colour<&Settings::frontPanelColorExit>},
    {"easeExit", kEaseText, Easing<&Settings::easeExit>},
    {"holdDuration", kSecondsText, Seconds<&Settings::holdDuration>},
}};

// The value is written on one line for the log. By default dump throws on a string that is not
// valid UTF-8; the replace handler substitutes the bad bytes instead.
std::string Shown(const Json& value) {
  return Log::Shortened(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Asks for one byte more than the limit so the caller can tell a full file from an oversized one:
// 65536 bytes come back whole and are accepted, while any longer file comes back as 65537 and is
// refused, without its full length being loaded.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text;
  text.resize(static_cast<size_t>(kLargestFile) + 1);
  file.read(text.data(), kLargestFile + 1);
  // A file shorter than the buffer sets the end and fail flags, which is the normal case here;
  // only the bad flag means the read itself went wrong.
  if (file.bad()) return std::nullopt;
  text.resize(static_cast<size_t>(file.gcount()));
  return text;
}

}  // namespace

int ApplyTransitionJson(const Json& object, TransitionSettings& settings, std::string_view source) {
  // Without this test an array would be walked with its indices as keys, giving one warning per
  // element.
  if (!object.is_object()) {
    Log::Warnf("{}: transition settings must be a JSON object; the scene's transitions stay as they are",
               source);
    return 0;
  }
  int changed = 0;
  // Each key stands alone: a bad one does not undo those applied before it or stop those after it.
  for (const auto& item : object.items()) {
    const std::string& name = item.key();
    const Json& value = item.value();
    auto key = std::find_if(kKeys.begin(), kKeys.end(), [&](const Key& k) { return name == k.name; });
    if (key == kKeys.end()) {
      Log::Warnf("{}: '{}' is not a transition setting; it is ignored", source, Log::Shortened(name));
    } else if (key->apply(value, settings)) {
      // Counts accepted keys, including one that sets the value the field already had.
      ++changed;
    } else {
      // The name needs no shortening here, as it matched a row of the table; the value can be any
      // length.
      Log::Warnf("{}: transition setting '{}' is {}, not {}; the scene's value stays", source, name,
                 Shown(value), key->expected);
    }
  }
  return changed;
}

int ApplyTransitionText(std::string_view text, TransitionSettings& settings, std::string_view source) {
  // The last argument turns exceptions off, so malformed text, including extra characters after
  // the object, yields a discarded value.
  Json object = Json::parse(text.begin(), text.end(), nullptr, false);
  if (object.is_discarded()) {
    Log::Warnf("{}: transition settings are not valid JSON; the scene's transitions stay as they are",
               source);
    return 0;
  }
  return ApplyTransitionJson(object, settings, source);
}

// Only stores the value; settings change when ApplyDeveloperTransition is next called.
void UseDeveloperTransition(std::optional<std::string> value) { CommandLineTransition() = std::move(value); }

int ApplyDeveloperTransition(TransitionSettings& settings) {
  // `text` is only a view, of the stored option or of the environment's own string, so neither may
  // change while this function runs.
  std::string_view origin = kTransitionVariable, text;
  // An option that was given but is empty still wins: the variable is not looked at and nothing is
  // applied.
  if (const std::optional<std::string>& given = CommandLineTransition()) {
    origin = "--transition";
    text = *given;
  } else if (const char* variable = std::getenv(kTransitionVariable)) {
    text = variable;
  }
  if (text.empty()) return 0;
  // Text of nothing but whitespace gives npos, which must not be used as an index; it goes on to
  // be treated as a path.
  size_t first = text.find_first_not_of(" \t\r\n");
  // JSON text opens with '{' (or '[', which is JSON too, just not the object the settings are).
  if (first != std::string_view::npos && (text[first] == '{' || text[first] == '['))
    return ApplyTransitionText(text, settings, origin);
  // Opening the file the developer named is the point of the setting.
  std::string path(text);
  std::string source = std::string(origin) + " file " + path;
  // Asked before the file is opened, because opening something like a named pipe can block the
  // game.
  if (std::string why = WhyNotARegularFile(path); !why.empty()) {
    Log::Warnf("{}: will not be read ({}); the scene's transitions stay as they are", source, why);
    return 0;
  }
  std::optional<std::string> file = ReadFile(path);
  if (!file) {
    Log::Warnf("{}: cannot be read; the scene's transitions stay as they are", source);
    return 0;
  }
  if (file->size() > static_cast<size_t>(kLargestFile)) {
    Log::Warnf("{}: larger than {} bytes, so not a settings file; the scene's transitions stay as they are",
               source, kLargestFile);
    return 0;
  }
  return ApplyTransitionText(*file, settings, source);
}

}  // namespace sf

#include "engine/render/text/RichText.h"

#include <algorithm>
#include <type_traits>

#include "engine/render/text/RichTextTag.h"
#include "engine/render/text/Utf8.h"

namespace sf {

namespace {

constexpr std::u32string_view kNoparseClose = U"</noparse>";

char32_t LowerAscii(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

/// True when `text` holds `lowerWord` at `at`, ignoring the case of ASCII letters.
template <class Char>
bool MatchesAt(std::basic_string_view<Char> text, size_t at, std::u32string_view lowerWord) {
  if (text.size() - at < lowerWord.size()) return false;
  for (size_t k = 0; k < lowerWord.size(); ++k)
    if (LowerAscii(static_cast<char32_t>(static_cast<std::make_unsigned_t<Char>>(text[at + k]))) !=
        lowerWord[k])
      return false;
  return true;
}

/// Walks the codepoints once, keeping the colour and size stacks, and writes the runs.
class Reader {
 public:
  Reader(std::vector<RichTextRun>& runs, Color color, float size)
      : runs_(runs), colors_{color}, sizes_{size} {}

  void Read(std::u32string_view text) {
    size_t i = 0;
    while (i < text.size()) {
      const char32_t c = text[i];
      if (noparse_) {
        if (c == '<' && MatchesAt(text, i, kNoparseClose)) {
          noparse_ = false;
          i += kNoparseClose.size();
          continue;
        }
      } else if (c == '<') {
        const size_t end = TagEnd(text, i);
        if (end != std::u32string_view::npos && Apply(RichTextTag::Read(text.substr(i + 1, end - i - 1)))) {
          i = end + 1;
          continue;
        }
      }
      if (c == '\r') {
        // "\r\n" is one break; a lone "\r" is one too.
        if (i + 1 >= text.size() || text[i + 1] != '\n') AddBreak();
      } else if (c == '\n') {
        AddBreak();
      } else {
        AddCharacter(c);
      }
      ++i;
    }
  }

 private:
  /// The '>' closing the tag that opens at `open`, or npos when none is near enough.
  static size_t TagEnd(std::u32string_view text, size_t open) {
    const size_t last = std::min(text.size(), open + 2 + RichTextTag::kMaxInsideLength);
    for (size_t j = open + 1; j < last; ++j) {
      if (text[j] == '>') return j;
      if (text[j] == '<') break;
    }
    return std::u32string_view::npos;
  }

  /// Applies a known tag; false for one that must show literally.
  bool Apply(const RichTextTag& tag) {
    using Kind = RichTextTag::Kind;
    switch (tag.kind) {
      case Kind::Unknown:
        return false;
      case Kind::ColorOpen:
        colors_.push_back(tag.color);
        break;
      case Kind::ColorClose:
        PopKeepingBase(colors_);
        break;
      case Kind::SizeOpen:
        sizes_.push_back(tag.sizeIsFactor ? sizes_.back() * tag.size : tag.size);
        break;
      case Kind::SizeClose:
        PopKeepingBase(sizes_);
        break;
      case Kind::BoldOpen:
        ++boldDepth_;
        break;
      case Kind::BoldClose:
        boldDepth_ -= boldDepth_ > 0 ? 1 : 0;
        break;
      case Kind::Sprite:
        AddSprite(tag.sprite);
        break;
      case Kind::LineBreak:
        AddBreak();
        break;
      case Kind::NoparseOpen:
        noparse_ = true;
        break;
      case Kind::NoparseClose:
        break;  // nothing open: dropped like any stray closing tag
    }
    return true;
  }

  template <class T>
  static void PopKeepingBase(std::vector<T>& stack) {
    if (stack.size() > 1) stack.pop_back();
  }

  RichTextRun Styled(RichTextRun::Kind kind) const {
    RichTextRun run;
    run.kind = kind;
    run.color = colors_.back();
    run.size = sizes_.back();
    run.bold = boldDepth_ > 0;
    return run;
  }

  void AddCharacter(char32_t c) {
    if (!runs_.empty()) {
      RichTextRun& last = runs_.back();
      if (last.kind == RichTextRun::Kind::Text && last.color == colors_.back() &&
          last.size == sizes_.back() && last.bold == (boldDepth_ > 0)) {
        last.text.push_back(c);
        return;
      }
    }
    runs_.push_back(Styled(RichTextRun::Kind::Text));
    runs_.back().text.push_back(c);
  }

  void AddBreak() { runs_.push_back(Styled(RichTextRun::Kind::LineBreak)); }

  void AddSprite(int sprite) {
    runs_.push_back(Styled(RichTextRun::Kind::Sprite));
    runs_.back().sprite = sprite;
  }

  std::vector<RichTextRun>& runs_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int boldDepth_ = 0;
  bool noparse_ = false;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, Color color, float size) {
  RichText text;
  Reader(text.runs_, color, size).Read(DecodeUtf8(markup));
  return text;
}

std::string RichText::VisibleText() const {
  std::string out;
  for (const RichTextRun& run : runs_) {
    if (run.kind == RichTextRun::Kind::Text) out += EncodeUtf8(run.text);
    if (run.kind == RichTextRun::Kind::LineBreak) out += '\n';
  }
  return out;
}

std::string EscapeRichText(std::string_view text) {
  if (text.find('<') == std::string_view::npos) return std::string(text);  // nothing can start a tag
  // Everything goes inside <noparse>. A "</noparse>" of the text itself is
  // broken up: its '<' is written just before a real close, so it reads as a
  // literal '<', and the rest ("/noparse>") goes on inside a new <noparse>.
  std::string out = "<noparse>";
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<' && MatchesAt(text, i, kNoparseClose)) {
      out += "<</noparse><noparse>";
      continue;
    }
    out += text[i];
  }
  out += "</noparse>";
  return out;
}

}  // namespace sf

/*
 * Parses the comment-stripped description one <...> element at a time. next_faf_element skips
 * blanks, takes the bytes up to the next '>', and fills the element's four fields through a table
 * of keyword and member-pointer pairs, each looked up with find_faf_attribute. It leaves the
 * cursor on the separator byte, which the caller inspects and steps past. read_faf_number turns a
 * value into a 32-bit number.
 */
#include "tool/rom/faf_reader.h"

#include "tool/rom/rom_messages.h"
#include "tool/text/text_format.h"

namespace dravik {
namespace {

size_t skip_blanks(std::string_view text, size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos;
}

}  // namespace

FafAttribute find_faf_attribute(std::string_view element_text, std::string_view keyword) {
  FafAttribute result;
  size_t at = element_text.find(keyword);
  // An empty keyword would match at offset 0, so it is reported Absent.
  if (keyword.empty() || at == std::string_view::npos) return result;
  size_t pos = skip_blanks(element_text, at + keyword.size());
  if (pos >= element_text.size() || element_text[pos] != '=') return result;
  pos = skip_blanks(element_text, pos + 1);
  if (pos >= element_text.size() || element_text[pos] != '"') return result;
  size_t close = element_text.find('"', pos + 1);
  if (close == std::string_view::npos) {
    result.state = FafAttribute::State::Unclosed;
    // The offset is relative to the element text; next_faf_element adds pos + 1 to report it as an
    // offset in the whole description.
    result.quote_offset = pos;
    return result;
  }
  result.state = FafAttribute::State::Present;
  result.value = element_text.substr(pos + 1, close - pos - 1);
  return result;
}

uint32_t read_faf_number(std::optional<std::string_view> value) {
  if (!value) return 0;
  std::string_view v = *value;
  size_t pos = skip_blanks(v, 0);
  uint32_t n = 0;
  if (pos >= v.size()) return 0;
  // A first digit other than '0' means decimal. Digits run up to a blank, and any other byte gives
  // 0; for example, "12 " reads 12 but "12a" reads 0. Overflow wraps modulo 2^32.
  if (v[pos] != '0') {
    for (; pos < v.size() && v[pos] != ' '; ++pos) {
      char c = v[pos];
      if (c < '0' || c > '9') return 0;
      n = n * 10u + static_cast<uint32_t>(c - '0');
    }
    return n;
  }
  ++pos;
  // A leading '0' must be followed by 'x' or 'X', so "012" and a lone "0" both read 0, while
  // "0x1F" reads 31.
  if (pos >= v.size() || (v[pos] != 'x' && v[pos] != 'X')) return 0;
  for (++pos; pos < v.size() && v[pos] != ' '; ++pos) {
    char c = v[pos];
    uint32_t digit;
    if (c >= '0' && c <= '9') digit = static_cast<uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f') digit = static_cast<uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') digit = static_cast<uint32_t>(c - 'A' + 10);
    else return 0;
    n = n * 16u + digit;
  }
  return n;
}

FafRead next_faf_element(FafCursor& cursor) {
  FafRead read;
  std::string_view text = cursor.text;
  size_t pos = skip_blanks(text, cursor.pos);
  cursor.pos = pos;
  // At End, the cursor is left at the end of the text.
  if (pos >= text.size()) return read;  // End

  // The step is set to Fault in advance so that every early return below carries it; only the full
  // path sets Element.
  read.step = FafStep::Fault;
  if (text[pos] != '<') {
    read.fault = format_text(msg::kStrayByteFormat, pos,
                             static_cast<unsigned>(static_cast<unsigned char>(text[pos])));
    return read;
  }
  size_t close = text.find('>', pos + 1);
  if (close == std::string_view::npos) {
    read.fault = format_text(msg::kUnclosedElementFormat, pos);
    return read;
  }
  std::string_view element_text = text.substr(pos + 1, close - pos - 1);

  struct Slot {
    const char* keyword;
    // A pointer to a member lets the single loop below fill whichever field matches the keyword.
    std::optional<std::string> FafElement::*field;
  };
  static constexpr Slot kSlots[] = {{"name", &FafElement::name},
                                    {"macro", &FafElement::macro},
                                    {"size", &FafElement::size},
                                    {"address", &FafElement::address}};
  for (const Slot& slot : kSlots) {
    FafAttribute attr = find_faf_attribute(element_text, slot.keyword);
    if (attr.state == FafAttribute::State::Unclosed) {
      read.fault = format_text(msg::kUnclosedValueFormat, pos + 1 + attr.quote_offset, slot.keyword);
      return read;
    }
    // The value is copied out of the view, so the element outlives the cursor's text.
    if (attr.state == FafAttribute::State::Present) read.element.*slot.field = std::string(attr.value);
  }

  cursor.pos = skip_blanks(text, close + 1);
  // A separator of 0 means the element ended the text, so the caller stops.
  read.separator = cursor.pos < text.size() ? text[cursor.pos] : 0;
  read.step = FafStep::Element;
  return read;
}

}  // namespace dravik

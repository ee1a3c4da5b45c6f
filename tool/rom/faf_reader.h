// Reading a ROM description (.faf) after its comment pass: elements one at a
// time, their attributes by keyword, and the numbers written in values.
// Everything works on the bytes of the GBK text; nothing beyond its end is read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dravik {

// The four values an element may carry; each absent or a byte string (maybe empty).
struct FafElement {
  std::optional<std::string> name;
  std::optional<std::string> macro;
  std::optional<std::string> size;
  std::optional<std::string> address;
};

struct FafAttribute {
  enum class State { Absent, Present, Unclosed };
  State state = State::Absent;
  std::string_view value;    // Present: the bytes between the double quotes
  size_t quote_offset = 0;   // Unclosed: offset of the opening quote in the element text
};

// The first occurrence of the keyword anywhere in the element text decides: it must be
// followed by blanks, '=', blanks and a double quote, else the attribute is absent.
// A value whose closing quote is missing is reported as Unclosed.
FafAttribute find_faf_attribute(std::string_view element_text, std::string_view keyword);

// Decimal, or hexadecimal after "0x" / "0X", modulo 2^32; anything malformed reads 0.
uint32_t read_faf_number(std::optional<std::string_view> value);
inline uint32_t read_faf_number(const std::optional<std::string>& value) {
  return value ? read_faf_number(std::string_view(*value)) : 0;
}

// A position in a description text that has been through strip_faf_comments.
struct FafCursor {
  std::string_view text;
  size_t pos = 0;
};

enum class FafStep { Element, End, Fault };

struct FafRead {
  FafStep step = FafStep::End;
  FafElement element;
  char separator = 0;   // the first non-blank byte after the element's '>'; 0 at the end
  std::string fault;    // Fault: the message for the user
};

// Skips blanks and reads one element. End: only blanks remained. Element: the cursor is
// left on the separator (or at the end of the text). Fault: a byte other than '<', a
// '<' without '>', or a value without its closing quote; the message names the offset.
FafRead next_faf_element(FafCursor& cursor);

}  // namespace dravik

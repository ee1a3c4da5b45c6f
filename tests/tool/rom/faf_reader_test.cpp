/*
 * Tests the reader of ROM description text. find_faf_attribute looks up a keyword's double-quoted
 * value, and read_faf_number turns such a value into a 32-bit number. next_faf_element steps a
 * FafCursor through text already passed through strip_faf_comments, reporting an element, the end
 * or a fault with a message. read_sequence drives the reader with the separator rules the tool
 * uses, and the table tests compare the names and the final step it collects. The last tests check
 * that the reader never reads past its view and always moves forward.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tool/text/faf_comments.h"
#include "tool/rom/faf_reader.h"

namespace dravik {
namespace {

// --- attributes -------------------------------------------------------------

struct AttributeCase {
  const char* label;
  const char* element_text;
  const char* keyword;
  std::optional<std::string> expected;  // nullopt: absent
};

void PrintTo(const AttributeCase& c, std::ostream* os) { *os << c.label; }

class FindAttribute : public ::testing::TestWithParam<AttributeCase> {};

// The keyword is matched as plain text at its first occurrence only. In "rename" it finds "name".
// When the first "size" sits inside a value and no '=' follows it, the attribute is absent even
// though a real size comes later. Blanks may surround '=', only double quotes delimit, and case
// matters.
TEST_P(FindAttribute, FollowsTheFirstOccurrenceOfTheKeyword) {
  const AttributeCase& c = GetParam();
  FafAttribute attr = find_faf_attribute(c.element_text, c.keyword);
  // Cases with an expected value must read as Present with exactly that value; all others must be
  // Absent, not Unclosed.
  if (c.expected) {
    ASSERT_EQ(attr.state, FafAttribute::State::Present);
    EXPECT_EQ(attr.value, *c.expected);
  } else {
    EXPECT_EQ(attr.state, FafAttribute::State::Absent);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FindAttribute,
    ::testing::Values(
        AttributeCase{"plain", "file name=\"a.bin\"", "name", "a.bin"},
        AttributeCase{"blanks_around_equals", "file name = \"a.bin\"  size= \"0x10\"", "name", "a.bin"},
        AttributeCase{"blanks_around_equals_size", "file name = \"a.bin\"  size= \"0x10\"", "size", "0x10"},
        AttributeCase{"single_quotes_do_not_delimit", "file name='a.bin'", "name", std::nullopt},
        AttributeCase{"keywords_are_case_sensitive", "file NAME=\"a.bin\"", "name", std::nullopt},
        AttributeCase{"keyword_inside_a_value_first", "file name=\"filesize.dat\" size=\"0x100\"", "size",
                      std::nullopt},
        AttributeCase{"keyword_before_the_value", "file size=\"0x100\" name=\"filesize.dat\"", "size", "0x100"},
        AttributeCase{"first_occurrence_wins", "file macro=\"M\" name=\"x.bin\" name=\"y.bin\"", "name", "x.bin"},
        AttributeCase{"part_of_a_longer_word", "file rename=\"r\" name=\"n\"", "name", "r"},
        AttributeCase{"value_with_blanks_and_gbk", "file name=\"my \xD6\xD0 file\"", "name", "my \xD6\xD0 file"},
        AttributeCase{"empty_value", "file macro=\"\"", "macro", ""},
        AttributeCase{"missing", "file name=\"a\"", "macro", std::nullopt},
        AttributeCase{"no_equals", "file name \"a\"", "name", std::nullopt},
        AttributeCase{"keyword_at_end", "file name", "name", std::nullopt},
        AttributeCase{"equals_at_end", "file name =", "name", std::nullopt}),
    [](const ::testing::TestParamInfo<AttributeCase>& info) { return std::string(info.param.label); });

TEST(FindAttributeFaults, ValueWithoutClosingQuoteIsUnclosed) {
  FafAttribute attr = find_faf_attribute("file name=\"a.bin", "name");
  EXPECT_EQ(attr.state, FafAttribute::State::Unclosed);
  // The offset is that of the opening quote: it follows the ten characters of file name=, so it
  // sits at 10.
  EXPECT_EQ(attr.quote_offset, 10u);
}

// --- numbers ----------------------------------------------------------------

struct NumberCase {
  const char* value;
  uint32_t expected;
};

// Quoted, so empty and blank-only values stay visible in failure output.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }

class ReadNumber : public ::testing::TestWithParam<NumberCase> {};

// Per the table: blanks around the number are dropped, and 0x or 0X starts hex. A leading 0
// followed by digits, any sign, and junk right after the digits all give 0, while text after a
// blank is ignored ("12 34" is 12). Values wrap modulo 2^32, so 4294967297 gives 1 and 0x100000010
// gives 0x10.
TEST_P(ReadNumber, ReadsDecimalAndHexadecimalModulo2To32) {
  EXPECT_EQ(read_faf_number(std::string_view(GetParam().value)), GetParam().expected)
      << "value \"" << GetParam().value << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ReadNumber,
    ::testing::Values(NumberCase{" 0x10 ", 16}, NumberCase{"0X1f", 31}, NumberCase{"65536", 65536},
                      NumberCase{"010", 0}, NumberCase{"0", 0}, NumberCase{"0x", 0},
                      NumberCase{"12abc", 0}, NumberCase{"0x1G", 0}, NumberCase{"-5", 0},
                      NumberCase{"", 0}, NumberCase{"   ", 0}, NumberCase{"4294967297", 1},
                      NumberCase{"4294967295", 4294967295u}, NumberCase{"0x100000010", 0x10},
                      NumberCase{"0xFFFFFFFF", 0xFFFFFFFFu}, NumberCase{"12 34", 12},
                      NumberCase{"0xabcDEF", 0xABCDEF}, NumberCase{"+5", 0}));

TEST(ReadNumberAbsent, AbsentValueIsZero) {
  // An absent value reads as 0; a present one is read like the string form.
  EXPECT_EQ(read_faf_number(std::optional<std::string>()), 0u);
  EXPECT_EQ(read_faf_number(std::optional<std::string>("0x800000")), 0x800000u);
}

// --- elements ---------------------------------------------------------------

struct Sequence {
  // One entry per element read, with the byte found right after it kept in separators at the same
  // index.
  std::vector<FafElement> elements;
  std::vector<char> separators;
  // How the last read ended; it stays Element when reading stopped on an unwanted separator rather
  // than on End or Fault.
  FafStep last = FafStep::End;
  std::string fault;
};

// Reads elements the way the builder does: '=' after the first, '+' between the others.
Sequence read_sequence(std::string text) {
  // The text is taken by value because comments are stripped in place before the cursor is built.
  strip_faf_comments(text.data(), text.size());
  FafCursor cursor{text, 0};
  Sequence seq;
  for (;;) {
    FafRead read = next_faf_element(cursor);
    seq.last = read.step;
    // End or Fault ends the sequence without adding an element.
    if (read.step != FafStep::Element) {
      seq.fault = read.fault;
      return seq;
    }
    seq.elements.push_back(read.element);
    seq.separators.push_back(read.separator);
    // Only the first element is followed by '='; later ones need '+'. Any other byte stops reading
    // with last still Element, including the '\0' reported at the end of the text or the '<' of an
    // element not joined by '+'.
    char wanted = seq.elements.size() == 1 ? '=' : '+';
    if (read.separator != wanted) return seq;
    // next_faf_element leaves the cursor on the separator, so the loop steps over it before
    // reading on.
    ++cursor.pos;
  }
}

std::vector<std::string> names_of(const Sequence& seq) {
  std::vector<std::string> names;
  // An element without a name is listed as "<absent>" so the tables can still place it.
  for (const FafElement& e : seq.elements) names.push_back(e.name.value_or("<absent>"));
  return names;
}

TEST(NextElement, ReadsTheFourValuesOfAnElement) {
  Sequence seq = read_sequence(
      "<romfile name=\"myrom\" macro=\"ROM\" size=\"0x800000\" address=\"0x1000000\">=<file name=\"a\">");
  ASSERT_EQ(seq.elements.size(), 2u);
  const FafElement& rom = seq.elements[0];
  EXPECT_EQ(rom.name, "myrom");
  EXPECT_EQ(rom.macro, "ROM");
  EXPECT_EQ(rom.size, "0x800000");
  EXPECT_EQ(rom.address, "0x1000000");
  EXPECT_EQ(seq.elements[1].name, "a");
  EXPECT_FALSE(seq.elements[1].macro.has_value());
  // After the last element the separator is '\0' and the sequence stops there, so last is Element
  // rather than End.
  EXPECT_EQ(seq.separators[1], '\0');
  EXPECT_EQ(seq.last, FafStep::Element);
}

// Block and line comments, CR LF line ends and tabs must yield the same elements and values as the
// one-line text.
TEST(NextElement, CommentsLineEndsAndTabsReadLikeOneLine) {
  const std::string commented =
      "// a description\r\n"
      "/* the ROM */<romfile name=\"r\"\tsize=\"0x20\">\r\n"
      "=\t// data follow\r\n"
      "<file name=\"a.bin\" /* inline */ macro=\"A\">\r\n"
      "+\r\n"
      "<file\tname=\"b.bin\">\r\n";
  const std::string one_line = "<romfile name=\"r\" size=\"0x20\">=<file name=\"a.bin\" macro=\"A\">+<file name=\"b.bin\">";
  Sequence a = read_sequence(commented);
  Sequence b = read_sequence(one_line);
  EXPECT_EQ(names_of(a), (std::vector<std::string>{"r", "a.bin", "b.bin"}));
  EXPECT_EQ(names_of(a), names_of(b));
  EXPECT_EQ(a.elements[0].size, b.elements[0].size);
  EXPECT_EQ(a.elements[1].macro, b.elements[1].macro);
}

struct SequenceCase {
  const char* label;
  std::string text;
  std::vector<std::string> names;  // names of the elements read, in order
  FafStep last;
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.label; }

class ElementSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(ElementSequence, ReadsElementsByPosition) {
  const SequenceCase& c = GetParam();
  Sequence seq = read_sequence(c.text);
  EXPECT_EQ(names_of(seq), c.names);
  EXPECT_EQ(seq.last, c.last) << seq.fault;
}

// Without '+', the third element is not read, and after a trailing '=' or '+' the reader reports
// End. A line comment ended by a bare LF hides the element after it. A '>' inside the quotes of a
// non-keyword attribute still ends the element, but inside a keyword's value it is a fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElementSequence,
    ::testing::Values(
        SequenceCase{"list_ends_without_plus", "<romfile name=\"r\">=<file name=\"a\"><file name=\"b\">",
                     {"r", "a"}, FafStep::Element},
        SequenceCase{"any_keyword", "<rom name=\"r\"> = <data name=\"a\">", {"r", "a"}, FafStep::Element},
        SequenceCase{"ends_after_equals", "<romfile name=\"r\"> = ", {"r"}, FafStep::End},
        SequenceCase{"ends_after_plus", "<romfile name=\"r\">=<file name=\"a\">+  ", {"r", "a"}, FafStep::End},
        SequenceCase{"no_element", "  /* only a comment */  ", {}, FafStep::End},
        SequenceCase{"lf_only_line_comment_hides_the_rest",
                     "<romfile name=\"r\">=<file name=\"a\">+//note\n<file name=\"b\">\n", {"r", "a"},
                     FafStep::End},
        SequenceCase{"gt_in_a_value_ends_the_element", "<romfile name=\"r\">=<file name=\"a\" note=\"x>y\">",
                     {"r", "a"}, FafStep::Element},
        SequenceCase{"gt_in_a_keyword_value_is_a_fault", "<romfile name=\"r\">=<file macro=\"x>y\" name=\"a\">",
                     {"r"}, FafStep::Fault},
        SequenceCase{"element_without_name", "<romfile name=\"r\">=<file macro=\"m\">+<file name=\"b\">",
                     {"r", "<absent>", "b"}, FafStep::Element},
        SequenceCase{"stray_text_after_equals", "<romfile name=\"r\">= junk <file name=\"a\">", {"r"},
                     FafStep::Fault},
        SequenceCase{"unclosed_element", "<romfile name=\"r\">=<file name=\"a\"", {"r"}, FafStep::Fault},
        SequenceCase{"unclosed_value", "<romfile name=\"r\">=<file name=\"a>", {"r"}, FafStep::Fault},
        SequenceCase{"stray_byte_first", "romfile name=\"r\">", {}, FafStep::Fault}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.label); });

TEST(NextElementFaults, MessagesNameTheOffset) {
  // Offsets count in the stripped text: the stray x is byte 20 and shown as 0x78, the '<' with no
  // '>' is at 15, and the name value's opening quote is at 30.
  EXPECT_EQ(read_sequence("<romfile name=\"r\">= x<file name=\"a\">").fault,
            "ROM描述文件在偏移20处应为\"<\"，却是字节0x78，运行停止！");
  EXPECT_EQ(read_sequence("<r name=\"r\">=  <file name=\"a\"").fault,
            "ROM描述文件在偏移15处的\"<\"之后没有\">\"，运行停止！");
  EXPECT_EQ(read_sequence("<r name=\"r\">=<f size=\"1\" name=\"a>").fault,
            "ROM描述文件在偏移30处的name值缺少结束的双引号，运行停止！");
}

TEST(NextElementBounds, ReadsNothingBeyondTheText) {
  // The text is a window into a larger buffer whose next byte would close the element.
  const std::string buffer = "<romfile name=\"r\">=<file name=\"a\">";
  // The view ends one byte before the '>' that closes the second element in the buffer, so that
  // element must be a fault; reading past the view would find the '>' and succeed.
  FafCursor cursor{std::string_view(buffer).substr(0, buffer.size() - 1), 0};
  FafRead rom = next_faf_element(cursor);
  ASSERT_EQ(rom.step, FafStep::Element);
  ++cursor.pos;
  EXPECT_EQ(next_faf_element(cursor).step, FafStep::Fault);
}

TEST(NextElementBounds, ArbitraryTextsEndWithinTheText) {
  // Texts built from the language's own bytes, so that every path of the reader is hit.
  const std::string alphabet = "<>=+\" /*\r\n\tnamemacrosizeaddress0x1Z\xA1\xD4";
  // The seed is fixed, so every run builds the same 3000 texts and a failure repeats.
  uint32_t state = 12345;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return state >> 16;
  };
  for (int round = 0; round < 3000; ++round) {
    // Lengths run from 0 to 63, so the empty text is among them.
    std::string text(next() % 64, ' ');
    for (char& c : text) c = alphabet[next() % alphabet.size()];
    strip_faf_comments(text.data(), text.size());
    FafCursor cursor{text, 0};
    for (int steps = 0;; ++steps) {
      // Each Element step moves the cursor, and stepping over the separator adds one more byte, so
      // a text under 64 bytes cannot need 64 steps; reaching that count means the reader stopped
      // moving.
      ASSERT_LT(steps, 64) << "the reader does not advance";
      const size_t before = cursor.pos;
      FafRead read = next_faf_element(cursor);
      ASSERT_LE(cursor.pos, text.size());
      // End, Fault or a cursor at the end stops the walk, so the step over the separator never
      // moves past the text.
      if (read.step != FafStep::Element || cursor.pos >= text.size()) break;
      // Reading an element must move the cursor forward.
      ASSERT_GT(cursor.pos, before);
      ++cursor.pos;  // step over the separator, whatever it is
    }
  }
}

}  // namespace
}  // namespace dravik

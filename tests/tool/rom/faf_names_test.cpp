/*
 * Checks the ROM tool's naming rules with table-driven gtest suites. It covers how an element's
 * macro or name becomes a 25-column macro for the index header, and how a file name becomes a
 * folder macro. It also covers how description names become last components, UTF-8 paths, display
 * names and header file names. Each parameter struct has a PrintTo, so a failure prints its label
 * or file name. The instantiation lambdas turn the labels into test names, so labels must stay
 * unique and usable as identifiers.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tool/rom/faf_names.h"
#include "tool/rom/rom_index_header.h"

namespace dravik {
namespace {

// The expected macro column is the text followed by blanks up to 25 characters, so "HZ16" gets 21
// blanks.
std::string padded(const std::string& text) { return text + std::string(25 - text.size(), ' '); }

FafElement element(std::optional<std::string> name, std::optional<std::string> macro) {
  FafElement e;
  e.name = std::move(name);
  e.macro = std::move(macro);
  return e;
}

struct IndexMacroCase {
  const char* label;
  FafElement element;
  std::string expected;
};

void PrintTo(const IndexMacroCase& c, std::ostream* os) { *os << c.label; }

class IndexMacroName : public ::testing::TestWithParam<IndexMacroCase> {};

// The table sets out the rules. A macro, even an empty one, wins over the name, and a name is cut
// to its last component after '/' or '\'. The text stops at its first dot and is upper-cased, and
// names of 25 or more characters are kept whole. A byte from 0x80 up keeps the byte after it
// unchanged, so that byte is neither upper-cased nor taken as a separator.
TEST_P(IndexMacroName, UpperCasesUpToTheFirstDotAndPadsTo25) {
  EXPECT_EQ(format_index_macro_name(GetParam().element), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IndexMacroName,
    ::testing::Values(
        IndexMacroCase{"name_with_backslash_folder", element("fonts\\hz16.dat", std::nullopt), padded("HZ16")},
        IndexMacroCase{"name_with_slash_folder", element("a/b/c.bin", std::nullopt), padded("C")},
        IndexMacroCase{"plain_name", element("abc.data", std::nullopt), padded("ABC")},
        IndexMacroCase{"macro_with_dot", element("x.bin", "font.dat"), padded("FONT")},
        IndexMacroCase{"mixed_case_macro", element("x.bin", "myData"), padded("MYDATA")},
        IndexMacroCase{"empty_macro_wins_over_name", element("x.bin", ""), padded("")},
        IndexMacroCase{"macro_keeps_blanks_and_underscores", element("x", "rom ascii_1"), padded("ROM ASCII_1")},
        IndexMacroCase{"long_macro_stays_whole", element("x", "a_very_long_macro_name_of_30ch"),
                       "A_VERY_LONG_MACRO_NAME_OF_30CH"},
        IndexMacroCase{"exactly_25", element("x", "abcdefghijklmnopqrstuvwxy"), "ABCDEFGHIJKLMNOPQRSTUVWXY"},
        IndexMacroCase{"chinese_bytes_unchanged", element("x", "\xD6\xD0wen.c"), padded("\xD6\xD0WEN")},
        IndexMacroCase{"trail_byte_that_looks_like_a_letter", element("x", "\x81\x61z"), padded("\x81\x61Z")},
        IndexMacroCase{"trail_byte_that_looks_like_a_backslash", element("dir\\\x95\x5Cx.bin", std::nullopt),
                       padded("\x95\x5CX")},
        IndexMacroCase{"percent_is_copied", element("x", "a%d"), padded("A%D")}),
    [](const ::testing::TestParamInfo<IndexMacroCase>& info) { return std::string(info.param.label); });

struct FolderMacroCase {
  const char* file_name;
  const char* expected;
};

void PrintTo(const FolderMacroCase& c, std::ostream* os) { *os << c.file_name; }

class FolderMacroName : public ::testing::TestWithParam<FolderMacroCase> {};

// Per the table, the name stops at its first dot, blanks become underscores, bytes outside ASCII
// are dropped and letters are upper-cased; ".hidden" and a name of only Chinese characters give an
// empty macro.
TEST_P(FolderMacroName, UpperCasesBlanksToUnderscoresDropsChinese) {
  EXPECT_EQ(make_folder_macro_name(GetParam().file_name), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FolderMacroName,
    ::testing::Values(FolderMacroCase{"my font.bin", "MY_FONT"}, FolderMacroCase{"readme.txt", "README"},
                      FolderMacroCase{"a.bin", "A"}, FolderMacroCase{"a.txt", "A"},
                      FolderMacroCase{"中文.bin", ""}, FolderMacroCase{"字a b.dat", "A_B"},
                      FolderMacroCase{"Ab-1_x.tar.gz", "AB-1_X"}, FolderMacroCase{"noext", "NOEXT"},
                      FolderMacroCase{".hidden", ""}, FolderMacroCase{"100%.bin", "100%"}));

TEST(FafNames, LastComponentHonoursBothSeparators) {
  EXPECT_EQ(faf_last_component("fonts\\hz16.dat"), "hz16.dat");
  EXPECT_EQ(faf_last_component("a/b\\c"), "c");
  EXPECT_EQ(faf_last_component("plain"), "plain");
  // A trailing separator leaves an empty last component.
  EXPECT_EQ(faf_last_component("dir/"), "");
}

// Backslashes become slashes and the name is joined to the description's folder; an absolute name
// is kept, an empty folder leaves the name alone, and a byte that cannot be converted gives no
// path at all.
TEST(FafNames, DataPathsAreUtf8WithSlashesBesideTheDescription) {
  EXPECT_EQ(faf_name_to_path("fonts\\hz16.dat", "/d"), "/d/fonts/hz16.dat");
  EXPECT_EQ(faf_name_to_path("/abs/x.bin", "/d"), "/abs/x.bin");
  EXPECT_EQ(faf_name_to_path("\xD6\xD0 1.bin", "/d"), "/d/中 1.bin");
  EXPECT_EQ(faf_name_to_path("x.bin", ""), "x.bin");
  EXPECT_FALSE(faf_name_to_path("\xFF.bin", "/d").has_value());
}

TEST(FafNames, DisplayNamesAreUtf8) {
  EXPECT_EQ(faf_display_name("\xD6\xD0.bin"), "中.bin");
  // A byte that cannot be converted is shown as '?' rather than refusing the name.
  EXPECT_EQ(faf_display_name("\xFF" "a"), "?a");
}

TEST(IndexHeaderName, ReplacesFromTheFirstDot) {
  EXPECT_EQ(index_header_file_name("myrom"), "myrom.h");
  EXPECT_EQ(index_header_file_name("rom.bin"), "rom.h");
  EXPECT_EQ(index_header_file_name("rom.v2.bin"), "rom.h");
  // Dots in folders do not count: only the last component is cut at its first dot before ".h" is
  // added.
  EXPECT_EQ(index_header_file_name("v1.2/rom.bin"), "rom.h");
  EXPECT_EQ(index_header_file_name("rom.h"), "rom.h");
}

}  // namespace
}  // namespace dravik

/*
 * Checks the pass that blanks FAF comments in place. Block comments, line comments ending at a CR
 * LF pair, and every tab, CR and LF byte become spaces, while the text's length never changes. A
 * table of cases fixes each rule, and a bounds test keeps writes inside the given length. A seeded
 * random set compares FafCommentPass, fed in pieces of every size, with reference_strip run over
 * the whole text.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tool/text/faf_comments.h"

namespace dravik {
namespace {

// Works on a copy, so the case's own input is still there for the size comparison.
std::string stripped(std::string text) {
  strip_faf_comments(text.data(), text.size());
  return text;
}

std::string blanks(size_t n) { return std::string(n, ' '); }

struct CommentCase {
  const char* label;
  std::string input;
  std::string expected;
};

void PrintTo(const CommentCase& c, std::ostream* os) { *os << c.label; }

class CommentPass : public ::testing::TestWithParam<CommentCase> {};

TEST_P(CommentPass, BlanksCommentsAndLineBytesInPlace) {
  const CommentCase& c = GetParam();
  std::string out = stripped(c.input);
  EXPECT_EQ(out.size(), c.input.size());
  EXPECT_EQ(out, c.expected);
}

// Markers inside quotes still count, a block straight after a block is left as text, and non-ASCII
// bytes pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Rules, CommentPass,
    ::testing::Values(
        CommentCase{"block", "a/*x*/b", "a" + blanks(5) + "b"},
        CommentCase{"empty_block", "/**/x", blanks(4) + "x"},
        CommentCase{"slash_star_slash_does_not_close", "/*/x", blanks(4)},
        CommentCase{"unclosed_block_to_end", "ab/* never closed\r\nmore", "ab" + blanks(21)},
        CommentCase{"block_right_after_block_is_not_a_comment", "/*a*//*b*/c",
                    blanks(5) + "/*b*/c"},
        CommentCase{"line_comment_right_after_block_is", "/*a*///c\r\nx", blanks(10) + "x"},
        CommentCase{"line_comment_ends_at_crlf", "a//b\r\nc", "a" + blanks(5) + "c"},
        CommentCase{"lone_lf_does_not_end_line_comment", "a//b\nc\r\nd", "a" + blanks(7) + "d"},
        CommentCase{"lf_only_file_blanks_to_end", "<r>//x\n=\n<f>\n", "<r>" + blanks(10)},
        CommentCase{"lone_cr_does_not_end_line_comment", "//x\ry\r\nz", blanks(7) + "z"},
        CommentCase{"line_bytes_become_blanks", "x\ty\rz\n", "x y z "},
        CommentCase{"markers_inside_quotes", "\"a/*b\"*/c", "\"a" + blanks(6) + "c"},
        CommentCase{"line_marker_inside_quotes", "name=\"a//b\"\r\n>", "name=\"a" + blanks(6) + ">"},
        CommentCase{"tab_right_after_block", "/*a*/\t", blanks(6)},
        CommentCase{"single_slash_stays", "a/b/", "a/b/"},
        CommentCase{"star_slash_alone_stays", "**/", "**/"},
        CommentCase{"line_comment_at_end", "ab//", "ab  "},
        CommentCase{"gbk_bytes_untouched", "\xA1\xD4\xA1\xF5/*\xD6\xD0*/x",
                    "\xA1\xD4\xA1\xF5" + blanks(6) + "x"}),
    [](const ::testing::TestParamInfo<CommentCase>& info) { return std::string(info.param.label); });

TEST(CommentPassBounds, NeverTouchesBytesBeyondTheLength) {
  std::string text = "/*abc*/x//yz";
  std::string guarded = text + "\t/*";
  strip_faf_comments(guarded.data(), text.size());
  EXPECT_EQ(guarded.substr(text.size()), "\t/*");
  strip_faf_comments(guarded.data(), 0);  // an empty text is fine
}

// The pass as a plain reading of its rules, written once over the whole text.
void reference_strip(char* text, size_t length) {
  size_t i = 0;
  while (i < length) {
    if (text[i] == '/' && i + 1 < length && text[i + 1] == '*') {
      size_t end = i + 2;
      while (end + 1 < length && !(text[end] == '*' && text[end + 1] == '/')) ++end;
      size_t stop = (end + 1 < length) ? end + 2 : length;
      for (size_t k = i; k < stop; ++k) text[k] = ' ';
      i = stop;
    }
    if (i + 1 < length && text[i] == '/' && text[i + 1] == '/') {
      size_t end = i;
      while (end < length && !(text[end] == '\r' && end + 1 < length && text[end + 1] == '\n')) text[end++] = ' ';
      i = end;
    }
    if (i >= length) break;
    if (text[i] == '\r' || text[i] == '\n' || text[i] == '\t') text[i] = ' ';
    ++i;
  }
}

// Texts dense in comment markers and line bytes, so every state meets every piece edge.
std::vector<std::string> marker_texts() {
  std::vector<std::string> texts;
  // A fixed seed makes the same 400 texts on every run, each 0 to 39 bytes long and drawn from the
  // seven-byte alphabet.
  std::mt19937 random(2002);
  const char alphabet[] = "/*\r\n\ta ";
  for (int n = 0; n < 400; ++n) {
    std::string text(random() % 40, ' ');
    for (char& c : text) c = alphabet[random() % (sizeof alphabet - 1)];
    texts.push_back(text);
  }
  return texts;
}

TEST(CommentPassInPieces, GivesTheWholePassResultWhereverThePiecesEnd) {
  for (const std::string& text : marker_texts()) {
    std::string want = text;
    reference_strip(want.data(), want.size());
    ASSERT_EQ(stripped(text), want) << "whole: " << ::testing::PrintToString(text);
    for (size_t piece = 1; piece <= text.size(); ++piece) {
      std::string got = text;
      FafCommentPass pass(got.data(), got.size());
      // strip_through may go past the requested end, so the next end steps by the piece size
      // rather than from stripped().
      for (size_t end = piece; pass.stripped() < got.size(); end += piece) {
        pass.strip_through(std::min(end, got.size()));
        ASSERT_GE(pass.stripped(), std::min(end, got.size()));
        // What the pass has not reached is still the text's own.
        ASSERT_EQ(got.substr(pass.stripped()), text.substr(pass.stripped()))
            << ::testing::PrintToString(text) << " in pieces of " << piece;
      }
      ASSERT_EQ(got, want) << ::testing::PrintToString(text) << " in pieces of " << piece;
    }
  }
}

}  // namespace
}  // namespace dravik

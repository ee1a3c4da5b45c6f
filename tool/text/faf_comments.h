// The comment pass of the ROM description files, which the C image array reader
// applies too: comments and CR, LF and tab bytes become blanks, in place.
#pragma once
#include <cstddef>

namespace dravik {

// Rewrites text[0 .. length) in place; the length never changes, so positions stay
// valid. The caller ends the text at its first zero byte before calling.
void strip_faf_comments(char* text, size_t length);

// The same pass a piece at a time, for a text too large to rewrite whole before
// it is read (a C file of up to 256 MiB, mapped): after strip_through(end),
// text[0 .. stripped()) is what strip_faf_comments leaves there, stripped() >= end,
// and text[stripped() .. length) is still untouched. The pass reads ahead by at
// most one byte.
class FafCommentPass {
 public:
  FafCommentPass(char* text, size_t length) : text_(text), length_(length) {}
  void strip_through(size_t end);  // end <= length
  size_t stripped() const { return pos_; }

 private:
  enum class State {
    Normal,      // a "/*" here opens a block comment
    AfterBlock,  // right after a block comment: a "/*" here is not tried, a "//" is
    Block,       // inside a block comment, looking for "*/"
    Line,        // inside a line comment, looking for CR LF
  };
  char* text_;
  size_t length_;
  size_t pos_ = 0;
  State state_ = State::Normal;
};

}  // namespace dravik

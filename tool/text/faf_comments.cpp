#include "tool/text/faf_comments.h"

#include <cstring>

namespace dravik {

namespace {

// Blanks text[from ..) up to the next byte c before end; its position, or end.
size_t blank_up_to(char* text, size_t from, size_t end, char c) {
  const void* hit = std::memchr(text + from, c, end - from);
  const size_t to = hit ? static_cast<size_t>(static_cast<const char*>(hit) - text) : end;
  std::memset(text + from, ' ', to - from);
  return to;
}

}  // namespace

void strip_faf_comments(char* text, size_t length) { FafCommentPass(text, length).strip_through(length); }

void FafCommentPass::strip_through(size_t end) {
  char* const t = text_;
  size_t p = pos_;
  while (p < end) {
    switch (state_) {
      case State::Block:
        // Blank up to the next '*'; a "*/" ends the comment, its '/' blanked too.
        p = blank_up_to(t, p, end, '*');
        if (p == end) break;
        if (p + 1 < length_ && t[p + 1] == '/') {
          t[p] = t[p + 1] = ' ';
          p += 2;
          state_ = State::AfterBlock;
        } else {
          t[p++] = ' ';
        }
        break;
      case State::Line:
        // Blank up to (not including) the next CR LF pair; that CR is then a line byte.
        p = blank_up_to(t, p, end, '\r');
        if (p == end) break;
        t[p++] = ' ';
        if (p < length_ && t[p] == '\n') state_ = State::Normal;
        break;
      case State::Normal:
        if (t[p] == '/' && p + 1 < length_ && t[p + 1] == '*') {
          t[p] = t[p + 1] = ' ';
          p += 2;
          state_ = State::Block;
          break;
        }
        [[fallthrough]];
      case State::AfterBlock:
        if (t[p] == '/' && p + 1 < length_ && t[p + 1] == '/') {
          state_ = State::Line;
          break;
        }
        if (t[p] == '\r' || t[p] == '\n' || t[p] == '\t') t[p] = ' ';
        ++p;
        state_ = State::Normal;
        // Plain text up to the next byte that may start a comment or is a line byte.
        while (p < end && t[p] != '/') {
          if (t[p] == '\r' || t[p] == '\n' || t[p] == '\t') t[p] = ' ';
          ++p;
        }
        break;
    }
  }
  pos_ = p;
}

}  // namespace dravik

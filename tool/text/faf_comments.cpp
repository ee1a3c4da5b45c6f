#include "tool/text/faf_comments.h"

#include <cstring>

namespace dravik {

void strip_faf_comments(char* text, size_t length) { FafCommentPass(text, length).strip_through(length); }

void FafCommentPass::strip_through(size_t end) {
  char* const t = text_;
  size_t p = pos_;
  while (p < end) {
    switch (state_) {
      case State::Block: {
        // Blank up to the next '*'; a "*/" ends the comment, its '/' blanked too.
        const void* star = std::memchr(t + p, '*', end - p);
        const size_t q = star ? static_cast<size_t>(static_cast<const char*>(star) - t) : end;
        std::memset(t + p, ' ', q - p);
        p = q;
        if (p == end) break;
        if (p + 1 < length_ && t[p + 1] == '/') {
          t[p] = t[p + 1] = ' ';
          p += 2;
          state_ = State::AfterBlock;
        } else {
          t[p++] = ' ';
        }
        break;
      }
      case State::Line: {
        // Blank up to (not including) the next CR LF pair; that CR is then a line byte.
        const void* cr = std::memchr(t + p, '\r', end - p);
        const size_t q = cr ? static_cast<size_t>(static_cast<const char*>(cr) - t) : end;
        std::memset(t + p, ' ', q - p);
        p = q;
        if (p == end) break;
        t[p++] = ' ';
        if (p < length_ && t[p] == '\n') state_ = State::Normal;
        break;
      }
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

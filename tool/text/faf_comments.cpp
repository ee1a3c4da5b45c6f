#include "tool/text/faf_comments.h"

namespace dravik {

void strip_faf_comments(char* text, size_t length) {
  size_t i = 0;
  while (i < length) {
    // Block comment: blank through the '/' of the next "*/", searched after the opening '*'.
    if (text[i] == '/' && i + 1 < length && text[i + 1] == '*') {
      size_t end = i + 2;
      while (end + 1 < length && !(text[end] == '*' && text[end + 1] == '/')) ++end;
      size_t stop = (end + 1 < length) ? end + 2 : length;
      for (size_t k = i; k < stop; ++k) text[k] = ' ';
      i = stop;
      // A "/*" right here is not tried again; a "//" is, below.
    }
    // Line comment: blank up to (not including) the next CR LF pair.
    if (i + 1 < length && text[i] == '/' && text[i + 1] == '/') {
      size_t end = i;
      while (end < length && !(text[end] == '\r' && end + 1 < length && text[end + 1] == '\n')) {
        text[end] = ' ';
        ++end;
      }
      i = end;
    }
    if (i >= length) break;
    if (text[i] == '\r' || text[i] == '\n' || text[i] == '\t') text[i] = ' ';
    ++i;
  }
}

}  // namespace dravik

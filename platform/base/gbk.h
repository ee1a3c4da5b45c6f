// GBK (code page 936) text at the file boundary: the kit composes UTF-8 and
// converts here, with iconv, when it reads or writes a text file.
#pragma once
#include <optional>
#include <string>

namespace kit {

// UTF-8 to GBK. Characters GBK lacks become '?', so a write never fails on them.
std::string utf8_to_gbk(const std::string& utf8);

// GBK to UTF-8; nullopt when the bytes are not valid GBK.
std::optional<std::string> gbk_to_utf8(const std::string& gbk);

// Replaces every LF by CR LF (text is composed with LF only).
std::string to_crlf(const std::string& text);

}  // namespace kit

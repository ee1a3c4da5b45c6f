// Finding and reading a device program's ROM file. No Qt here: the fuzz
// targets read hostile ROM files through the same code.
#pragma once
#include <cstdint>

namespace tarvo::detail {

// Reads the ROM file `name` into buffer[0..size): the file's first bytes, zeros
// after a shorter file. A relative name is looked for in the current folder,
// its parent, then the program's own folder. Only a regular file is read (a
// FIFO or a device would block or never end). False when none is found or it
// cannot be read; the buffer is then all zeros.
bool ReadRomFile(const char* name, uint8_t* buffer, unsigned size);

}  // namespace tarvo::detail

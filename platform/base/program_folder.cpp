/*
 * Reads the /proc/self/exe link to find the folder of the running executable.
 */
#include "platform/base/program_folder.h"

#include <unistd.h>

#include "platform/base/files.h"

namespace kit {

std::string program_folder() {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  // readlink writes no terminating zero; reading at most sizeof buffer - 1 bytes leaves room to
  // add one.
  buffer[n] = 0;
  return folder_of(buffer);
}

}  // namespace kit

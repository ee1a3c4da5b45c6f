// What became of a save, so that callers can tell the user (the command line does).
#pragma once

namespace dravik {

enum class SaveResult {
  Written,         // the file is complete
  Declined,        // the user kept the existing file
  Failed,          // nothing written (errno tells why); an existing file is untouched
  SideFileFailed,  // the data file is complete, its ".des" header side file is not
};

}  // namespace dravik

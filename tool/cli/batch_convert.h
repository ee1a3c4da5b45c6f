// `dravik convert` over many pictures: one output folder, workers on every core.
#pragma once
#include <string>
#include <vector>

#include "tool/convert/conversion_settings.h"
#include "tool/convert/device_image.h"

namespace dravik::cli {

struct BatchRequest {
  std::vector<std::string> inputs;  // files and folders
  std::string out_dir;
  bool to_c = false;                // C arrays instead of binary image files
  bool recursive = false;           // the subfolders of folder inputs too
  bool force = false;               // replace existing outputs
  unsigned jobs = 0;                // workers; 0 for one per core
  ConversionSettings settings;      // the same for every file
};

// Converts every picture of the request. Each failure is reported with its file
// and reason and the rest go on. On a terminal a progress line is rewritten in
// place; otherwise each written file gets its own line. Returns the exit code:
// 0 when every picture was written, 1 when any was not.
int run_batch(const BatchRequest& request);

// The line that tells what was written, shared with the single-file form.
std::string written_summary(const std::string& out, const DeviceImage& image, const ConversionSettings& settings,
                            bool to_bpp);

}  // namespace dravik::cli

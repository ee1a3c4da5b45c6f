// Which files a batch conversion takes and where each one's output goes.
#pragma once
#include <string>
#include <vector>

namespace dravik::cli {

// One picture to convert and the file it becomes.
struct BatchItem {
  std::string input;
  std::string output;
};

// An input that cannot be converted before any work starts (a folder that
// cannot be listed, two inputs that would write the same output, ...).
struct BatchProblem {
  std::string input;
  std::string reason;
};

struct BatchPlan {
  std::vector<BatchItem> items;
  std::vector<BatchProblem> problems;
};

// True for the extensions the loaders take (.bmp, .jpg, .jpeg, .png, .wbmp,
// .bpp, .c; any case): the files of a folder that count as pictures.
bool has_picture_extension(const std::string& path);

// Every file input is taken whatever its name (the loaders go by content);
// a folder input gives its pictures, and with `recursive` those of its
// subfolders too, keeping their relative folders below out_dir. Each output
// is the input's base name with `extension` (".bpp" or ".c") in place of its
// own. Hidden files and folders (a leading '.') and out_dir itself are passed over.
BatchPlan plan_batch(const std::vector<std::string>& inputs, const std::string& out_dir,
                     const std::string& extension, bool recursive);

}  // namespace dravik::cli

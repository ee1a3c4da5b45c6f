/*
 * Turns the command's inputs into a plan of input/output pairs before any conversion runs.
 * plan_batch takes each file input as it is and walks each folder input through add_folder.
 * add_folder collects the folder's picture files, sorted by name, and recurses into subfolders
 * when asked. Each found path is made relative to the folder it came from, so its subfolders
 * reappear below out_dir. A map from output path to the first input that claimed it turns any
 * later input aiming at the same output into a problem instead of an item.
 */
#include "tool/cli/batch_inputs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>

namespace dravik::cli {
namespace fs = std::filesystem;
namespace {

std::string lower(std::string s) {
  // Goes through unsigned char because std::tolower is undefined for negative char values, which
  // bytes of non-ASCII names can be.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "pics/logo.jpg" -> "pics/logo" + extension; a name without a dot keeps it whole.
std::string with_extension(const fs::path& relative, const std::string& extension) {
  fs::path p = relative;
  const std::string name = p.filename().string();
  // rfind takes the last dot, so "logo.tar.jpg" with ".c" becomes "logo.tar.c". A name whose only
  // dot leads (dot == 0) is kept whole, so ".x" becomes ".x.c" and not just ".c".
  const size_t dot = name.rfind('.');
  p.replace_filename((dot == std::string::npos || dot == 0 ? name : name.substr(0, dot)) + extension);
  return p.string();
}

bool hidden(const fs::path& p) {
  const std::string name = p.filename().string();
  return !name.empty() && name[0] == '.';
}

bool same_place(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // The error_code overload returns false instead of throwing when either path does not exist, for
  // example an out_dir that has not been made yet.
  return fs::equivalent(a, b, ec);
}

// The pictures of one folder (and below it when recursive), sorted, relative to it.
void add_folder(const fs::path& folder, const fs::path& out_dir, bool recursive, std::vector<fs::path>& found,
                std::vector<BatchProblem>& problems) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  if (ec) {
    problems.push_back({folder.string(), "cannot list the folder: " + ec.message()});
    return;
  }
  std::vector<fs::directory_entry> entries;
  // Uses increment(ec) rather than ++ so that a failure partway through is reported and the
  // entries read so far are still used.
  for (; it != end; it.increment(ec)) {
    if (ec) {
      problems.push_back({folder.string(), "cannot list the folder: " + ec.message()});
      break;
    }
    entries.push_back(*it);
  }
  // Sorting by file name makes the order independent of the file system's listing order, so the
  // same input wins an output clash on every run.
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  for (const auto& e : entries) {
    if (hidden(e.path())) continue;
    std::error_code kind;
    // directory_entry::is_directory follows links, so the is_symlink check is what keeps linked
    // folders out. Skipping out_dir stops a run from taking in outputs when out_dir lies inside an
    // input folder.
    if (e.is_directory(kind)) {
      // A link to a folder is not followed: it could lead back up the tree.
      if (recursive && !e.is_symlink(kind) && !same_place(e.path(), out_dir))
        add_folder(e.path(), out_dir, recursive, found, problems);
    } else if (e.is_regular_file(kind) && has_picture_extension(e.path().string())) {
      // Full paths are stored here; plan_batch makes them relative to the input folder.
      found.push_back(e.path());
    }
  }
}

}  // namespace

bool has_picture_extension(const std::string& path) {
  const std::string ext = lower(fs::path(path).extension().string());
  static constexpr const char* kTaken[] = {".bmp", ".jpg", ".jpeg", ".png", ".wbmp", ".bpp", ".c"};
  return std::any_of(std::begin(kTaken), std::end(kTaken), [&](const char* t) { return ext == t; });
}

BatchPlan plan_batch(const std::vector<std::string>& inputs, const std::string& out_dir,
                     const std::string& extension, bool recursive) {
  BatchPlan plan;
  std::map<std::string, std::string> taken;  // output -> the input that has it
  auto add = [&](const std::string& input, const fs::path& relative_out) {
    // Normalising makes "out/./a.bpp" and "out//a.bpp" the same map key. The clash test compares
    // path text, not files on disk.
    const std::string output = (fs::path(out_dir) / with_extension(relative_out, extension)).lexically_normal().string();
    // emplace leaves an existing entry alone, so at->second names the input that got the output
    // first.
    auto [at, fresh] = taken.emplace(output, input);
    if (!fresh)
      plan.problems.push_back({input, "would write " + output + " like " + at->second + "; not converted"});
    else
      plan.items.push_back({input, output});
  };
  for (const std::string& input : inputs) {
    std::error_code ec;
    const fs::path in(input);
    // With the error_code form, a missing or unreadable path gives false here and is passed on as
    // a file input.
    if (fs::is_directory(in, ec)) {
      std::vector<fs::path> found;
      add_folder(in, fs::path(out_dir), recursive, found, plan.problems);
      // Example: input "pics" with found "pics/a/b.png" gives the relative path "a/b.png" and so
      // the output OUTDIR/a/b.bpp.
      for (const fs::path& f : found) add(f.string(), f.lexically_relative(in));
    } else {
      // A file input keeps only its file name, so "x/logo.png" and "y/logo.png" both aim at
      // OUTDIR/logo.bpp and the second becomes a problem.
      add(input, in.filename());
    }
  }
  return plan;
}

}  // namespace dravik::cli

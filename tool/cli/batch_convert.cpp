/*
 * Converts a planned list of pictures in parallel. plan_batch supplies the items and early
 * problems, and a pool of worker threads takes items by an atomic index. Each conversion runs with
 * a WorkerInteraction installed for its thread, so messages are kept instead of shown. Each file's
 * Outcome goes to a Reporter whose mutex serialises all output and counts, and which also draws a
 * progress line when stderr is a terminal. The exit code is 1 when any file failed.
 */
#include "tool/cli/batch_convert.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/base/files.h"
#include "tool/cli/batch_inputs.h"
#include "tool/convert/bpp_file.h"
#include "tool/convert/c_image_writer.h"
#include "tool/convert/conversion.h"
#include "tool/convert/convert_file.h"
#include "tool/convert/picture_loaders.h"
#include "tool/interaction/interaction.h"
#include "tool/interaction/messages.h"

namespace dravik::cli {
namespace {

// One worker's answers for the file it is converting: messages are kept to be
// reported with that file, the overwrite question is answered by --force, and
// no editor is started for a batch.
class WorkerInteraction : public Interaction {
 public:
  explicit WorkerInteraction(bool force) : force_(force) {}
  std::vector<std::string> messages;
  bool asked = false;

  bool refused_size = false;  // the picture was read but is too large

  void show_message(const std::string& text, const std::string& caption, MessageIcon) override {
    messages.push_back(caption + ": " + text);
    // The size caption marks a refusal that is already explained, so no unrecognised-picture
    // reason is added later.
    refused_size = refused_size || caption == msg::kSizeCaption;
  }
  bool ask_ok_cancel(const std::string&, const std::string&, MessageIcon) override {
    asked = true;
    // The overwrite question is answered yes only under --force.
    return force_;
  }
  std::optional<std::string> choose_folder(const std::string&) override { return std::nullopt; }
  void start_editor(const std::string&) override {}

 private:
  bool force_;
};

// What became of one file.
struct Outcome {
  bool written = false;
  std::string line;                 // the summary when written, the reason when not
  std::vector<std::string> notes;   // messages of a file that was written all the same
};

std::string joined(const std::vector<std::string>& parts) {
  std::string s;
  // Parts are joined with "; ": {a, b} gives "a; b" and an empty list gives "".
  for (const auto& p : parts) s += (s.empty() ? "" : "; ") + p;
  return s;
}

Outcome convert_file(const BatchItem& item, const BatchRequest& request);

// A failure of one file, whatever it is, stays that file's failure.
Outcome convert_one(const BatchItem& item, const BatchRequest& request) {
  try {
    return convert_file(item, request);
  } catch (const std::bad_alloc&) {
    return {false, msg::kOutOfMemory, {}};
  } catch (const std::exception& e) {
    return {false, e.what(), {}};
  }
}

Outcome convert_file(const BatchItem& item, const BatchRequest& request) {
  WorkerInteraction ui(request.force);
  // installed is declared after ui, so it is destroyed before ui.
  ThreadInteraction installed(ui);
  Outcome o;
  // A missing or zero-length input fails without trying a loader.
  if (!kit::file_exists(item.input) || !kit::file_size(item.input)) {
    o.line = "cannot read it";
    return o;
  }
  const std::optional<DeviceImage> converted = read_converted_picture(item.input, request.settings);
  if (!converted) {
    // A loader's warnings come first; then why nothing was read, unless the size check said so.
    if (!ui.refused_size) ui.messages.push_back(msg::kUnrecognised);
    o.line = joined(ui.messages);
    return o;
  }
  const DeviceImage& image = *converted;

  std::error_code ec;
  const std::string folder = kit::folder_of(item.output);
  // An output with no folder part goes to the current folder, so no folder is made. Errors come
  // back in ec rather than as an exception.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) {
    o.line = "cannot make the folder " + folder + ": " + ec.message();
    return o;
  }
  // Only messages from the save itself explain a failed write; earlier loader warnings are left
  // out.
  const size_t before = ui.messages.size();
  // errno is cleared so that why reflects only the save, and it is read right after, before later
  // calls can change it.
  errno = 0;
  const SaveResult result = request.to_c ? save_c_file(item.output, image, request.settings)
                                         : save_bpp_file(item.output, image, request.settings);
  const std::string why = std::error_code(errno, std::generic_category()).message();
  switch (result) {
    case SaveResult::Declined:
      o.line = item.output + " exists (use --force to replace it)";
      return o;
    case SaveResult::Failed:
      o.line = "could not write " + item.output + ": " +
               (ui.messages.size() > before ? joined({ui.messages.begin() + before, ui.messages.end()}) : why);
      return o;
    case SaveResult::SideFileFailed:
      o.line = "wrote " + item.output + " but not its header file " + side_file_path(item.output) + ": " + why;
      return o;
    case SaveResult::Written:
      break;
  }
  o.written = true;
  // The summary is kept for the success line, and warnings gathered on the way travel as notes.
  o.line = written_summary(item.output, image, request.settings, !request.to_c);
  o.notes = ui.messages;
  return o;
}

// Everything the user sees, from any worker, one report at a time.
class Reporter {
 public:
  Reporter(size_t total, bool terminal) : total_(total), terminal_(terminal) {}

  void problem(const std::string& input, const std::string& reason) {
    std::lock_guard lock(mutex_);
    ++failed_;
    ++done_;
    clear_progress();
    std::fprintf(stderr, "dravik convert: %s: %s\n", input.c_str(), reason.c_str());
    show_progress();
  }

  void outcome(const BatchItem& item, const Outcome& o) {
    std::lock_guard lock(mutex_);
    ++done_;
    clear_progress();
    // Notes are printed for written files too. A success line goes to stdout only without a
    // terminal, where no progress line shows it.
    for (const auto& note : o.notes) std::fprintf(stderr, "dravik convert: %s: %s\n", item.input.c_str(), note.c_str());
    if (!o.written) {
      ++failed_;
      std::fprintf(stderr, "dravik convert: %s: %s\n", item.input.c_str(), o.line.c_str());
    } else if (!terminal_) {
      std::printf("%s\n", o.line.c_str());
      std::fflush(stdout);
    }
    show_progress();
  }

  void finish() {
    std::lock_guard lock(mutex_);
    if (terminal_) {
      clear_progress();
    }
    // Successes are reported as done minus failed: 5 files with 2 failures print "converted 3 of 5
    // pictures, 2 failed".
    std::fprintf(terminal_ ? stderr : stdout, "converted %zu of %zu picture%s%s\n", done_ - failed_, total_,
                 total_ == 1 ? "" : "s", failed_ ? (", " + std::to_string(failed_) + " failed").c_str() : "");
  }

  // Read without the lock; run_batch calls it only after every worker has been joined.
  size_t failed() const { return failed_; }

 private:
  void clear_progress() {
    // A carriage return followed by erase-to-end-of-line removes the progress line before other
    // text is printed.
    if (terminal_) std::fputs("\r\033[K", stderr);
  }
  void show_progress() {
    if (!terminal_) return;
    std::fprintf(stderr, "dravik convert: %zu / %zu done%s", done_, total_,
                 failed_ ? (", " + std::to_string(failed_) + " failed").c_str() : "");
    std::fflush(stderr);
  }

  std::mutex mutex_;
  size_t total_;
  bool terminal_;
  size_t done_ = 0;
  size_t failed_ = 0;
};

}  // namespace

std::string written_summary(const std::string& out, const DeviceImage& image, const ConversionSettings& settings,
                            bool to_bpp) {
  // grayBits above 1 gets a plural, so 1 prints "1 bit" and 4 prints "4 bits". The header note
  // appears only for .bpp output when writeHeader is off.
  const uint32_t size = device_data_size(settings.scanMode, settings.grayBits, image.width, image.height);
  char line[160];
  std::snprintf(line, sizeof line, ": %dx%d, scan mode %d, %d bit%s, %u data bytes", image.width, image.height,
                settings.scanMode, settings.grayBits, settings.grayBits > 1 ? "s" : "", static_cast<unsigned>(size));
  std::string text = "wrote " + out + line;
  if (to_bpp && !settings.writeHeader) text += ", header in " + side_file_path(out);
  return text;
}

int run_batch(const BatchRequest& request) {
  const BatchPlan plan =
      plan_batch(request.inputs, request.out_dir, request.to_c ? ".c" : ".bpp", request.recursive);
  // The total counts planned problems too, so they show in the progress and final lines as
  // failures.
  Reporter reporter(plan.items.size() + plan.problems.size(), isatty(STDERR_FILENO) == 1);
  for (const auto& p : plan.problems) reporter.problem(p.input, p.reason);

  // jobs 0 means one worker per hardware thread, at least 1 since hardware_concurrency may report
  // 0. The count is then capped at one per item, so 3 items on 8 threads use 3 workers: the caller
  // plus two threads.
  unsigned workers = request.jobs ? request.jobs : std::max(1u, std::thread::hardware_concurrency());
  workers = static_cast<unsigned>(std::min<size_t>(workers, plan.items.size()));
  std::atomic<size_t> next{0};
  auto work = [&] {
    // fetch_add hands each index to exactly one worker, and each worker stops once the indices run
    // past the end.
    for (size_t i; (i = next.fetch_add(1)) < plan.items.size();)
      reporter.outcome(plan.items[i], convert_one(plan.items[i], request));
  };
  std::vector<std::jthread> pool;
  for (unsigned w = 1; w < workers; ++w) pool.emplace_back(work);
  work();  // the calling thread is a worker too
  // Destroying the jthreads joins them, so every outcome is reported before finish.
  pool.clear();  // joins
  reporter.finish();
  return reporter.failed() ? 1 : 0;
}

}  // namespace dravik::cli

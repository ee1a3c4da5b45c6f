// Fuzz target of the simulator's script reader: any text gives steps or an
// error that names a line, never a crash; and gremlin steps stay inside the face.
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "tarvo/src/script.h"

using namespace tarvo::detail;

namespace kit::fuzz {

int fuzz_script_parser(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<TarvoStep> steps;
  std::string error;
  if (!ParseScript(text, steps, error)) {
    if (error.rfind("script line ", 0) != 0) std::abort();
    return 0;
  }
  for (const TarvoStep& step : steps) {
    if (step.line <= 0) std::abort();
    if (step.kind == TarvoStepKind::Drag && step.path.size() < 2) std::abort();
    if (step.kind == TarvoStepKind::Drag) {
      // The path goes from corner to corner and stops at the last.
      size_t moves = 0;
      plat::Point p{}, last = step.path.front();
      for (TarvoDragPath path(step.path); path.next(p); ++moves) last = p;
      if (last.x != step.path.back().x || last.y != step.path.back().y || moves < step.path.size() - 1)
        std::abort();
    }
  }
  if (size >= 4) {
    const int width = 1 + data[0] % 64, height = 1 + data[1] % 64;
    std::vector<TarvoStep> gremlins;
    AddGremlins(gremlins, data[2], data[3] % 32, width, height);
    auto outside = [&](plat::Point p) { return p.x < 0 || p.y < 0 || p.x >= width || p.y >= height; };
    for (const TarvoStep& step : gremlins) {
      if (step.kind == TarvoStepKind::Drag) {
        for (plat::Point p : step.path)
          if (outside(p)) std::abort();
      } else if (step.kind != TarvoStepKind::Key && step.kind != TarvoStepKind::Chars &&
                 step.kind != TarvoStepKind::Wait && outside(step.point)) {
        std::abort();
      }
    }
  }
  return 0;
}

}  // namespace kit::fuzz

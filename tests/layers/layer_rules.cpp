#include "tests/layers/layer_rules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string_view>

namespace kit_test {
namespace {

namespace fs = std::filesystem;

// A layer: a folder of the tree and what its files may include besides their
// own folder (folders, or single files, from the source root). The deepest
// folder that holds a file is its layer.
struct Layer {
  std::string_view folder;
  std::vector<std::string_view> may_include;
  bool qt = false;          // may include Qt's headers
  bool tests = false;       // test code: GoogleTest, and only its own folder of tests/
};

// What every program on the window layer may build on.
#define KIT_PLATFORM "platform/base", "platform/thread", "platform/gui"
#define KIT_TREE KIT_PLATFORM, "tool", "tarvo", "devices"

const Layer kLayers[] = {
    {"platform/base", {}},
    {"platform/thread", {"platform/base"}},
    {"platform/gui", {"platform/base", "platform/thread"}, true},
    {"tool/interaction", {"platform/base"}},
    {"tool/text", {"platform/base"}},
    {"tool/convert", {"platform/base", "tool/interaction", "tool/text"}},
    {"tool/rom", {"platform/base", "tool/interaction", "tool/text"}},
    {"tool/font", {"platform/base"}},
    {"tool/cli",
     {"platform/base", "tool/interaction", "tool/text", "tool/convert", "tool/rom", "tool/font"}},
    {"tool/shell",
     {KIT_PLATFORM, "tool/interaction", "tool/text", "tool/convert", "tool/rom", "tool/resources"}},
    {"tool/resources", {KIT_PLATFORM, "tool/shell"}},
    {"tarvo/include", {KIT_PLATFORM}},
    {"tarvo/src", {KIT_PLATFORM, "tarvo/include"}},
    // Device code reaches the simulator through its public header only, and
    // the system through the platform layer; programs share devices/common.
    {"devices/common", {KIT_PLATFORM, "tarvo/include"}},
    {"devices/organizer", {KIT_PLATFORM, "tarvo/include", "devices/common"}},
    {"devices/dual", {KIT_PLATFORM, "tarvo/include", "devices/common"}},
    {"devices/keyboard", {KIT_PLATFORM, "tarvo/include", "devices/common"}},
    {"devices/tilegame", {KIT_PLATFORM, "tarvo/include", "devices/common"}},
    // Build-time generators of the devices' files.
    {"devices/rom", {"platform/base"}},
    {"devices/tilegame/art", {"platform/base"}},
    // Tests reach into any layer (the simulator's insides included), share
    // tests/support and the simulator tests' support, and keep to their folder.
    {"tests", {KIT_TREE, "fuzz", "tests/support", "tests/tarvo/support.h"}, true, true},
    {"tests/support", {KIT_TREE}, true, true},
    {"fuzz",
     {"platform/base", "tool/interaction", "tool/text", "tool/convert", "tool/rom", "tarvo/src",
      "tests/support"}},
    {"bench", {KIT_TREE}, true},
};

#undef KIT_TREE
#undef KIT_PLATFORM

// Files outside the platform layer that use Qt themselves, each for a reason
// of its own. Everything else goes through the platform layer.
const std::string_view kQtEdgeFiles[] = {
    "tarvo/src/golden_png.cpp",               // golden pictures read and written as PNG
    "tool/shell/about_dialog.cpp",            // paints its link with the painter the platform hands over
    "devices/tilegame/art/make_tile_art.cpp", // a build-time generator, not device code
};

// The folders scanned, and what a source file is.
const std::string_view kSourceFolders[] = {"platform", "tool", "tarvo", "devices", "tests", "fuzz", "bench"};

bool is_source(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".c" || ext == ".cc" || ext == ".cpp";
}

// Whether `path` is `folder` or lies in it (a single file names only itself).
bool within(std::string_view path, std::string_view folder) {
  return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                            path[folder.size()] == '/');
}

const Layer* layer_of(std::string_view path) {
  const Layer* found = nullptr;
  for (const Layer& layer : kLayers)
    if (within(path, layer.folder) && (found == nullptr || layer.folder.size() > found->folder.size()))
      found = &layer;
  return found;
}

bool is_qt_header(const std::string& name) {
  return name.size() > 1 && name[0] == 'Q' && std::isalpha(static_cast<unsigned char>(name[1]));
}

bool is_test_framework(const std::string& name) { return within(name, "gtest") || within(name, "gmock"); }

std::string folder_of(const std::string& file) {
  const size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

std::string allowed_list(const Layer& layer) {
  std::string text;
  for (std::string_view allowed : layer.may_include) text += (text.empty() ? "" : ", ") + std::string(allowed);
  return text.empty() ? "nothing of the tree" : text;
}

}  // namespace

std::string forbidden_include(const std::string& file, const Include& include) {
  const Layer* layer = layer_of(file);
  if (layer == nullptr) return file + " lies in no layer: add its folder to the layers";
  if (include.angled) {
    if (is_qt_header(include.name) && !layer->qt &&
        std::find(std::begin(kQtEdgeFiles), std::end(kQtEdgeFiles), file) == std::end(kQtEdgeFiles))
      return std::string(layer->folder) + " uses Qt only through the platform layer (platform/gui)";
    if (is_test_framework(include.name) && !layer->tests)
      return "GoogleTest belongs to tests/ only";
    return {};
  }
  // Without a folder: a file beside the including one.
  if (include.name.find('/') == std::string::npos) return {};
  const std::string own = layer->tests && layer->folder == "tests" ? folder_of(file) : std::string(layer->folder);
  if (within(include.name, own)) return {};
  for (std::string_view allowed : layer->may_include)
    if (within(include.name, allowed)) return {};
  const Layer* target = layer_of(include.name);
  const std::string what = target ? std::string(target->folder) : include.name;
  return std::string(layer->folder) + " may not include " + what + " (it may include " + allowed_list(*layer) +
         (layer->folder == "tests" ? ", and its own folder)" : ")");
}

std::vector<IncludeBreach> check_tree(const std::string& source_root) {
  static const std::regex include_line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<IncludeBreach> breaches;
  std::vector<std::string> files;
  for (std::string_view top : kSourceFolders) {
    const fs::path folder = fs::path(source_root) / top;
    if (!fs::is_directory(folder)) continue;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
      if (it->is_directory() && it->path().filename() == "node_modules") it.disable_recursion_pending();
      if (it->is_regular_file() && is_source(it->path()))
        files.push_back(fs::relative(it->path(), source_root).generic_string());
    }
  }
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    if (layer_of(file) == nullptr) {
      breaches.push_back({file, 0, "", "lies in no layer: add its folder to the layers"});
      continue;
    }
    std::ifstream in(fs::path(source_root) / file);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
      ++line;
      std::smatch m;
      if (text.find("include") == std::string::npos || !std::regex_search(text, m, include_line)) continue;
      const Include include{m[2].str(), m[1].str() == "<"};
      const std::string reason = forbidden_include(file, include);
      if (!reason.empty()) breaches.push_back({file, line, include.name, reason});
    }
  }
  return breaches;
}

}  // namespace kit_test

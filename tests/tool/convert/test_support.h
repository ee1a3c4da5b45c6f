// Shared helpers of the conversion tests: a recording Interaction, temporary
// folders, pictures from device values, and file helpers.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tool/convert/conversion_settings.h"
#include "tool/convert/device_image.h"
#include "tool/convert/picture.h"
#include "tool/convert/pixel_values.h"
#include "tool/convert/threshold_slider.h"
#include "tool/interaction/interaction.h"
#include "tool/shell/window_state.h"

namespace dravik::test {

// Records what the code under test shows to the user: each message, question text and editor path
// is appended in order, and every question is answered with answer_ok.
struct RecordingInteraction : Interaction {
  struct Shown {
    std::string text, caption;
    MessageIcon icon;
  };
  std::vector<Shown> messages;
  std::vector<std::string> questions;
  std::vector<std::string> edited;
  // Reply to every ask_ok_cancel; setting it false makes each question read as cancelled.
  bool answer_ok = true;

  void show_message(const std::string& text, const std::string& caption, MessageIcon icon) override {
    messages.push_back({text, caption, icon});
  }
  bool ask_ok_cancel(const std::string& text, const std::string&, MessageIcon) override {
    questions.push_back(text);
    return answer_ok;
  }
  // Folder choice always comes back empty, as if the user closed the dialog.
  std::optional<std::string> choose_folder(const std::string&) override { return std::nullopt; }
  void start_editor(const std::string& path) override { edited.push_back(path); }
};

// Installs a recorder and a fresh window state for each test.
class ToolStateTest : public ::testing::Test {
 protected:
  // Each test starts from default settings, no input picture and a zeroed device image, so globals
  // changed by an earlier test cannot carry over into it.
  void SetUp() override {
    set_interaction(&ui);
    g_settings = default_settings();
    g_input_picture.reset();
    g_device_image.width = g_device_image.height = 0;
    std::ranges::fill(g_device_image.data, 0);
    // The folder is named after the current test and emptied first, so files from an earlier run
    // of the same test are never read back.
    dir = std::filesystem::path(::testing::TempDir()) /
          ("convert_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    // The global interaction stops pointing at this fixture's ui before the fixture and its
    // recorder are destroyed.
    set_interaction(nullptr);
    std::filesystem::remove_all(dir);
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }

  RecordingInteraction ui;
  std::filesystem::path dir;
};

// A picture whose pixels have the given device values at a depth (values row by row).
inline Picture picture_of_values(int w, int h, int bits, const std::vector<unsigned>& values) {
  Picture p(w, h);
  // Values are taken row by row, so the list needs at least w*h entries; for a 3 x 3 picture,
  // pixel (1, 2) takes values[2*3+1], the eighth.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.set(x, y, device_value_color(bits, values[y * w + x]));
  return p;
}

inline std::vector<uint8_t> bytes_of(std::initializer_list<int> list) {
  std::vector<uint8_t> v;
  for (int b : list) v.push_back(static_cast<uint8_t>(b));
  return v;
}

inline std::vector<uint8_t> read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file as bytes; a file that cannot be opened gives an empty vector, since the
  // failed stream yields no characters.
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void write_all(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void write_text(const std::string& path, const std::string& text) {
  // Binary mode writes the text exactly, so the CR LF and lone LF cases of the C array tests reach
  // the loader unchanged.
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Converts a picture with the given settings and returns the data bytes.
std::vector<uint8_t> convert_to_bytes(const Picture& picture, const ConversionSettings& settings);

}  // namespace dravik::test

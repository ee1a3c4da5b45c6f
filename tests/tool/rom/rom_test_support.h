// Shared by the ROM tests: an Interaction that records what the logic asks, and
// a fresh folder under the test temporary directory.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "tool/interaction/interaction.h"

namespace dravik::testing_support {

class RecordingInteraction : public Interaction {
 public:
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::vector<std::string> editors;
  std::vector<std::string> folder_titles;
  bool answer_ok = false;
  std::optional<std::string> folder;

  void show_message(const std::string& text, const std::string&, MessageIcon) override {
    messages.push_back(text);
  }
  bool ask_ok_cancel(const std::string& text, const std::string&, MessageIcon) override {
    questions.push_back(text);
    return answer_ok;
  }
  std::optional<std::string> choose_folder(const std::string& title) override {
    folder_titles.push_back(title);
    return folder;
  }
  void start_editor(const std::string& path) override { editors.push_back(path); }
};

// Installs a RecordingInteraction for the test's duration.
class InteractionTest : public ::testing::Test {
 protected:
  void SetUp() override { set_interaction(&ui); }
  void TearDown() override { set_interaction(nullptr); }
  RecordingInteraction ui;
};

// A new empty folder, removed with its contents at the end.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("dravik_rom_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string path() const { return path_.string(); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// n bytes that differ from one another and from zero fill: 1, 2, ... 255, 1, ...
inline std::string pattern_bytes(size_t n, int seed = 0) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(1 + (i + static_cast<size_t>(seed)) % 255);
  return s;
}

// The piece n times over (banners and rules of the generated files).
inline std::string repeat(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

}  // namespace dravik::testing_support

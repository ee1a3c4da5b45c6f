// Writing and reading binary image files in their three forms.
#include <sys/stat.h>

#include "test_support.h"
#include "tool/convert/bpp_file.h"
#include "tool/convert/conversion.h"

namespace dravik::test {
namespace {

// Fixture whose shared conversion settings carry over between calls; writeHeader and reverseBits
// keep their values across convert_example.
class BppFile : public ToolStateTest {
 protected:
  // The 3 x 3 picture of values 1..9 converted at 4 bits.
  void convert_example(int mode, int bits = 4) {
    // Row-major values 1..9: the rows are 1 2 3, 4 5 6 and 7 8 9.
    g_input_picture = picture_of_values(3, 3, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    g_settings.scanMode = static_cast<ScanMode>(mode);
    g_settings.grayBits = static_cast<uint8_t>(bits);
    spread_thresholds(g_settings, thresholds_in_use(bits));
    convert_picture();
  }
};

TEST_F(BppFile, ThreeForms) {
  convert_example(2);
  ASSERT_EQ(save_bpp_file(path("h.bpp")), SaveResult::Written);
  // In mode 2 the first header bytes are the mode and the bit depth, then width and height low
  // byte first. The data packs each column's top two values into one byte (0x14 = 1 over 4) and
  // the third row after them (0x70, 0x80, 0x90).
  EXPECT_EQ(read_all(path("h.bpp")), bytes_of({2, 4, 3, 0, 3, 0, 0x14, 0x25, 0x36, 0x70, 0x80, 0x90}));
  EXPECT_FALSE(std::filesystem::exists(path("h.bpp.des")));

  // With the header off, the same six header bytes go to a ".des" side file and the main file
  // holds only the data.
  g_settings.writeHeader = false;
  ASSERT_EQ(save_bpp_file(path("raw.bpp")), SaveResult::Written);
  EXPECT_EQ(read_all(path("raw.bpp")), bytes_of({0x14, 0x25, 0x36, 0x70, 0x80, 0x90}));
  EXPECT_EQ(read_all(path("raw.bpp.des")), bytes_of({2, 4, 3, 0, 3, 0}));

  // writeHeader is still false from above, yet the file still carries a 12-byte header that starts
  // with width and height.
  convert_example(4);  // header off is overruled by the Nucleus form
  ASSERT_EQ(save_bpp_file(path("n.bpp")), SaveResult::Written);
  EXPECT_EQ(read_all(path("n.bpp")),
            bytes_of({3, 0, 3, 0, 0, 0, 2, 0, 4, 0, 1, 0, 0x12, 0x30, 0x45, 0x60, 0x78, 0x90}));
  EXPECT_FALSE(std::filesystem::exists(path("n.bpp.des")));
  // No overwrite question was asked, because every file was new.
  EXPECT_TRUE(ui.questions.empty());
}

TEST_F(BppFile, MirroringOnlyAtOneBitAndMemoryUnchanged) {
  g_input_picture = Picture(10, 2);  // black
  g_settings.reverseBits = true;
  convert_picture();
  auto before = g_device_image.data;
  ASSERT_EQ(save_bpp_file(path("r.bpp")), SaveResult::Written);
  // 10 black pixels at 1 bit unmirrored are 0xFF, 0xC0; each byte reversed gives 0xFF, 0x03. The
  // leading 0x80 marks the mirroring.
  EXPECT_EQ(read_all(path("r.bpp")), bytes_of({0x80, 1, 10, 0, 2, 0, 0xFF, 0x03, 0xFF, 0x03}));
  // Mirroring is applied only to the written file; the image in memory keeps its bit order.
  EXPECT_EQ(g_device_image.data, before);

  g_settings.scanMode = ScanNucleus;  // no mark in the header, data still mirrored
  convert_picture();
  ASSERT_EQ(save_bpp_file(path("rn.bpp")), SaveResult::Written);
  auto n = read_all(path("rn.bpp"));
  // 12 header bytes plus 2 rows of 2 bytes; the data starts at byte 12.
  ASSERT_EQ(n.size(), 16u);
  EXPECT_EQ(n[12], 0xFF);
  EXPECT_EQ(n[13], 0x03);

  convert_example(0, 4);
  g_settings.reverseBits = true;
  ASSERT_EQ(save_bpp_file(path("r4.bpp")), SaveResult::Written);
  // At 4 bits the reverse setting is ignored: no mark and no reordering, the same bytes as an
  // unmirrored file.
  EXPECT_EQ(read_all(path("r4.bpp")), bytes_of({0, 4, 3, 0, 3, 0, 0x12, 0x30, 0x45, 0x60, 0x78, 0x90}));
}

TEST_F(BppFile, ReadingBackReproducesTheImageInEveryForm) {
  // Every scan mode from 0 to 4, each with and without a header.
  for (int mode = 0; mode <= 4; ++mode) {
    for (bool header : {true, false}) {
      convert_example(mode);
      g_settings.writeHeader = header;
      const std::string file = path("m" + std::to_string(mode) + (header ? "h" : "r") + ".bpp");
      ASSERT_EQ(save_bpp_file(file), SaveResult::Written);
      const std::optional<DeviceDataPicture> loaded = load_bpp_file(file);
      ASSERT_TRUE(loaded) << file;
      EXPECT_EQ(loaded->image.data, g_device_image.data) << file;
      // Pixel (2, 2) holds value 9, which must come back as the colour for 9 at 4 bits.
      EXPECT_EQ(loaded->picture.at(2, 2), device_value_color(4, 9));
    }
  }
}

// The file's mark comes back with what it holds; the window takes it as its setting.
TEST_F(BppFile, ReadingGivesTheReverseMark) {
  Picture half(8, 1);  // black left half: 0xF0, stored mirrored as 0x0F
  for (int x = 4; x < 8; ++x) half.set(x, 0, {255, 255, 255});
  g_input_picture = half;
  g_settings.reverseBits = true;
  convert_picture();
  ASSERT_EQ(save_bpp_file(path("rev.bpp")), SaveResult::Written);
  EXPECT_EQ(read_all(path("rev.bpp")), bytes_of({0x80, 1, 8, 0, 1, 0, 0x0F}));
  // convert_example sets neither the reverse flag nor keeps the earlier picture, so this second
  // picture is saved below with the flag cleared.
  g_settings.reverseBits = true;
  convert_example(0, 1);
  g_settings.reverseBits = false;
  ASSERT_EQ(save_bpp_file(path("plain.bpp")), SaveResult::Written);

  const std::optional<DeviceDataPicture> reversed = load_bpp_file(path("rev.bpp"));
  ASSERT_TRUE(reversed);
  EXPECT_TRUE(reversed->reverseBits);
  EXPECT_EQ(reversed->image.data[0], 0xF0);  // held unmirrored in memory
  EXPECT_EQ(reversed->picture.at(0, 0), (Rgb{0, 0, 0}));
  const std::optional<DeviceDataPicture> plain = load_bpp_file(path("plain.bpp"));
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->reverseBits);

  g_settings.reverseBits = false;
  ASSERT_TRUE(open_picture(path("rev.bpp")));
  // Opening a file copies its mark into the window's setting in both directions.
  EXPECT_TRUE(g_settings.reverseBits);
  ASSERT_TRUE(open_picture(path("plain.bpp")));
  EXPECT_FALSE(g_settings.reverseBits);
}

TEST_F(BppFile, RecognitionRules) {
  // A raw file whose first bytes look like a DATAHEAD of another size is not
  // matched with its side file.
  write_all(path("trap.bpp"), bytes_of({0, 1, 8, 0, 1, 0, 0xAA, 0x55}));
  // The side file describes 4 x 2 at 8 bits, exactly the 8 bytes on disk. The load still fails,
  // because the file's own first six bytes are taken as its header and that header disagrees with
  // the data after it.
  write_all(path("trap.bpp.des"), bytes_of({0, 8, 4, 0, 2, 0}));
  EXPECT_FALSE(load_bpp_file(path("trap.bpp")));

  // Raw data of 6 bytes or fewer opens with its side file.
  write_all(path("tiny.bpp"), bytes_of({0xF0}));
  // A single byte is too short to hold a header, so the side file supplies it.
  write_all(path("tiny.bpp.des"), bytes_of({0, 1, 4, 0, 1, 0}));
  EXPECT_TRUE(load_bpp_file(path("tiny.bpp")));

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool recognised;
  } cases[] = {
      {"six.bpp", bytes_of({0, 1, 8, 0, 0, 0}), false},                  // a header and no data
      {"short.bpp", bytes_of({0, 1, 8, 0, 2, 0, 0xFF}), false},          // size disagrees
      {"long.bpp", bytes_of({0, 1, 8, 0, 1, 0, 0xFF, 0}), false},
      {"ok.bpp", bytes_of({0, 1, 8, 0, 2, 0, 0xFF, 0x81}), true},
      {"nucleus.bpp", bytes_of({8, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0x3C}), true},
      {"zero.bpp", bytes_of({0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 1, 0}), false},  // no picture of 0 x 0
  };
  // Each header promises a data size, and the file must hold exactly that much: 8 x 2 at 1 bit
  // needs 2 bytes, so 1 or 3 bytes are refused.
  for (const auto& c : cases) {
    write_all(path(c.name), c.bytes);
    EXPECT_EQ(load_bpp_file(path(c.name)).has_value(), c.recognised) << c.name;
  }
  // A file that does not exist gives an empty result rather than an error.
  EXPECT_FALSE(load_bpp_file(path("missing.bpp")));
}

TEST_F(BppFile, DeclinedOverwriteKeepsTheFile) {
  write_all(path("keep.bpp"), bytes_of({1, 2, 3}));
  convert_example(0);
  ui.answer_ok = false;
  // The answer is false, so the old bytes stay and the one question asked is recorded.
  EXPECT_EQ(save_bpp_file(path("keep.bpp")), SaveResult::Declined);
  EXPECT_EQ(read_all(path("keep.bpp")), bytes_of({1, 2, 3}));
  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_EQ(ui.questions[0], "该文件已经存在，要覆盖吗？");
  ui.answer_ok = true;
  EXPECT_EQ(save_bpp_file(path("keep.bpp")), SaveResult::Written);
  // Accepted this time: 6 header bytes plus 6 data bytes for 3 x 3 at 4 bits.
  EXPECT_EQ(read_all(path("keep.bpp")).size(), 12u);
}

TEST_F(BppFile, FailedWriteLeavesNoPartialFile) {
  convert_example(0);
  std::filesystem::create_directories(dir / "sub");
  // Writing onto a folder and into a folder that does not exist both fail.
  EXPECT_EQ(save_bpp_file(path("sub")), SaveResult::Failed);  // a folder
  EXPECT_EQ(save_bpp_file(path("nofolder/x.bpp")), SaveResult::Failed);
  if (::geteuid() != 0) {  // root ignores folder permissions
    std::filesystem::create_directories(dir / "ro");
    write_all(path("ro/old.bpp"), bytes_of({9}));
    ::chmod(path("ro").c_str(), 0555);
    EXPECT_EQ(save_bpp_file(path("ro/old.bpp")), SaveResult::Failed);
    ::chmod(path("ro").c_str(), 0755);
    EXPECT_EQ(read_all(path("ro/old.bpp")), bytes_of({9}));
  }
  // No name starting with '.' may remain in the folder after any of the failed saves.
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "temporary file left: " << entry.path();
}

}  // namespace
}  // namespace dravik::test

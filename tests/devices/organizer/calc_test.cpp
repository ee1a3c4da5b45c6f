/*
 * Drives the organizer calculator one key at a time through Calc_Key. Each check reads the result
 * twice: from the CalcShown text and from the glyphs drawn on the LCD. The fixture clears the
 * screen, installs the test ROM, then powers on, resets and displays, so the first test can read
 * "0." already drawn. The later tests also inspect g_calc's state, its signed operand text and its
 * memory, and check Calc_Parse and Calc_Format directly.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "devices/organizer/calc.h"
#include "tests/devices/organizer/screen_reader.h"

namespace {

// One character per key: digits, '.' and '=' as they are; + - * / the
// operators; r square root, i reciprocal, s sign, b backspace, E clear entry,
// C clear, c memory clear, R memory recall, m memory subtract, M memory add.
int16_t KeyCode(char key) {
  // Characters without a case, the digits, '.' and '=', are passed on as their own character
  // codes.
  switch (key) {
    case '+': return CALC_KEY_ADD;
    case '-': return CALC_KEY_SUBTRACT;
    case '*': return CALC_KEY_MULTIPLY;
    case '/': return CALC_KEY_DIVIDE;
    case 'r': return CALC_KEY_SQRT;
    case 'i': return CALC_KEY_RECIPROCAL;
    case 's': return CALC_KEY_SIGN;
    case 'b': return CALC_KEY_BACKSPACE;
    case 'E': return CALC_KEY_CLEAR_ENTRY;
    case 'C': return CALC_KEY_CLEAR;
    case 'c': return CALC_KEY_MEMORY_CLEAR;
    case 'R': return CALC_KEY_MEMORY_RECALL;
    case 'm': return CALC_KEY_MEMORY_SUBTRACT;
    case 'M': return CALC_KEY_MEMORY_ADD;
    default: return key;
  }
}

class Calculator : public testing::Test {
 protected:
  void SetUp() override {
    std::memset(LcdBuffer, 0, sizeof LcdBuffer);
    TestRom_Install();
    Calc_PowerOn();
    Calc_Reset();
    Calc_Display();
  }
  void Press(const std::string& keys) {
    for (char key : keys) Calc_Key(KeyCode(key));
  }
  std::string Screen() {
    std::string shown = CalcShown;
    // The display is right-aligned at 8 pixels per character, ending at x 148, so "0." starts at
    // 132 and "error" at 108.
    return Screen_ReadText(148 - 8 * static_cast<int>(shown.size()), 13);
  }
  char MemoryMark() { return static_cast<char>(Screen_ReadByte(13, 10, 15)); }
};

TEST_F(Calculator, StartsWithZeroAndNoMemoryMark) {
  EXPECT_STREQ(CalcShown, "0.");
  EXPECT_EQ(Screen_ReadText(132, 13), "0.");
  EXPECT_EQ(MemoryMark(), ' ');
}

struct KeyCase {
  const char* keys;
  const char* shown;
};

TEST_F(Calculator, KeySequences) {
  const KeyCase cases[] = {
      {"1.50", "1.50"},
      {"1.50+", "1.5"},
      {"1/3=", "0.33333333333"},
      {"2/3=", "0.66666666667"},
      {"999999999999+1=", "error"},
      {"999999999999+1=5+3=r", "error"},
      {"999999999999+1=C", "0."},
      {"999999999999+1=E7", "7."},
      {"5/0=", "error"},
      {"0i", "error"},
      {"2sr", "error"},
      {"5+=", "10."},
      {"2+3=", "5."},
      {"2+3==", "8."},
      {"2+3*4=", "20."},
      {"2+3+", "5."},
      {"9+r=", "12."},
      {"s", "0."},
      {"10s", "-10."},
      {"10ss", "10."},
      {"99999999999.9+0.06=", "100000000000."},
      {"99999999999.9+0.06=s", "-100000000000."},
      {"2+3=b", "5."},
      {"1.5b", "1."},
      {"1.5bb", "1."},
      {"1.5bbb", "0."},
      {"1234567890123", "123456789012."},
      {"12.34567890123", "12.3456789012"},
      {"123456789012.", "123456789012."},
      {"0005", "5."},
      {"5+3E", "0."},
      {"5+3E4=", "9."},
      {"5E", "0."},
      {"4r", "2."},
      {"4i", "0.25"},
      {"2+i=", "2.5"},
      {"2*=", "4."},
      {"2*==", "8."},
      {"3-5=", "-2."},
      {"0.1+0.2=", "0.3"},
      {"1/3=*3=", "0.99999999999"},
      {"7=", "7."},
      {"2+3=4", "4."},
      {"0.s", "0."},
  };
  for (const KeyCase& c : cases) {
    // Each sequence starts from a reset so that no operand or pending operator carries over from
    // the case before.
    Calc_Reset();
    Press(c.keys);
    EXPECT_STREQ(CalcShown, c.shown) << c.keys;
    EXPECT_EQ(Screen(), c.shown) << c.keys;
  }
}

// Stored operands carry an explicit sign and a trailing point for whole numbers, and the sign key
// flips the stored text as well as the shown one.
TEST_F(Calculator, RoundedResultIsStoredWithItsSign) {
  Press("99999999999.9+0.06=");
  EXPECT_STREQ(g_calc.first, "+100000000000.");
  Press("s");
  EXPECT_STREQ(g_calc.first, "-100000000000.");
}

TEST_F(Calculator, ErrorIsDrawnAt108) {
  Press("5/0=");
  EXPECT_EQ(Screen_ReadText(108, 13), "error");
  // Digits and operators leave the error state unchanged, while clear entry returns to typing the
  // first operand.
  EXPECT_EQ(g_calc.state, CALC_ERROR);
  Press("12+");
  EXPECT_EQ(g_calc.state, CALC_ERROR);
  Press("E");
  EXPECT_EQ(g_calc.state, CALC_TYPING_FIRST);
}

TEST_F(Calculator, MemorySurvivesClear) {
  Press("5M");
  EXPECT_EQ(MemoryMark(), 'M');
  Press("C");
  EXPECT_STREQ(CalcShown, "0.");
  Press("R");
  EXPECT_STREQ(CalcShown, "5.");
  EXPECT_EQ(MemoryMark(), 'M');
  Press("3m");
  Press("C");
  Press("R");
  EXPECT_STREQ(CalcShown, "2.");
  Press("c");
  EXPECT_EQ(MemoryMark(), ' ');
  // Recalling a zero memory leaves the typed 7 and the typing state as they are.
  Press("C7R");  // recall of a zero memory does nothing
  EXPECT_STREQ(CalcShown, "7.");
  EXPECT_EQ(g_calc.state, CALC_TYPING_FIRST);
}

TEST_F(Calculator, MemoryOverflowIsAnError) {
  // Adding 999999999999 to memory twice overflows. The memory is then left with the 12-character
  // text checked below, the mark stays after C, and the display shows error.
  Press("999999999999M");
  Press("M");
  EXPECT_STREQ(CalcShown, "error");
  EXPECT_EQ(std::strlen(g_calc.memory), 12u);
  EXPECT_STREQ(g_calc.memory, "+99999999999");
  Press("C");
  EXPECT_STREQ(CalcShown, "0.");
  EXPECT_EQ(MemoryMark(), 'M');
}

TEST_F(Calculator, ResultsTooLongForAnOperandAreErrors) {
  Press("999999999999*999999999999=");
  EXPECT_STREQ(CalcShown, "error");
  Calc_Reset();
  Press("999999999999*999999999999*");
  EXPECT_STREQ(CalcShown, "error");
  // Even when the product has 24 digits, the stored first operand stays shorter than
  // CALC_TEXT_SIZE.
  EXPECT_LT(std::strlen(g_calc.first), static_cast<size_t>(CALC_TEXT_SIZE));
}

// Parsing stops at the first character that is not part of a number, and an empty or sign-only
// text gives 0. Formatting always writes a sign and a point. It keeps more digits than the
// display, for example 13 after the point for 1/3 against 11 on screen.
TEST(CalcParseFormat, Texts) {
  EXPECT_DOUBLE_EQ(Calc_Parse("+12.5"), 12.5);
  EXPECT_DOUBLE_EQ(Calc_Parse("-0.25"), -0.25);
  EXPECT_DOUBLE_EQ(Calc_Parse("+"), 0);
  EXPECT_DOUBLE_EQ(Calc_Parse(""), 0);
  EXPECT_DOUBLE_EQ(Calc_Parse("7x9"), 7);
  char text[CALC_TEXT_SIZE];
  const struct {
    double value;
    const char* text;
  } cases[] = {{12, "+12."}, {-2.5, "-2.5"}, {0, "+0."}, {1.0 / 3, "+0.3333333333333"}};
  for (const auto& c : cases) {
    Calc_Format(text, c.value);
    EXPECT_STREQ(text, c.text) << c.value;
  }
}

}  // namespace

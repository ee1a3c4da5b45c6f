// The calculator's display: normalising, rounding to twelve digits, drawing.
#include <cstring>

#include "devices/organizer/calc.h"
#include "devices/organizer/lcd.h"
#include "devices/organizer/text.h"

// A copy of the last text drawn, written at the end of every Calc_Display.
char CalcShown[CALC_TEXT_SIZE];

// The operand the display shows: second only while an operator is pending and
// the second operand is being typed or was just finished.
static char* Calc_ShownOperand() {
  if (g_calc.op && (g_calc.state == CALC_TYPING_SECOND || g_calc.state == CALC_SECOND_DONE)) return g_calc.second;
  return g_calc.first;
}

static int16_t Calc_CountIntegerDigits(const char* text) {
  if (*text == '-' || *text == '+') text++;
  int16_t count = 0;
  while (text[count] && text[count] != '.') count++;
  return count;
}

static bool Calc_IsDigit(char c) { return c >= '0' && c <= '9'; }

// Walks left from cut - 1, skipping '.', and turns 9s into 0s until a digit can be raised. For
// "99.9" with cut 4 this gives "00.0", then "100.0" once the '1' is put in front, then "100." once
// the last digit is dropped.
int16_t Calc_RoundUp(char* text, int16_t cut) {
  int16_t start = text[0] == '-' ? 1 : 0;
  for (int16_t i = static_cast<int16_t>(cut - 1); i >= start; i--) {
    if (text[i] == '.') continue;
    if (text[i] != '9') {
      text[i]++;
      return 0;
    }
    text[i] = '0';
  }
  // The carry passed the first digit: a leading '1', and the last digit goes.
  size_t length = std::strlen(text);
  std::memmove(text + start + 1, text + start, length - start + 1);
  text[start] = '1';
  length++;
  while (length > 0 && !Calc_IsDigit(text[length - 1])) length--;
  if (length > 0) std::memmove(text + length - 1, text + length, std::strlen(text + length) + 1);
  return 1;
}

// Rounds T (which holds a '.') to twelve significant digits; false when the
// rounding carried it past twelve integer digits.
static bool Calc_RoundToTwelve(char* t) {
  // Cuts at the thirteenth digit and rounds up when that digit is '5' or more. "2.6666666666666"
  // becomes "2.66666666667".
  int16_t count = 0;
  for (int16_t i = 0; t[i]; i++) {
    if (!Calc_IsDigit(t[i])) continue;
    if (++count <= CALC_MAX_DIGITS) continue;
    char examined = t[i];
    t[i] = 0;
    if (examined >= '5') {
      int16_t integerDigits = Calc_CountIntegerDigits(t);
      // Fails only when the carry adds a thirteenth integer digit, as with 999999999999.5.
      if (Calc_RoundUp(t, i) && integerDigits + 1 > CALC_MAX_DIGITS) return false;
    }
    break;
  }
  return true;
}

static void Calc_StripTrailingZeros(char* t) {
  size_t length = std::strlen(t);
  while (length > 0 && t[length - 1] == '0') t[--length] = 0;
}

void Calc_Display() {
  char* shown = Calc_ShownOperand();
  char* digits = (shown[0] == '+' || shown[0] == '-') ? shown + 1 : shown;
  char t[CALC_TEXT_SIZE + 2];

  // Too many integer digits, or a non-digit such as the 'e' that division by zero puts in, means
  // an error.
  if (Calc_CountIntegerDigits(digits) > CALC_MAX_DIGITS) g_calc.state = CALC_ERROR;
  for (const char* p = digits; *p; p++)
    if (!Calc_IsDigit(*p) && *p != '.') g_calc.state = CALC_ERROR;

  if (g_calc.state != CALC_ERROR) {
    // Zero is normalised to "+", so -0 never shows a minus sign.
    if (digits[0] == 0 || std::strcmp(digits, "0") == 0) {
      if (shown[0] == '+' || shown[0] == '-')
        shown[0] = '+';
      else
        std::strcpy(shown, "+");
      digits = shown + 1;
    }
    std::strcpy(t, shown[0] == '-' ? "-" : "");
    std::strcat(t, digits);
    // Operands still being typed keep their trailing zeros, so "1.50" shows as typed.
    bool typing = g_calc.state == CALC_TYPING_FIRST || g_calc.state == CALC_TYPING_SECOND;
    // Only texts that already hold a point are rounded; a whole number just gets its '.' appended.
    if (!std::strchr(t, '.')) {
      std::strcat(t, ".");
    } else if (!Calc_RoundToTwelve(t)) {
      g_calc.state = CALC_ERROR;
    } else if (!typing) {
      Calc_StripTrailingZeros(t);
    }
    if (t[0] == '.') {
      std::memmove(t + 1, t, std::strlen(t) + 1);
      t[0] = '0';
    }
  }
  if (g_calc.state == CALC_ERROR) std::strcpy(t, "error");

  // The rounded text replaces first, so further arithmetic uses exactly the value that was shown.
  if (g_calc.state == CALC_RESULT) {
    g_calc.state = CALC_FIRST_DONE;
    std::strcpy(g_calc.first, t[0] == '-' ? "" : "+");
    std::strcat(g_calc.first, t);
  } else if (g_calc.state != CALC_TYPING_FIRST && g_calc.state != CALC_TYPING_SECOND &&
             std::strcmp(t, "0.") == 0) {
    std::strcpy(shown, "+");
  }
  if (std::strcmp(t, "-0.") == 0) std::strcpy(t, "0.");
  std::strcpy(CalcShown, t);

  Lcd_FillRect(9, 10, 143, 19, GRAY_WHITE);
  // Right-aligned at x = 148 - 8 × length, so "0." starts at 132.
  Lcd_DrawText(static_cast<int16_t>(148 - 8 * Text_Length(t)), 13, t, GRAY_BLACK, GRAY_WHITE);
  // Draws 'M' when the memory is non-zero and a blank otherwise.
  Lcd_DrawChar(13, 10, Calc_Parse(g_calc.memory) != 0 ? 'M' : ' ', GRAY_BLACK, GRAY_WHITE);
}

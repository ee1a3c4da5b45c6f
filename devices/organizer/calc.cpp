// Calculator keys and arithmetic.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "devices/organizer/calc.h"

// Shared by all calculator functions and by Calc_Display. Zero-initialised, so the texts start
// empty, and an empty text parses as zero.
CalcData g_calc = {};

// snprintf cuts the value to CALC_TEXT_SIZE - 1 characters and always ends it with a terminator.
static void Calc_SetText(char* text, const char* value) {
  std::snprintf(text, CALC_TEXT_SIZE, "%s", value);
}

static bool Calc_HasSign(const char* text) { return text[0] == '+' || text[0] == '-'; }

// The digits of a text: what follows its sign.
static char* Calc_Digits(char* text) { return Calc_HasSign(text) ? text + 1 : text; }

// Gives a signless (empty) text its '+' so digits can follow it.
static void Calc_EnsureSign(char* text) {
  if (!Calc_HasSign(text)) Calc_SetText(text, "+");
}

// Counts every character except '.', so "12.5" gives 3. This count caps typing at CALC_MAX_DIGITS.
static int16_t Calc_DigitCount(const char* digits) {
  int16_t count = 0;
  for (; *digits; digits++)
    if (*digits != '.') count++;
  return count;
}

// The operand being typed: second while an operator is pending, else first.
static char* Calc_TypedOperand() { return g_calc.op ? g_calc.second : g_calc.first; }

// Memory and repeat are left alone, so M-values and a repeated = survive C.
void Calc_Reset() {
  Calc_SetText(g_calc.first, "+");
  Calc_SetText(g_calc.second, "+");
  g_calc.op = 0;
  g_calc.lastOp = 0;
  g_calc.state = CALC_TYPING_FIRST;
}

// Clears memory too and empties the shown text.
void Calc_PowerOn() {
  g_calc = CalcData{};
  CalcShown[0] = 0;
}

// Reads an optional sign, then integer digits, then fraction digits, and stops at the first other
// character. A lone sign gives 0, and "+1.25" gives 1 + 0.2 + 0.05.
double Calc_Parse(const char* text) {
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  double value = 0;
  while (*text >= '0' && *text <= '9') value = value * 10 + (*text++ - '0');
  if (*text == '.') {
    text++;
    double scale = 0.1;
    while (*text >= '0' && *text <= '9') {
      value += (*text++ - '0') * scale;
      scale *= 0.1;
    }
  }
  return negative ? -value : value;
}

// Example: 3.0 prints as "3.0000000000000", loses its trailing zeros to become "3.", and is stored
// as "+3.".
void Calc_Format(char* out, double value) {
  char wide[512];
  std::snprintf(wide, sizeof wide, "%12.13f", value);
  const char* text = wide;
  while (*text == ' ') text++;
  size_t length = std::strlen(text);
  while (length > 0 && text[length - 1] == '0') length--;
  const char* sign = text[0] == '-' ? "" : "+";
  if (length + std::strlen(sign) >= static_cast<size_t>(CALC_TEXT_SIZE)) {
    // Too long for an operand: keep the sign and thirteen integer digits.
    std::snprintf(out, CALC_TEXT_SIZE, "%s9999999999999.", text[0] == '-' ? "-" : "+");
    return;
  }
  std::snprintf(out, CALC_TEXT_SIZE, "%s%.*s", sign, static_cast<int>(length), text);
}

// Division by a value that is exactly zero: the target's first digit becomes
// 'e', which the display reports as an error.
static void Calc_MarkDivisionByZero(char* target) {
  Calc_EnsureSign(target);
  // A bare "+" needs a new terminator after the 'e'. A longer text keeps its later digits, so
  // "+12" becomes "+e2".
  if (target[1] == 0) target[2] = 0;
  target[1] = 'e';
}

static void Calc_Reciprocal(char* target, const char* operand) {
  double divisor = Calc_Parse(operand);
  if (divisor == 0)
    Calc_MarkDivisionByZero(target);
  else
    Calc_Format(target, 1 / divisor);
}

// Right after an operator, repeat takes first, so "5 + =" gives 10. After a second operand is
// typed, repeat takes second. In any other state repeat keeps its old value, so a repeated =
// reuses it: "2 + 3 = =" gives 5, then 8.
void Calc_Apply() {
  if (g_calc.state == CALC_OPERATOR)
    Calc_SetText(g_calc.repeat, g_calc.first);
  else if (g_calc.state == CALC_TYPING_SECOND || g_calc.state == CALC_SECOND_DONE)
    Calc_SetText(g_calc.repeat, g_calc.second);
  double a = Calc_Parse(g_calc.first);
  double b = Calc_Parse(g_calc.repeat);
  switch (g_calc.op) {
    case CALC_KEY_DIVIDE:
      if (b == 0)
        Calc_MarkDivisionByZero(g_calc.first);
      else
        Calc_Format(g_calc.first, a / b);
      break;
    case CALC_KEY_MULTIPLY:
      Calc_Format(g_calc.first, a * b);
      break;
    case CALC_KEY_SUBTRACT:
      Calc_Format(g_calc.first, a - b);
      break;
    case CALC_KEY_ADD:
      Calc_Format(g_calc.first, a + b);
      break;
  }
  // The result stays unrounded in first; the CALC_RESULT state tells Calc_Display to round it back
  // into first.
  Calc_SetText(g_calc.second, "+");
  g_calc.lastOp = g_calc.op;
  g_calc.op = 0;
  g_calc.state = CALC_RESULT;
}

// Starting to type: a finished operand is replaced, and the state follows the operator.
static void Calc_BeginTyping() {
  // After a result or a function key, a new digit starts a fresh operand instead of extending the
  // old one.
  if (g_calc.state == CALC_FIRST_DONE) Calc_SetText(g_calc.first, "+");
  if (g_calc.state == CALC_SECOND_DONE) Calc_SetText(g_calc.second, "+");
  g_calc.state = g_calc.op ? CALC_TYPING_SECOND : CALC_TYPING_FIRST;
}

void Calc_EnterDigit(char digit, char* operand) {
  if (g_calc.state == CALC_ERROR) return;
  Calc_BeginTyping();
  Calc_EnsureSign(operand);
  char* digits = Calc_Digits(operand);
  // A lone "0" is replaced, so no leading zeros build up. "0." does not match "0", so "0.5" still
  // extends.
  if (digits[0] == 0 || std::strcmp(digits, "0") == 0) {
    digits[0] = digit;
    digits[1] = 0;
  } else if (Calc_DigitCount(digits) < CALC_MAX_DIGITS) {
    size_t length = std::strlen(digits);
    digits[length] = digit;
    digits[length + 1] = 0;
  }
}

void Calc_EnterPoint(char* operand) {
  if (g_calc.state == CALC_ERROR) return;
  Calc_BeginTyping();
  Calc_EnsureSign(operand);
  char* digits = Calc_Digits(operand);
  // An empty operand becomes "0.", and a second point is ignored.
  if (digits[0] == 0)
    std::strcpy(digits, "0.");
  else if (!std::strchr(digits, '.'))
    std::strcat(digits, ".");
}

char* Calc_FinishEntry() {
  if (g_calc.op) {
    g_calc.state = CALC_SECOND_DONE;
    return g_calc.second;
  }
  g_calc.state = CALC_FIRST_DONE;
  return g_calc.first;
}

static int16_t Calc_IntegerDigits(const char* text) {
  const char* digits = Calc_HasSign(text) ? text + 1 : text;
  int16_t count = 0;
  while (digits[count] && digits[count] != '.') count++;
  return count;
}

// M+ (sign 1) and M- (sign -1): an overflowing memory is undone, cut to twelve
// characters and reported as an error.
static void Calc_MemoryAdd(int sign) {
  const char* operand = Calc_FinishEntry();
  double x = Calc_Parse(operand);
  Calc_Format(g_calc.memory, Calc_Parse(g_calc.memory) + sign * x);
  // The memory total has more than twelve integer digits, so the addition is undone.
  if (Calc_IntegerDigits(g_calc.memory) > CALC_MAX_DIGITS) {
    Calc_Format(g_calc.memory, Calc_Parse(g_calc.memory) - sign * x);
    g_calc.memory[12] = 0;
    g_calc.state = CALC_ERROR;
  }
}

void Calc_Command(int16_t code) {
  // In the error state only CE and C are acted on.
  if (g_calc.state == CALC_ERROR && code != CALC_KEY_CLEAR_ENTRY && code != CALC_KEY_CLEAR) return;
  switch (code) {
    case CALC_KEY_BACKSPACE:
      // Works only while typing. Removing the last digit leaves just the sign, which reads as
      // zero.
      if (g_calc.state == CALC_TYPING_FIRST || g_calc.state == CALC_TYPING_SECOND) {
        char* digits = Calc_Digits(Calc_TypedOperand());
        size_t length = std::strlen(digits);
        if (length > 0) digits[length - 1] = 0;
      }
      break;
    case CALC_KEY_CLEAR_ENTRY:
      Calc_SetText(g_calc.second, "+");
      // With an operator pending, CE clears only the second operand; otherwise it resets
      // everything.
      if (g_calc.state == CALC_ERROR || g_calc.op == 0) Calc_Reset();
      break;
    case CALC_KEY_CLEAR:
      Calc_Reset();
      break;
    case CALC_KEY_MEMORY_CLEAR:
      Calc_FinishEntry();
      Calc_SetText(g_calc.memory, "+");
      break;
    case CALC_KEY_MEMORY_RECALL:
      // A zero memory recalls nothing. Otherwise the memory text replaces the operand that the
      // finished entry returns.
      if (Calc_Parse(g_calc.memory) != 0) Calc_SetText(Calc_FinishEntry(), g_calc.memory);
      break;
    case CALC_KEY_MEMORY_SUBTRACT:
      Calc_MemoryAdd(-1);
      break;
    case CALC_KEY_MEMORY_ADD:
      Calc_MemoryAdd(1);
      break;
    case CALC_KEY_DIVIDE:
    case CALC_KEY_MULTIPLY:
    case CALC_KEY_SUBTRACT:
    case CALC_KEY_ADD:
      // "2 + 3 ×" applies 2 + 3 first. Two operators in a row only replace the pending one.
      if (g_calc.op && g_calc.state != CALC_OPERATOR) Calc_Apply();
      g_calc.op = code;
      g_calc.state = CALC_OPERATOR;
      break;
    case CALC_KEY_SQRT:
      g_calc.lastOp = 0;
      // Right after an operator, the root of first becomes the second operand, so "9 + √ =" gives
      // 12.
      if (g_calc.state == CALC_OPERATOR) {
        Calc_Format(g_calc.second, std::sqrt(Calc_Parse(g_calc.first)));
        g_calc.state = CALC_SECOND_DONE;
      } else {
        char* x = Calc_FinishEntry();
        Calc_Format(x, std::sqrt(Calc_Parse(x)));
      }
      break;
    case CALC_KEY_RECIPROCAL:
      g_calc.lastOp = 0;
      if (g_calc.state == CALC_OPERATOR) {
        Calc_Reciprocal(g_calc.second, g_calc.first);
        g_calc.state = CALC_SECOND_DONE;
      } else {
        char* x = Calc_FinishEntry();
        Calc_Reciprocal(x, x);
      }
      break;
    case CALC_KEY_SIGN: {
      char* target = Calc_TypedOperand();
      // Flips the sign character; a signless (empty) text becomes "-".
      if (target[0] == '-')
        target[0] = '+';
      else if (target[0] == '+')
        target[0] = '-';
      else
        Calc_SetText(target, "-");
      break;
    }
    case CALC_KEY_EQUALS:
      // A repeated = after a finished result brings back lastOp and applies it again with repeat.
      if (g_calc.state == CALC_FIRST_DONE && g_calc.lastOp) g_calc.op = g_calc.lastOp;
      if (g_calc.op) Calc_Apply();
      break;
    default:
      break;
  }
}

void Calc_Key(int16_t code) {
  // The operand is picked before the key is handled. Calc_BeginTyping may clear it, but it is
  // still the same array.
  char* operand = Calc_TypedOperand();
  if (code >= '0' && code <= '9')
    Calc_EnterDigit(static_cast<char>(code), operand);
  else if (code == '.')
    Calc_EnterPoint(operand);
  else
    Calc_Command(code);
  Calc_Display();
}

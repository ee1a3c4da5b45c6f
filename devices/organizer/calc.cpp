// Calculator keys and arithmetic.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "devices/organizer/calc.h"

CalcData Calc = {};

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

static int16_t Calc_DigitCount(const char* digits) {
  int16_t count = 0;
  for (; *digits; digits++)
    if (*digits != '.') count++;
  return count;
}

// The operand being typed: second while an operator is pending, else first.
static char* Calc_TypedOperand() { return Calc.op ? Calc.second : Calc.first; }

void Calc_Reset() {
  Calc_SetText(Calc.first, "+");
  Calc_SetText(Calc.second, "+");
  Calc.op = 0;
  Calc.lastOp = 0;
  Calc.state = CALC_TYPING_FIRST;
}

void Calc_PowerOn() {
  Calc = CalcData{};
  CalcShown[0] = 0;
}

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

void Calc_Apply() {
  if (Calc.state == CALC_OPERATOR)
    Calc_SetText(Calc.repeat, Calc.first);
  else if (Calc.state == CALC_TYPING_SECOND || Calc.state == CALC_SECOND_DONE)
    Calc_SetText(Calc.repeat, Calc.second);
  double a = Calc_Parse(Calc.first);
  double b = Calc_Parse(Calc.repeat);
  switch (Calc.op) {
    case CALC_KEY_DIVIDE:
      if (b == 0)
        Calc_MarkDivisionByZero(Calc.first);
      else
        Calc_Format(Calc.first, a / b);
      break;
    case CALC_KEY_MULTIPLY:
      Calc_Format(Calc.first, a * b);
      break;
    case CALC_KEY_SUBTRACT:
      Calc_Format(Calc.first, a - b);
      break;
    case CALC_KEY_ADD:
      Calc_Format(Calc.first, a + b);
      break;
  }
  Calc_SetText(Calc.second, "+");
  Calc.lastOp = Calc.op;
  Calc.op = 0;
  Calc.state = CALC_RESULT;
}

// Starting to type: a finished operand is replaced, and the state follows the operator.
static void Calc_BeginTyping() {
  if (Calc.state == CALC_FIRST_DONE) Calc_SetText(Calc.first, "+");
  if (Calc.state == CALC_SECOND_DONE) Calc_SetText(Calc.second, "+");
  Calc.state = Calc.op ? CALC_TYPING_SECOND : CALC_TYPING_FIRST;
}

void Calc_EnterDigit(char digit, char* operand) {
  if (Calc.state == CALC_ERROR) return;
  Calc_BeginTyping();
  Calc_EnsureSign(operand);
  char* digits = Calc_Digits(operand);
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
  if (Calc.state == CALC_ERROR) return;
  Calc_BeginTyping();
  Calc_EnsureSign(operand);
  char* digits = Calc_Digits(operand);
  if (digits[0] == 0)
    std::strcpy(digits, "0.");
  else if (!std::strchr(digits, '.'))
    std::strcat(digits, ".");
}

char* Calc_FinishEntry() {
  if (Calc.op) {
    Calc.state = CALC_SECOND_DONE;
    return Calc.second;
  }
  Calc.state = CALC_FIRST_DONE;
  return Calc.first;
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
  Calc_Format(Calc.memory, Calc_Parse(Calc.memory) + sign * x);
  if (Calc_IntegerDigits(Calc.memory) > CALC_MAX_DIGITS) {
    Calc_Format(Calc.memory, Calc_Parse(Calc.memory) - sign * x);
    Calc.memory[12] = 0;
    Calc.state = CALC_ERROR;
  }
}

void Calc_Command(int16_t code) {
  if (Calc.state == CALC_ERROR && code != CALC_KEY_CLEAR_ENTRY && code != CALC_KEY_CLEAR) return;
  switch (code) {
    case CALC_KEY_BACKSPACE:
      if (Calc.state == CALC_TYPING_FIRST || Calc.state == CALC_TYPING_SECOND) {
        char* digits = Calc_Digits(Calc_TypedOperand());
        size_t length = std::strlen(digits);
        if (length > 0) digits[length - 1] = 0;
      }
      break;
    case CALC_KEY_CLEAR_ENTRY:
      Calc_SetText(Calc.second, "+");
      if (Calc.state == CALC_ERROR || Calc.op == 0) Calc_Reset();
      break;
    case CALC_KEY_CLEAR:
      Calc_Reset();
      break;
    case CALC_KEY_MEMORY_CLEAR:
      Calc_FinishEntry();
      Calc_SetText(Calc.memory, "+");
      break;
    case CALC_KEY_MEMORY_RECALL:
      if (Calc_Parse(Calc.memory) != 0) Calc_SetText(Calc_FinishEntry(), Calc.memory);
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
      if (Calc.op && Calc.state != CALC_OPERATOR) Calc_Apply();
      Calc.op = code;
      Calc.state = CALC_OPERATOR;
      break;
    case CALC_KEY_SQRT:
      Calc.lastOp = 0;
      if (Calc.state == CALC_OPERATOR) {
        Calc_Format(Calc.second, std::sqrt(Calc_Parse(Calc.first)));
        Calc.state = CALC_SECOND_DONE;
      } else {
        char* x = Calc_FinishEntry();
        Calc_Format(x, std::sqrt(Calc_Parse(x)));
      }
      break;
    case CALC_KEY_RECIPROCAL:
      Calc.lastOp = 0;
      if (Calc.state == CALC_OPERATOR) {
        Calc_Reciprocal(Calc.second, Calc.first);
        Calc.state = CALC_SECOND_DONE;
      } else {
        char* x = Calc_FinishEntry();
        Calc_Reciprocal(x, x);
      }
      break;
    case CALC_KEY_SIGN: {
      char* target = Calc_TypedOperand();
      if (target[0] == '-')
        target[0] = '+';
      else if (target[0] == '+')
        target[0] = '-';
      else
        Calc_SetText(target, "-");
      break;
    }
    case CALC_KEY_EQUALS:
      if (Calc.state == CALC_FIRST_DONE && Calc.lastOp) Calc.op = Calc.lastOp;
      if (Calc.op) Calc_Apply();
      break;
    default:
      break;
  }
}

void Calc_Key(int16_t code) {
  char* operand = Calc_TypedOperand();
  if (code >= '0' && code <= '9')
    Calc_EnterDigit(static_cast<char>(code), operand);
  else if (code == '.')
    Calc_EnterPoint(operand);
  else
    Calc_Command(code);
  Calc_Display();
}

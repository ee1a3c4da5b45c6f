// The calculator: twelve-digit decimal texts, double-precision arithmetic,
// memory, square root, reciprocal, sign change, backspace and repeatable =.
#pragma once
#include <cstdint>

#include "devices/common/app_event.h"

constexpr int16_t CALC_TEXT_SIZE = 32;
constexpr int16_t CALC_MAX_DIGITS = 12;

// Key codes fed to Calc_Key besides '0'..'9', '.' and '=' (61).
constexpr int16_t CALC_KEY_BACKSPACE = 2;
constexpr int16_t CALC_KEY_CLEAR_ENTRY = 3;
constexpr int16_t CALC_KEY_CLEAR = 4;
constexpr int16_t CALC_KEY_MEMORY_CLEAR = 5;
constexpr int16_t CALC_KEY_MEMORY_RECALL = 6;
constexpr int16_t CALC_KEY_MEMORY_SUBTRACT = 7;
constexpr int16_t CALC_KEY_MEMORY_ADD = 8;
constexpr int16_t CALC_KEY_DIVIDE = 9;
constexpr int16_t CALC_KEY_MULTIPLY = 10;
constexpr int16_t CALC_KEY_SUBTRACT = 11;
constexpr int16_t CALC_KEY_ADD = 12;
constexpr int16_t CALC_KEY_SQRT = 13;
constexpr int16_t CALC_KEY_RECIPROCAL = 15;
constexpr int16_t CALC_KEY_SIGN = 16;
constexpr int16_t CALC_KEY_EQUALS = '=';

enum CalcState : int16_t {
  CALC_TYPING_FIRST = 0,   // typing the first operand
  CALC_OPERATOR = 1,       // an operator was just pressed
  CALC_TYPING_SECOND = 2,  // typing the second operand
  CALC_SECOND_DONE = 3,    // second operand finished by a function key
  CALC_FIRST_DONE = 4,     // first operand finished (a result, or a function key)
  CALC_RESULT = 5,         // a result about to be rounded into first
  CALC_ERROR = 8,
};

// Each text is a sign ('+' or '-') and decimal digits with at most one '.';
// the sign alone (or an empty text) is zero.
struct CalcData {
  char first[CALC_TEXT_SIZE];   // first operand and accumulator
  char second[CALC_TEXT_SIZE];  // second operand
  char repeat[CALC_TEXT_SIZE];  // operand reused by a repeated =
  char memory[CALC_TEXT_SIZE];
  int16_t op;      // pending operator: 0 or CALC_KEY_DIVIDE..CALC_KEY_ADD
  int16_t lastOp;  // operator applied last, for a repeated =
  CalcState state;
};

extern CalcData g_calc;

// The text the display shows now ("0." at start, "error" in the error state).
extern char CalcShown[CALC_TEXT_SIZE];

// Feeds one key code, then Calc_Display.
void Calc_Key(int16_t code);
void Calc_EnterDigit(char digit, char* operand);
void Calc_EnterPoint(char* operand);
void Calc_Command(int16_t code);
// Ends typing; returns the operand a function key acts on.
char* Calc_FinishEntry();
// Applies the pending operator.
void Calc_Apply();
double Calc_Parse(const char* text);
// "%12.13f" without leading blanks and trailing zeros, with a sign in front.
// A value too long for an operand text becomes a text of more than twelve
// integer digits, which the display reports as an error.
void Calc_Format(char* out, double value);
// Adds one to the digit before position cut of text, carrying to the left;
// returns 1 when the carry went past the first digit (a '1' was put in front
// and the last digit dropped).
int16_t Calc_RoundUp(char* text, int16_t cut);
// Normalises the shown operand, rounds it to twelve digits into CalcShown and
// draws it with the memory mark.
void Calc_Display();
// Clears the operands and the operators; memory and repeat stay.
void Calc_Reset();
// Back to the state at program start: everything empty.
void Calc_PowerOn();

// The calculator screen: runs until an upper silk-screen button (returns
// 80..89) or the home button (98).
int16_t Calculator();
// 100 + button index when a press that starts on a button ends on it, else 0.
int16_t Calc_HitTest(AppEvent* event);
// The key code a release on button index (0..25) feeds to Calc_Key.
int16_t Calc_KeyCodeOfButton(int16_t index);

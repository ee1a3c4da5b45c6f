// The test screen's calendar lines, redrawn once a second over what was there.
#include <cstdio>

#include "devices/organizer/app_clock.h"
#include "devices/organizer/lcd.h"
#include "devices/organizer/lunar.h"
#include "devices/organizer/text.h"

// "%d/%d %d:%d:%d星期%d" and "%d/%d年"
static const char PANEL_DATE_FORMAT[] = "%d/%d %d:%d:%d\xD0\xC7\xC6\xDA%d";
static const char PANEL_YEAR_FORMAT[] = "%d/%d\xC4\xEA";

void CalendarPanel() {
  const ClockTime& clock = DeviceClock;
  char line[48];
  std::snprintf(line, sizeof line, PANEL_DATE_FORMAT, clock.month, clock.day, clock.hour,
                clock.minute, clock.second, clock.weekday);
  Lcd_DrawText(0, 40, line, GRAY_BLACK, GRAY_WHITE);

  if (const char* term = Lunar_SolarTerm(&clock)) Lcd_DrawText(0, 100, term, GRAY_BLACK, GRAY_WHITE);

  LunarDate lunar = Lunar_FromSolar(&clock);
  if (lunar.month < 1) return;  // outside the years the lunar tables cover
  char cycleName[5];
  Lunar_CycleName(lunar.cycle, cycleName);
  Lcd_DrawText(0, 66, cycleName, GRAY_BLACK, GRAY_WHITE);
  Lcd_DrawText(38, 66, LunarMonthNames[lunar.month], GRAY_BLACK, GRAY_WHITE);
  Lcd_DrawText(88, 66, LunarDayNames[lunar.day], GRAY_BLACK, GRAY_WHITE);

  std::snprintf(line, sizeof line, PANEL_YEAR_FORMAT, clock.year, lunar.cycle);
  Lcd_DrawText(0, 120, line, GRAY_BLACK, GRAY_WHITE);
}

// Names of the lunar calendar, as GB2312 text for the ROM font.
#include "devices/organizer/lunar.h"

const char* const LunarStemNames[] = {
    "\xB8\xFD",  // 庚
    "\xD0\xC1",  // 辛
    "\xC8\xC9",  // 壬
    "\xB9\xEF",  // 癸
    "\xBC\xD7",  // 甲
    "\xD2\xD2",  // 乙
    "\xB1\xFB",  // 丙
    "\xB6\xA1",  // 丁
    "\xCE\xEC",  // 戊
    "\xBC\xBA",  // 己
};

const char* const LunarBranchNames[] = {
    "\xD7\xD3",  // 子
    "\xB3\xF3",  // 丑
    "\xD2\xFA",  // 寅
    "\xC3\xAE",  // 卯
    "\xB3\xBD",  // 辰
    "\xCB\xC8",  // 巳
    "\xCE\xE7",  // 午
    "\xCE\xB4",  // 未
    "\xC9\xEA",  // 申
    "\xD3\xCF",  // 酉
    "\xD0\xE7",  // 戌
    "\xBA\xA5",  // 亥
};

// Index 1..12; months 1..10 start with a blank so all twelve are 48 pixels wide.
const char* const LunarMonthNames[] = {
    nullptr,
    " \xD5\xFD \xD4\xC2",  //  正 月
    " \xB6\xFE \xD4\xC2",  //  二 月
    " \xC8\xFD \xD4\xC2",  //  三 月
    " \xCB\xC4 \xD4\xC2",  //  四 月
    " \xCE\xE5 \xD4\xC2",  //  五 月
    " \xC1\xF9 \xD4\xC2",  //  六 月
    " \xC6\xDF \xD4\xC2",  //  七 月
    " \xB0\xCB \xD4\xC2",  //  八 月
    " \xBE\xC5 \xD4\xC2",  //  九 月
    " \xCA\xAE \xD4\xC2",  //  十 月
    "\xCA\xAE\xD2\xBB\xD4\xC2",  // 十一月
    "\xCA\xAE\xB6\xFE\xD4\xC2",  // 十二月
};

// Index 1..30.
const char* const LunarDayNames[] = {
    nullptr,
    "\xB3\xF5 \xD2\xBB",  // 初 一
    "\xB3\xF5 \xB6\xFE",  // 初 二
    "\xB3\xF5 \xC8\xFD",  // 初 三
    "\xB3\xF5 \xCB\xC4",  // 初 四
    "\xB3\xF5 \xCE\xE5",  // 初 五
    "\xB3\xF5 \xC1\xF9",  // 初 六
    "\xB3\xF5 \xC6\xDF",  // 初 七
    "\xB3\xF5 \xB0\xCB",  // 初 八
    "\xB3\xF5 \xBE\xC5",  // 初 九
    "\xB3\xF5 \xCA\xAE",  // 初 十
    "\xCA\xAE \xD2\xBB",  // 十 一
    "\xCA\xAE \xB6\xFE",  // 十 二
    "\xCA\xAE \xC8\xFD",  // 十 三
    "\xCA\xAE \xCB\xC4",  // 十 四
    "\xCA\xAE \xCE\xE5",  // 十 五
    "\xCA\xAE \xC1\xF9",  // 十 六
    "\xCA\xAE \xC6\xDF",  // 十 七
    "\xCA\xAE \xB0\xCB",  // 十 八
    "\xCA\xAE \xBE\xC5",  // 十 九
    "\xB6\xFE \xCA\xAE",  // 二 十
    "\xD8\xA5 \xD2\xBB",  // 廿 一
    "\xD8\xA5 \xB6\xFE",  // 廿 二
    "\xD8\xA5 \xC8\xFD",  // 廿 三
    "\xD8\xA5 \xCB\xC4",  // 廿 四
    "\xD8\xA5 \xCE\xE5",  // 廿 五
    "\xD8\xA5 \xC1\xF9",  // 廿 六
    "\xD8\xA5 \xC6\xDF",  // 廿 七
    "\xD8\xA5 \xB0\xCB",  // 廿 八
    "\xD8\xA5 \xBE\xC5",  // 廿 九
    "\xC8\xFD \xCA\xAE",  // 三 十
};

// Index 0..23, from the first term of January.
const char* const SolarTermNames[] = {
    "\xD0\xA1 \xBA\xAE",  // 小 寒
    "\xB4\xF3 \xBA\xAE",  // 大 寒
    "\xC1\xA2 \xB4\xBA",  // 立 春
    "\xD3\xEA \xCB\xAE",  // 雨 水
    "\xBE\xAA \xD5\xDD",  // 惊 蛰
    "\xB4\xBA \xB7\xD6",  // 春 分
    "\xC7\xE5 \xC3\xF7",  // 清 明
    "\xB9\xC8 \xD3\xEA",  // 谷 雨
    "\xC1\xA2 \xCF\xC4",  // 立 夏
    "\xD0\xA1 \xC2\xFA",  // 小 满
    "\xC3\xA2 \xD6\xD6",  // 芒 种
    "\xCF\xC4 \xD6\xC1",  // 夏 至
    "\xD0\xA1 \xCA\xEE",  // 小 暑
    "\xB4\xF3 \xCA\xEE",  // 大 暑
    "\xC1\xA2 \xC7\xEF",  // 立 秋
    "\xB4\xA6 \xCA\xEE",  // 处 暑
    "\xB0\xD7 \xC2\xB6",  // 白 露
    "\xC7\xEF \xB7\xD6",  // 秋 分
    "\xBA\xAE \xC2\xB6",  // 寒 露
    "\xCB\xAA \xBD\xB5",  // 霜 降
    "\xC1\xA2 \xB6\xAC",  // 立 冬
    "\xD0\xA1 \xD1\xA9",  // 小 雪
    "\xB4\xF3 \xD1\xA9",  // 大 雪
    "\xB6\xAC \xD6\xC1",  // 冬 至
};

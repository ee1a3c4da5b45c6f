/*
 * Drives Key_CollectEvents with fake key and character readers and a queue sink, then checks that
 * it reads the key first and the character second, and queues an EV_KEY event, then an EV_CHAR
 * event, for whichever of them is not KEY_NONE. Each reader hands out its global once and then
 * clears it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devices/common/app_event.h"

namespace {

int16_t g_key;
int16_t g_char;
std::vector<AppEvent> g_queued;
std::string g_reads;

// Each read appends "k" so the order of calls can be asserted; resetting the key to KEY_NONE means
// a second read would find nothing.
int16_t ReadKey() {
  g_reads += "k";
  int16_t key = g_key;
  g_key = KEY_NONE;
  return key;
}

int16_t ReadChar() {
  g_reads += "c";
  int16_t character = g_char;
  g_char = KEY_NONE;
  return character;
}

void Queue(const AppEvent* event) { g_queued.push_back(*event); }

struct KeyCase {
  int16_t key;
  int16_t character;
  std::vector<AppEvent> expected;
};

TEST(KeyCollectEvents, QueuesKeyThenCharacter) {
  const int16_t hanzi = static_cast<int16_t>(0xA1B0);  // bytes B0 A1
  const KeyCase cases[] = {
      {KEY_NONE, KEY_NONE, {}},
      {5, KEY_NONE, {{EV_KEY, 5, 0, 0}}},
      {KEY_NONE, 'a', {{EV_CHAR, 'a', 0, 0}}},
      {0, hanzi, {{EV_KEY, 0, 0, 0}, {EV_CHAR, hanzi, 0, 0}}},
  };
  // The case with key 0 expects an EV_KEY event, so 0 counts as a real key and KEY_NONE is some
  // other value.
  for (const KeyCase& c : cases) {
    g_key = c.key;
    g_char = c.character;
    g_queued.clear();
    g_reads.clear();
    Key_CollectEvents(ReadKey, ReadChar, Queue);
    // Both readers are called exactly once, in this order, even when the key reader already gave
    // an event.
    EXPECT_EQ(g_reads, "kc");
    ASSERT_EQ(g_queued.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); i++) {
      // Only type and x are compared; the other AppEvent fields are left unchecked.
      EXPECT_EQ(g_queued[i].type, c.expected[i].type);
      EXPECT_EQ(g_queued[i].x, c.expected[i].x);
    }
  }
}

}  // namespace

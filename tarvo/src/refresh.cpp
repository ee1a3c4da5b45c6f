// The drawing surfaces, the surface lock, blits and their queue, the refresh
// that puts the LCDs and the face on the screen, and sprites.
//
// Surfaces are 32-bit pixel buffers of the platform layer and are never lost,
// so nothing here restores them. The surface lock (a semaphore of count 1) is
// held for every pixel lock and blit; a refresh holds it from start to end, so
// only one refresh runs at a time.
#include <algorithm>
#include <cstring>

#include "platform/gui/resources.h"
#include "platform/gui/window.h"
#include "platform/thread/stop_guard.h"
#include "tarvo/src/state.h"

using namespace tarvo::detail;

bool tarvo::detail::SetUpSurfaces() {
  TarvoState* t = g_tarvo;
  int width = 1, height = 1;
  for (const TarvoLcd& lcd : t->desc.lcd) {
    if (lcd.width == 0) continue;
    width = std::max(width, lcd.width);
    height = std::max(height, lcd.height);
  }
  t->drawing.work = std::make_unique<plat::Surface>(width, height);
  t->drawing.work->set_color_key(plat::match_color(*t->drawing.work, 0));
  t->drawing.drawing_ready = true;
  return true;
}

void tarvo::detail::ReleaseSurfaces() {
  TarvoState* t = g_tarvo;
  t->drawing.drawing_ready = false;
  {
    plat::StopGuard guard;
    std::lock_guard lock(t->drawing.sprites_mutex);
    t->drawing.sprites.clear();
  }
  t->drawing.changed.clear();
  for (TarvoLcdSeen& seen : t->drawing.lcd_seen) seen = TarvoLcdSeen{};
  t->drawing.work.reset();
  t->drawing.face.reset();
  t->drawing.button.reset();
}

bool tarvo::detail::LockSurfaces() {
  TarvoState* t = g_tarvo;
  return t != nullptr && t->drawing.surface_lock && t->drawing.surface_lock->acquire();
}

void tarvo::detail::UnlockSurfaces() { g_tarvo->drawing.surface_lock->release(); }

namespace {

bool overlap(const TarvoRect& a, const TarvoRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Beyond this many rectangles a refresh presents the one around them all:
// each present has a fixed cost.
constexpr size_t kMostRects = 16;

// Notes a face rectangle drawn on, clipped to what the window shows. The
// caller holds the surface lock.
void note_changed(const TarvoRect& drawn) {
  TarvoState* t = g_tarvo;
  const plat::Surface& face = *t->drawing.face;
  const TarvoRect& shown = t->desc.face_rect;
  const TarvoRect r{std::max({drawn.left, shown.left, 0}), std::max({drawn.top, shown.top, 0}),
                    std::min({drawn.right, shown.right, face.width()}),
                    std::min({drawn.bottom, shown.bottom, face.height()})};
  if (r.empty()) return;
  std::vector<TarvoRect>& changed = t->drawing.changed;
  if (std::find(changed.begin(), changed.end(), r) != changed.end()) return;
  changed.push_back(r);
  if (changed.size() <= kMostRects) return;
  TarvoRect around = changed.front();
  for (const TarvoRect& c : changed)
    around = {std::min(around.left, c.left), std::min(around.top, c.top),
              std::max(around.right, c.right), std::max(around.bottom, c.bottom)};
  changed.assign(1, around);
}

void blit_locked(const TarvoBlit& b) {
  if (b.dest == nullptr || b.source == nullptr || b.dest_surface == nullptr ||
      b.source_surface == nullptr)
    return;
  plat::blit(*b.dest_surface, *b.dest, *b.source_surface, *b.source, b.color_key != 0);
  if (b.dest_surface == g_tarvo->drawing.face.get()) note_changed(*b.dest);
}

// Hands the window the face rectangles that changed, or the whole face when
// it has shown none yet, and keeps the copy captures read in step.
void present_changes(plat::Window* window, bool whole) {
  TarvoState* t = g_tarvo;
  const plat::Surface& face = *t->drawing.face;
  const TarvoRect& shown = t->desc.face_rect;
  std::vector<uint8_t>& presented = t->drawing.presented;
  t->drawing.last_presented.clear();
  if (whole) {
    presented.assign(face.bits(), face.bits() + size_t(face.pitch()) * face.height());
    plat::present(window, face, shown, plat::Point{0, 0});
    t->drawing.last_presented.push_back(shown);
    return;
  }
  const size_t pixel_bytes = size_t(face.bits_per_pixel() / 8);
  for (const TarvoRect& r : t->drawing.changed) {
    for (int y = r.top; y < r.bottom; ++y) {
      const size_t at = size_t(y) * face.pitch() + size_t(r.left) * pixel_bytes;
      std::memcpy(presented.data() + at, face.bits() + at, size_t(r.width()) * pixel_bytes);
    }
    plat::present(window, face, r, plat::Point{r.left - shown.left, r.top - shown.top});
    t->drawing.last_presented.push_back(r);
  }
}

}  // namespace

void tarvo::detail::Blit(const TarvoRect* dest, plat::Surface* dest_surface,
                         const TarvoRect* source, plat::Surface* source_surface, bool color_key) {
  if (!LockSurfaces()) return;
  blit_locked({dest, dest_surface, source, source_surface, uint8_t(color_key ? 1 : 0)});
  UnlockSurfaces();
}

// Sixteen slots; when the queue is full the oldest entry makes room, so at
// most fifteen wait.
void tarvo::detail::QueueBlit(const TarvoBlit& blit) {
  TarvoState* t = g_tarvo;
  plat::StopGuard guard;
  std::lock_guard lock(t->drawing.blit_mutex);
  t->drawing.blits[t->drawing.blit_head] = blit;
  t->drawing.blit_head = int16_t((t->drawing.blit_head + 1) % TARVO_BLIT_SLOTS);
  if (t->drawing.blit_head == t->drawing.blit_tail)
    t->drawing.blit_tail = int16_t((t->drawing.blit_tail + 1) % TARVO_BLIT_SLOTS);
}

bool tarvo::detail::TakeBlit(TarvoBlit& blit) {
  TarvoState* t = g_tarvo;
  plat::StopGuard guard;
  std::lock_guard lock(t->drawing.blit_mutex);
  if (t->drawing.blit_tail == t->drawing.blit_head) return false;
  blit = t->drawing.blits[t->drawing.blit_tail];
  t->drawing.blit_tail = int16_t((t->drawing.blit_tail + 1) % TARVO_BLIT_SLOTS);
  return true;
}

// Draws what changed since the last refresh and presents only that: the
// queued key pictures, each LCD whose frame, colours or face area changed
// (an LCD drawn again covers the LCDs after it, so they follow), and the
// sprites drawn meanwhile. An unchanged screen costs a comparison of the
// frame buffers.
void tarvo::detail::Refresh() {
  TarvoState* t = g_tarvo;
  if (t == nullptr || !t->drawing.drawing_ready || !t->shared.dirty) return;
  if (!LockSurfaces()) return;
  if (!t->drawing.drawing_ready) {
    UnlockSurfaces();
    return;
  }
  ++t->shared.refresh_starts;
  TarvoBlit queued;
  while (TakeBlit(queued)) blit_locked(queued);
  t->shared.dirty = 0;
  plat::Window* window = t->shared.window;
  const plat::Surface& face = *t->drawing.face;
  // Nothing shown yet: everything is drawn and presented.
  const bool whole = window != nullptr &&
                     t->drawing.presented.size() != size_t(face.pitch()) * face.height();
  for (int i = 0; i < 2; ++i) {
    const TarvoLcd& lcd = t->desc.lcd[i];
    if (lcd.width == 0) continue;
    TarvoLcdSeen& seen = t->drawing.lcd_seen[i];
    bool draw = TakeLcdFrame(lcd, seen) || whole;
    for (size_t c = 0; !draw && c < t->drawing.changed.size(); ++c)
      draw = overlap(t->drawing.changed[c], lcd.dest);
    if (!draw) continue;
    ConvertLcd(seen.lcd, *t->drawing.work);
    plat::blit(*t->drawing.face, lcd.dest, *t->drawing.work,
               TarvoRect::of(0, 0, lcd.width, lcd.height), false);
    note_changed(lcd.dest);
  }
  if (window != nullptr) {
    plat::Point origin = plat::client_origin_on_screen(window);
    t->shared.origin_x = origin.x;
    t->shared.origin_y = origin.y;
    present_changes(window, whole);
  }
  t->drawing.changed.clear();
  ++t->shared.refreshes;
  UnlockSurfaces();
}

TarvoSurface* Tarvo_LoadSprite(const char* name) {
  TarvoState* t = g_tarvo;
  if (t == nullptr || name == nullptr || !t->drawing.drawing_ready) return nullptr;
  std::unique_ptr<plat::Surface> sprite = plat::load_bitmap_surface(name);
  if (!sprite) return nullptr;
  sprite->set_color_key(plat::match_color(*sprite, 0));
  plat::StopGuard guard;
  std::lock_guard lock(t->drawing.sprites_mutex);
  t->drawing.sprites.push_back(std::move(sprite));
  return t->drawing.sprites.back().get();
}

void Tarvo_DrawSprite(const TarvoRect* destination, const TarvoRect* source, TarvoSurface* sprite,
                      int transparent) {
  TarvoState* t = g_tarvo;
  if (t == nullptr || sprite == nullptr || destination == nullptr || source == nullptr) return;
  if (!LockSurfaces()) return;
  if (t->drawing.drawing_ready && t->drawing.face) {
    plat::blit(*t->drawing.face, *destination, *sprite, *source, transparent != 0);
    note_changed(*destination);
  }
  UnlockSurfaces();
}

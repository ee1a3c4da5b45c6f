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
  for (const TarvoLcd& lcd : t->lcd) {
    if (lcd.width == 0) continue;
    width = std::max(width, lcd.width);
    height = std::max(height, lcd.height);
  }
  t->work = std::make_unique<plat::Surface>(width, height);
  t->work->set_color_key(plat::match_color(*t->work, 0));
  t->drawing_ready = true;
  return true;
}

void tarvo::detail::ReleaseSurfaces() {
  TarvoState* t = g_tarvo;
  t->drawing_ready = false;
  {
    plat::StopGuard guard;
    std::lock_guard lock(t->sprites_mutex);
    t->sprites.clear();
  }
  t->work.reset();
  t->face.reset();
  t->button.reset();
}

bool tarvo::detail::LockSurfaces() {
  TarvoState* t = g_tarvo;
  return t != nullptr && t->surface_lock && t->surface_lock->acquire();
}

void tarvo::detail::UnlockSurfaces() { g_tarvo->surface_lock->release(); }

namespace {

void blit_locked(const TarvoBlit& b) {
  if (b.dest == nullptr || b.source == nullptr || b.dest_surface == nullptr ||
      b.source_surface == nullptr)
    return;
  plat::blit(*b.dest_surface, *b.dest, *b.source_surface, *b.source, b.color_key != 0);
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
  std::lock_guard lock(t->blit_mutex);
  t->blits[t->blit_head] = blit;
  t->blit_head = int16_t((t->blit_head + 1) % TARVO_BLIT_SLOTS);
  if (t->blit_head == t->blit_tail) t->blit_tail = int16_t((t->blit_tail + 1) % TARVO_BLIT_SLOTS);
}

bool tarvo::detail::TakeBlit(TarvoBlit& blit) {
  TarvoState* t = g_tarvo;
  plat::StopGuard guard;
  std::lock_guard lock(t->blit_mutex);
  if (t->blit_tail == t->blit_head) return false;
  blit = t->blits[t->blit_tail];
  t->blit_tail = int16_t((t->blit_tail + 1) % TARVO_BLIT_SLOTS);
  return true;
}

void tarvo::detail::Refresh() {
  TarvoState* t = g_tarvo;
  if (t == nullptr || !t->drawing_ready || !t->dirty) return;
  if (!LockSurfaces()) return;
  if (!t->drawing_ready) {
    UnlockSurfaces();
    return;
  }
  ++t->refresh_starts;
  TarvoBlit queued;
  while (TakeBlit(queued)) blit_locked(queued);
  t->dirty = 0;
  for (const TarvoLcd& lcd : t->lcd) {
    if (lcd.width == 0) continue;
    ConvertLcd(lcd, *t->work);
    plat::blit(*t->face, lcd.dest, *t->work, TarvoRect::of(0, 0, lcd.width, lcd.height), false);
  }
  plat::Window* window = t->window;
  if (window != nullptr) {
    plat::Point origin = plat::client_origin_on_screen(window);
    t->origin_x = origin.x;
    t->origin_y = origin.y;
    // The window keeps showing the last picture it was given, so an unchanged
    // face needs no new one: an idle simulator then costs almost nothing.
    const plat::Surface& face = *t->face;
    const size_t size = size_t(face.pitch()) * face.height();
    if (t->presented.size() != size || std::memcmp(t->presented.data(), face.bits(), size) != 0) {
      t->presented.assign(face.bits(), face.bits() + size);
      plat::present(window, face, t->face_rect, plat::Point{0, 0});
    }
  }
  ++t->refreshes;
  UnlockSurfaces();
}

TarvoSurface* Tarvo_LoadSprite(const char* name) {
  TarvoState* t = g_tarvo;
  if (t == nullptr || name == nullptr || !t->drawing_ready) return nullptr;
  std::unique_ptr<plat::Surface> sprite = plat::load_bitmap_surface(name);
  if (!sprite) return nullptr;
  sprite->set_color_key(plat::match_color(*sprite, 0));
  plat::StopGuard guard;
  std::lock_guard lock(t->sprites_mutex);
  t->sprites.push_back(std::move(sprite));
  return t->sprites.back().get();
}

void Tarvo_DrawSprite(const TarvoRect* destination, const TarvoRect* source, TarvoSurface* sprite,
                      int transparent) {
  TarvoState* t = g_tarvo;
  if (t == nullptr || sprite == nullptr || destination == nullptr || source == nullptr) return;
  if (!LockSurfaces()) return;
  if (t->drawing_ready && t->face)
    plat::blit(*t->face, *destination, *sprite, *source, transparent != 0);
  UnlockSurfaces();
}

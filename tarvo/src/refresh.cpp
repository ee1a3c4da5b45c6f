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
  for (const TarvoLcd& lcd : t->desc.lcd) {
    if (lcd.width == 0) continue;
    ConvertLcd(lcd, *t->drawing.work);
    plat::blit(*t->drawing.face, lcd.dest, *t->drawing.work,
               TarvoRect::of(0, 0, lcd.width, lcd.height), false);
  }
  plat::Window* window = t->shared.window;
  if (window != nullptr) {
    plat::Point origin = plat::client_origin_on_screen(window);
    t->shared.origin_x = origin.x;
    t->shared.origin_y = origin.y;
    // The window keeps showing the last picture it was given, so an unchanged
    // face needs no new one: an idle simulator then costs almost nothing.
    const plat::Surface& face = *t->drawing.face;
    const size_t size = size_t(face.pitch()) * face.height();
    if (t->drawing.presented.size() != size ||
        std::memcmp(t->drawing.presented.data(), face.bits(), size) != 0) {
      t->drawing.presented.assign(face.bits(), face.bits() + size);
      plat::present(window, face, t->desc.face_rect, plat::Point{0, 0});
    }
  }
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
  if (t->drawing.drawing_ready && t->drawing.face)
    plat::blit(*t->drawing.face, *destination, *sprite, *source, transparent != 0);
  UnlockSurfaces();
}

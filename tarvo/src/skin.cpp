// The skin: the face surface, the window's outline, the face keys with their
// shapes and images, and dragging the borderless window by its face.
#include "platform/gui/resources.h"
#include "platform/gui/window.h"
#include "tarvo/src/state.h"

using namespace tarvo::detail;

void tarvo::detail::BuildFace() {
  TarvoState* t = g_tarvo;
  const int w = t->desc.window_width, h = t->desc.window_height;
  // An LCD that fills the window needs no face picture.
  if (!(t->desc.face_rect == t->desc.lcd[0].dest) && t->desc.face_name != nullptr) {
    std::unique_ptr<plat::Surface> bitmap = plat::load_bitmap_surface(t->desc.face_name);
    if (bitmap && bitmap->width() >= w && bitmap->height() >= h) {
      bitmap->set_color_key(plat::match_color(*bitmap, 0));
      t->drawing.face = std::move(bitmap);
      return;
    }
  }
  t->drawing.face = std::make_unique<plat::Surface>(w, h);
}

// The window keeps every face pixel but the transparent ones: black when the
// face has any black pixel, otherwise the colour of its top-left corner.
void tarvo::detail::BuildWindowShape() {
  TarvoState* t = g_tarvo;
  const int w = t->desc.window_width, h = t->desc.window_height;
  if (w <= 0 || h <= 0) return;
  plat::PixelMask mask;
  mask.width = w;
  mask.height = h;
  mask.inside.assign(size_t(w) * h, 1);
  const plat::Surface& face = *t->drawing.face;
  uint32_t transparent = plat::match_color(face, 0);
  for (int pass = 0; pass < 2; ++pass) {
    int removed = 0;
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y)
        if (face.pixel(x, y) == transparent) {
          mask.inside[size_t(y) * w + x] = 0;
          ++removed;
        }
    if (removed > 0) break;
    transparent = face.pixel(0, 0);
  }
  plat::set_window_mask(t->shared.window, mask);
}

void tarvo::detail::RegisterKeys() {
  TarvoState* t = g_tarvo;
  if (t->desc.key_decls.empty()) return;
  t->drawing.button = plat::load_bitmap_surface(t->desc.button_name);
  if (!t->drawing.button) return;
  t->drawing.button->set_color_key(plat::match_color(*t->drawing.button, 0));
  const uint32_t black = plat::match_color(*t->drawing.button, 0);
  t->ui.keys.reserve(TARVO_MAX_KEYS);
  for (const TarvoKeyDecl& d : t->desc.key_decls) {
    if (int(t->ui.keys.size()) >= TARVO_MAX_KEYS) break;
    TarvoKey key;
    key.code = d.code;
    key.pressed = 0;
    key.up = TarvoRect::of(d.up_x, d.up_y, d.width, d.height);
    key.down = TarvoRect::of(d.down_x, d.down_y, d.width, d.height);
    key.face = TarvoRect::of(d.x, d.y, d.width, d.height);
    key.hit = key.face;
    const int kw = std::max(d.width, 0), kh = std::max(d.height, 0);
    key.shape.assign(size_t(kw) * kh, 1);
    // Black pixels of the released image are neither drawn nor clickable;
    // pixels outside the button bitmap count as black.
    for (int x = 0; x < kw; ++x)
      for (int y = 0; y < kh; ++y) {
        const int bx = d.up_x + x, by = d.up_y + y;
        const bool outside = bx < 0 || by < 0 || bx >= t->drawing.button->width() ||
                             by >= t->drawing.button->height();
        if (outside || t->drawing.button->pixel(bx, by) == black) key.shape[size_t(y) * kw + x] = 0;
      }
    t->ui.keys.push_back(std::move(key));
    DrawKey(t->ui.keys.back());
  }
}

bool tarvo::detail::KeyContains(const TarvoKey& key, plat::Point p) {
  if (!key.face.contains(p)) return false;
  const int kw = key.face.width();
  return key.shape[size_t(p.y - key.face.top) * kw + (p.x - key.face.left)] != 0;
}

// Queues the key's image for the next refresh.
void tarvo::detail::DrawKey(TarvoKey& key) {
  TarvoState* t = g_tarvo;
  t->shared.dirty = 1;
  QueueBlit({&key.face, t->drawing.face.get(), key.pressed ? &key.down : &key.up,
             t->drawing.button.get(), 1});
  if (t->shared.period == 0) Tarvo_UpdateScreen();
}

void tarvo::detail::DragStart(plat::Point client_point) {
  TarvoState* t = g_tarvo;
  if (t->desc.caption) return;
  t->ui.grab = client_point;
  t->ui.dragging = 1;
  if (t->desc.pen_area.contains(client_point)) t->ui.dragging = 0;
  for (const TarvoKey& key : t->ui.keys)
    if (key.hit.contains(client_point)) t->ui.dragging = 0;
}

void tarvo::detail::DragStep() {
  TarvoState* t = g_tarvo;
  const plat::Point cursor = plat::cursor_position();
  const int x = cursor.x - t->ui.grab.x, y = cursor.y - t->ui.grab.y;
  t->shared.origin_x = x;
  t->shared.origin_y = y;
  plat::move_window(t->shared.window, x, y);
  if (t->shared.period == 0) Tarvo_UpdateScreen();
}

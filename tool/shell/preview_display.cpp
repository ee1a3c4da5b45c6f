/*
 * Draws the main window's client area into a back buffer and shows it. init_display makes an 800 x
 * 800 output surface and the client-sized back buffer, then paints the fixed background once.
 * load_input_surface converts the RGB input picture to a surface, and show_input_picture blits it
 * into the left well. refresh_output runs only after mark_output_refresh: it decodes
 * g_device_image into the output surface, blits the used part into the right well and presents.
 * present copies the whole back buffer to the window and records the client origin that the loop
 * uses to convert the cursor.
 */
#include "tool/shell/preview_display.h"

#include "platform/gui/window.h"
#include "tool/convert/conversion.h"
#include "tool/convert/device_image.h"
#include "tool/convert/picture.h"
#include "tool/shell/main_window.h"
#include "tool/shell/window_state.h"

namespace dravik {

PreviewDisplay g_display;

namespace {

// Two raised panels, each with a sunken well frame; d shifts to the output side.
void draw_panel(plat::SurfaceLock& lock, int d, uint32_t light, uint32_t shadow, uint32_t black) {
  lock.horizontal_run(6 + d, 57, 267 - 6 + 1, light);
  lock.vertical_run(6 + d, 57, 339 - 57 + 1, light);
  lock.horizontal_run(6 + d, 340, 268 - 6 + 1, shadow);
  lock.horizontal_run(6 + d, 341, 269 - 6 + 1, black);
  lock.vertical_run(268 + d, 57, 340 - 57 + 1, shadow);
  lock.vertical_run(269 + d, 57, 341 - 57 + 1, black);
  lock.horizontal_run(11 + d, 83, 262 - 11 + 1, shadow);
  lock.vertical_run(11 + d, 83, 334 - 83 + 1, shadow);
  lock.horizontal_run(12 + d, 84, 261 - 12 + 1, black);
  lock.vertical_run(12 + d, 84, 334 - 84 + 1, black);
  lock.horizontal_run(11 + d, 335, 263 - 11 + 1, light);
  lock.vertical_run(263 + d, 83, 335 - 83 + 1, light);
}

// Corners inclusive, as the layout gives them.
void fill_rect(plat::SurfaceLock& lock, int left, int top, int right, int bottom, uint32_t value) {
  lock.fill_rect(plat::Rect{left, top, right + 1, bottom + 1}, value);
}

}  // namespace

bool init_display() {
  // Existing surfaces are dropped first, so a repeated init leaves no stale surfaces behind.
  release_display();
  g_display.output = std::make_unique<plat::Surface>(kOutputSurfaceSide, kOutputSurfaceSide, 32);
  g_display.back_buffer = std::make_unique<plat::Surface>(kClientWidth, kClientHeight, 32);
  if (!g_display.output || !g_display.back_buffer) {
    release_display();
    return false;
  }
  draw_background(*g_display.back_buffer);
  // Marked so that the first refresh_output draws the output well and presents.
  mark_output_refresh();
  return true;
}

void release_display() {
  g_display.back_buffer.reset();
  g_display.output.reset();
  g_display.input.reset();
  g_display.button_sheet.reset();
  g_display.present_needed = false;
}

bool display_ready() { return g_display.back_buffer && g_display.output; }

void draw_background(plat::Surface& surface) {
  // Every colour is matched once, then written by whole rows and rectangles
  // in one pass, in the layout's order (later pieces cover earlier ones).
  const uint32_t D = plat::match_color(surface, kColorWindow);
  const uint32_t A = plat::match_color(surface, kColorInputWell);
  const uint32_t K = plat::match_color(surface, kColorOutputWell);
  const uint32_t B = plat::match_color(surface, kColorSliderPanel);
  const uint32_t C = plat::match_color(surface, kColorToolPanel);
  const uint32_t E = plat::match_color(surface, kColorShadow);
  const uint32_t F = plat::match_color(surface, kColorLight);
  const uint32_t G = plat::match_color(surface, kColorBlack);
  const uint32_t H = plat::match_color(surface, kColorGroove);
  const uint32_t I = plat::match_color(surface, kColorGrooveLight);
  const uint32_t J = plat::match_color(surface, kColorMinorTick);
  {
    plat::SurfaceLock lock(surface);
    // If the lock fails, nothing is painted and the labels are skipped too. The caller is not
    // told.
    if (!lock.ok()) return;
    fill_rect(lock, 0, 0, kClientWidth - 1, kClientHeight - 1, D);
    fill_rect(lock, kInputWellLeft, kWellTop, kInputWellLeft + kWellSize - 1,
              kWellTop + kWellSize - 1, A);
    fill_rect(lock, kOutputWellLeft, kWellTop, kOutputWellLeft + kWellSize - 1,
              kWellTop + kWellSize - 1, K);
    // The slider panel spans x 250..581 and the tool panel x 0..247. Both lie within rows 2..40,
    // and a shadow and light column at x 248 and 249 separates them.
    fill_rect(lock, 250, 2, 581, 40, B);
    fill_rect(lock, 0, 2, 247, 40, C);
    // Shadow-and-light double lines at rows 0/1 and 41/42 border the tool bar across the full
    // 582-pixel width.
    lock.horizontal_run(0, 0, 582, E);
    lock.horizontal_run(0, 1, 582, F);
    lock.horizontal_run(0, 41, 582, E);
    lock.horizontal_run(0, 42, 582, F);
    lock.vertical_run(248, 1, 41, E);
    lock.vertical_run(249, 1, 41, F);
    // The slider groove.
    lock.horizontal_run(261, 16, 569 - 261 + 1, E);
    lock.horizontal_run(261, 17, 569 - 261 + 1, G);
    lock.horizontal_run(261, 18, 569 - 261 + 1, H);
    lock.horizontal_run(261, 19, 569 - 261 + 1, I);
    lock.vertical_run(260, 16, 3, E);
    lock.vertical_run(570, 16, 4, I);
    lock.put_pixel(569, 17, H);
    // Ticks below it: minor every 6 pixels, major every 60 over them.
    for (int j = 0; j <= 50; ++j) lock.vertical_run(265 + 6 * j, 31, 3, J);
    for (int j = 0; j <= 5; ++j) lock.vertical_run(265 + 60 * j, 31, 5, G);
    draw_panel(lock, 0, F, E, G);
    draw_panel(lock, 306, F, E, G);
  }
  plat::draw_text(surface, {14, 63}, "输入图象：", kColorInputLabel);
  plat::draw_text(surface, {320, 63}, "输出图象：", kColorOutputLabel);
}

void clear_wells() {
  // Without a back buffer there is nothing to clear. Nothing is presented here either way.
  if (!g_display.back_buffer) return;
  plat::Surface& surface = *g_display.back_buffer;
  const uint32_t A = plat::match_color(surface, kColorInputWell);
  const uint32_t K = plat::match_color(surface, kColorOutputWell);
  plat::SurfaceLock lock(surface);
  if (!lock.ok()) return;
  fill_rect(lock, kInputWellLeft, kWellTop, kInputWellLeft + kWellSize - 1,
            kWellTop + kWellSize - 1, A);
  fill_rect(lock, kOutputWellLeft, kWellTop, kOutputWellLeft + kWellSize - 1,
            kWellTop + kWellSize - 1, K);
}

plat::Rect placement_rect(int well_left, int width, int height) {
  // Each direction is decided separately. With well_left 13, a width of 100 gives x = 13 + 75 = 88
  // and w = 100. A width of 400 gives x = 13 and w = 250, so the blit shrinks it.
  int x = well_left, w = kWellSize, y = kWellTop, h = kWellSize;
  if (width < kWellSize) {
    x = well_left + (kWellSize - width) / 2;
    w = width;
  }
  if (height < kWellSize) {
    y = kWellTop + (kWellSize - height) / 2;
    h = height;
  }
  return plat::Rect::of(x, y, w, h);
}

void load_input_surface() {
  // The old surface is dropped first, so a picture that cannot be shown leaves the well without
  // one.
  g_display.input.reset();
  if (!g_input_picture || !g_input_picture->has_pixels() || g_input_picture->width <= 0 ||
      g_input_picture->height <= 0)
    return;
  const Picture& picture = *g_input_picture;
  auto surface = std::make_unique<plat::Surface>(picture.width, picture.height, 32);
  {
    plat::SurfaceLock lock(*surface);
    // If the lock fails, the new surface is discarded and the input stays empty.
    if (!lock.ok()) return;
    // A row at a time: the surface is 32-bit, so each pixel is one word.
    for (int y = 0; y < picture.height; ++y) {
      // Surface rows are addressed by the lock's pitch, which may exceed width * 4. Picture rows
      // are packed at width * 3 bytes.
      auto* row = reinterpret_cast<uint32_t*>(lock.address() + static_cast<size_t>(y) * lock.pitch());
      const uint8_t* in = picture.rgb.data() + static_cast<size_t>(y) * picture.width * 3;
      for (int x = 0; x < picture.width; ++x, in += 3) row[x] = plat::rgb(in[0], in[1], in[2]);
    }
  }
  g_display.input = std::move(surface);
}

void show_input_picture() {
  if (!g_display.input || !g_display.back_buffer) return;
  const plat::Surface& input = *g_display.input;
  plat::blit(*g_display.back_buffer, placement_rect(kInputWellLeft, input.width(), input.height()),
             input, plat::Rect::of(0, 0, input.width(), input.height()));
  mark_output_refresh();
}

void mark_output_refresh() { g_output_dirty = true; }

void refresh_output() {
  if (!g_output_dirty || !display_ready()) return;
  // The mark is cleared before drawing, so one mark gives exactly one redraw.
  g_output_dirty = false;
  const int width = g_device_image.width;
  const int height = g_device_image.height;
  // With an empty device image, nothing is decoded or blitted and the right well keeps what it
  // had, but the back buffer is still presented.
  if (width > 0 && height > 0) {
    plat::Surface& output = *g_display.output;
    {
      plat::SurfaceLock lock(output);
      if (lock.ok()) {
        PixelTarget target{lock.address(), lock.width(), lock.height(), lock.pitch(),
                           PixelTarget::Xrgb32};
        // The image is decoded into the top-left of the output surface with the current scan mode
        // and depth. Only its width x height part is blitted.
        decode_device_image(target, 0, 0, width, height, g_device_image.data.data(),
                            g_settings.scanMode, g_settings.grayBits);
      }
    }
    plat::blit(*g_display.back_buffer, placement_rect(kOutputWellLeft, width, height), output,
               plat::Rect::of(0, 0, width, height));
  }
  present();
}

void present() {
  plat::Window* window = main_window();
  if (!window || !g_display.back_buffer) return;
  // The origin is re-read on every present, so window moves reach the pointer conversion after the
  // next present.
  g_display.client_origin = plat::client_origin_on_screen(window);
  plat::present(window, *g_display.back_buffer, plat::Rect::of(0, 0, kClientWidth, kClientHeight),
                {0, 0});
}

}  // namespace dravik

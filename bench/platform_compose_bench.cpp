// Time per call of composing a 460 x 448 face and presenting it to a window,
// offscreen: 107 colour-keyed 16 x 14 key images and a 320 x 240 picture are
// blitted onto the face, then the face is presented. Prints microseconds per
// call. Target: under 1 ms.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/gui/application.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/surface.h"
#include "platform/gui/window.h"

int main(int argc, char** argv) {
  const int calls = argc > 1 ? std::atoi(argv[1]) : 2000;
  plat::ensure_application();
  plat::WindowOptions options;
  options.title = "bench";
  options.client_width = 460;
  options.client_height = 448;
  options.style = plat::WindowStyle::Skinned;
  plat::Window* window = plat::create_window(options);
  plat::show_window(window, plat::SW_SHOW);

  plat::Surface face(460, 448), keys(453, 290), picture(320, 240);
  {
    plat::SurfaceLock lock(keys);
    for (int y = 0; y < 290; ++y)
      for (int x = 0; x < 453; ++x) lock.put_pixel(x, y, (x + y) % 5 == 0 ? 0 : plat::rgb(x, y, 90));
  }
  picture.fill(plat::rgb(10, 200, 30));
  face.fill(plat::rgb(200, 200, 168));

  auto compose = [&] {
    for (int k = 0; k < 107; ++k) {
      const int col = k % 20, row = k / 20;
      plat::blit(face, plat::Rect::of(20 + col * 21, 280 + row * 16, 16, 14), keys,
                 plat::Rect::of(col * 16, row * 14 + (k & 1) * 145, 16, 14), true);
    }
    plat::blit(face, plat::Rect::of(70, 24, 320, 240), picture, plat::Rect::of(0, 0, 320, 240));
    plat::present(window, face, plat::Rect::of(0, 0, 460, 448), {0, 0});
  };
  for (int i = 0; i < 50; ++i) compose();  // warm-up
  plat::dispatch_pending_messages();

  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) compose();
  const auto stop = std::chrono::steady_clock::now();
  const double us = std::chrono::duration<double, std::micro>(stop - start).count() / calls;
  std::printf("compose and present 460x448 face (107 keyed 16x14 blits + 320x240 blit): %.1f us per call\n", us);
  plat::destroy_window(window);
  return 0;
}

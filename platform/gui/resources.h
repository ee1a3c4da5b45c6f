// The program's resources: menus, accelerator tables and dialogs registered
// by number in tables of the program's own, and bitmaps, icons and sounds
// embedded with Qt's resource system:
//   bitmaps   :/bitmaps/<name>.bmp    (a name is also tried as a file)
//   icons     :/icons/<id>.png, .ico or .bmp
//   sounds    :/sounds/<id>.wav
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/bmp_reader.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/menus.h"

class QIcon;

namespace plat {

class Surface;

void register_menu(int id, MenuTemplate menu);
const MenuTemplate* find_menu(int id);
void register_accelerators(int id, AcceleratorTable table);
const AcceleratorTable* find_accelerators(int id);
void register_dialog(int id, DialogTemplate dialog);
const DialogTemplate* find_dialog(int id);

// Registers resources from a static object's constructor, e.g.
//   static plat::ResourceRegistration menu_104([] { plat::register_menu(104, {...}); });
struct ResourceRegistration {
  explicit ResourceRegistration(void (*registrar)()) { registrar(); }
};

// A bitmap by name: the embedded resource first, then a file of that name.
std::optional<kit::BmpImage> load_bitmap(const std::string& name);
// The same, as a 32-bit surface of the bitmap's size; null when not found.
std::unique_ptr<Surface> load_bitmap_surface(const std::string& name);
// A decoded bitmap as a 32-bit surface.
std::unique_ptr<Surface> surface_from_bitmap(const kit::BmpImage& image);

// The bytes of an embedded resource (any path, e.g. ":/sounds/130.wav").
std::optional<std::vector<uint8_t>> resource_bytes(const std::string& path);
bool has_icon(int id);
// Icon `id` (.png, .ico or .bmp, the first that exists); a null icon when there
// is none or its bitmap cannot be read.
QIcon resource_icon(int id);

}  // namespace plat

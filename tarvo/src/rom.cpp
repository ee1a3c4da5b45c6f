// The ROM image: a data file read whole into a zero-filled buffer that lives
// until the window closes.
#include <new>

#include "platform/gui/message_box.h"
#include "tarvo/src/rom_file.h"
#include "tarvo/src/state.h"

using namespace tarvo::detail;

uint8_t* Tarvo_LoadRom(unsigned size, const char* file_name) {
  TarvoState* t = g_tarvo;
  if (t == nullptr) return nullptr;
  uint8_t* buffer = new (std::nothrow) uint8_t[size == 0 ? 1 : size]();
  if (buffer == nullptr) return nullptr;
  if (file_name == nullptr || !ReadRomFile(file_name, buffer, size)) {
    delete[] buffer;
    plat::message_box(t->shared.window, "Tarvo不能打开ROM文件！",
                      t->desc.title ? t->desc.title : "", plat::MB_ICONINFORMATION);
    Tarvo_Exit();
    return nullptr;
  }
  // A second ROM replaces the first; the first stays readable until the close.
  if (t->device.rom != nullptr) t->device.old_roms.push_back(t->device.rom);
  t->device.rom = buffer;
  return buffer;
}

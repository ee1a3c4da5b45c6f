#include "platform/gui/resources.h"

#include <map>
#include <mutex>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "platform/gui/surface.h"

namespace plat {

namespace {

struct Registry {
  std::mutex mutex;
  std::map<int, MenuTemplate> menus;
  std::map<int, AcceleratorTable> accelerators;
  std::map<int, DialogTemplate> dialogs;
};

Registry& registry() {
  static Registry r;
  return r;
}

template <typename T>
const T* find_in(std::map<int, T>& map, int id) {
  std::lock_guard lock(registry().mutex);
  auto it = map.find(id);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void register_menu(int id, MenuTemplate menu) {
  std::lock_guard lock(registry().mutex);
  registry().menus[id] = std::move(menu);
}
const MenuTemplate* find_menu(int id) { return find_in(registry().menus, id); }

void register_accelerators(int id, AcceleratorTable table) {
  std::lock_guard lock(registry().mutex);
  registry().accelerators[id] = std::move(table);
}
const AcceleratorTable* find_accelerators(int id) { return find_in(registry().accelerators, id); }

void register_dialog(int id, DialogTemplate dialog) {
  std::lock_guard lock(registry().mutex);
  registry().dialogs[id] = std::move(dialog);
}
const DialogTemplate* find_dialog(int id) { return find_in(registry().dialogs, id); }

std::optional<std::vector<uint8_t>> resource_bytes(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::optional<kit::BmpImage> load_bitmap(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (auto bytes = resource_bytes(":/bitmaps/" + name + ".bmp")) {
    if (auto image = kit::read_bmp(bytes->data(), bytes->size())) return image;
  }
  return kit::read_bmp_file(name);
}

namespace {

// The bitmap's pixels into 32-bit rows `pitch` bytes apart, each made by pixel(r, g, b).
template <typename Pixel>
void copy_pixels(const kit::BmpImage& image, uint8_t* bits, size_t pitch, Pixel pixel) {
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(bits + static_cast<size_t>(y) * pitch);
    const uint8_t* in = image.rgb.data() + static_cast<size_t>(y) * image.width * 3;
    for (int x = 0; x < image.width; ++x, in += 3) row[x] = pixel(in[0], in[1], in[2]);
  }
}

}  // namespace

std::unique_ptr<Surface> surface_from_bitmap(const kit::BmpImage& image) {
  auto surface = std::make_unique<Surface>(image.width, image.height, 32);
  copy_pixels(image, surface->bits(), static_cast<size_t>(surface->pitch()),
              [](int r, int g, int b) { return rgb(r, g, b); });
  return surface;
}

std::unique_ptr<Surface> load_bitmap_surface(const std::string& name) {
  auto image = load_bitmap(name);
  if (!image) return nullptr;
  return surface_from_bitmap(*image);
}

namespace {

// The resource path of icon `id`, the first of its kinds that exists; "" when none.
QString icon_path(int id) {
  for (const char* ext : {".png", ".ico", ".bmp"}) {
    const QString path = QStringLiteral(":/icons/%1%2").arg(id).arg(ext);
    if (QFile::exists(path)) return path;
  }
  return {};
}

}  // namespace

bool has_icon(int id) { return !icon_path(id).isEmpty(); }

QIcon resource_icon(int id) {
  const QString path = icon_path(id);
  if (path.isEmpty()) return {};
  if (!path.endsWith(QStringLiteral(".bmp"))) return QIcon(path);
  // A bitmap through the kit's own reader, as every bitmap of the kit: Qt's
  // image reader would first load each of Qt's image-format plugins and ask it
  // whether it reads the file, about a millisecond at a window's start.
  const auto bytes = resource_bytes(path.toStdString());
  const auto bitmap = bytes ? kit::read_bmp(bytes->data(), bytes->size()) : std::nullopt;
  if (!bitmap) return {};
  QImage image(bitmap->width, bitmap->height, QImage::Format_RGB32);
  copy_pixels(*bitmap, image.bits(), static_cast<size_t>(image.bytesPerLine()),
              [](int r, int g, int b) { return qRgb(r, g, b); });
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace plat

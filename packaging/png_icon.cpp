// Build step of the package: the tool's icon as PNG for its desktop entry.
// Usage: kit_png_icon IN.bmp OUT.png
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kit_png_icon IN OUT.png\n");
    return 2;
  }
  const QImage image(QString::fromLocal8Bit(argv[1]));
  if (image.isNull()) {
    std::fprintf(stderr, "kit_png_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "kit_png_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

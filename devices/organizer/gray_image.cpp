/*
 * Reads the 6-byte header of 4-bit gray images and paints their pixels into the frame buffer
 * through Lcd_SetPixel, which drops off-screen points. Both public draw calls share Image_Draw,
 * and the marked one adds one gray level to a single nibble of each byte.
 */
#include "devices/organizer/gray_image.h"

#include "devices/organizer/lcd.h"

int16_t Image_Width(const GrayImage* image) {
  if (!image) return 0;
  // Width is little-endian: header bytes 0x20 and 0x01 give 0x0120 = 288.
  return static_cast<int16_t>(image[2] | (image[3] << 8));
}

int16_t Image_Height(const GrayImage* image) {
  if (!image) return 0;
  return static_cast<int16_t>(image[4] | (image[5] << 8));
}

int16_t Image_IsDrawable(const GrayImage* image) {
  return image && image[0] == 0 && image[1] == 4;
}

static void Image_Draw(int16_t x, int16_t y, const GrayImage* image, bool marked) {
  if (!Image_IsDrawable(image)) return;
  // Each row holds (width + 1) / 2 bytes, so width 5 gives 3 bytes, and its sixth padding nibble
  // is drawn as well.
  int32_t rowBytes = (static_cast<uint16_t>(Image_Width(image)) + 1) / 2;
  int32_t height = static_cast<uint16_t>(Image_Height(image));
  const unsigned char* data = image + IMAGE_HEADER_SIZE;
  for (int32_t r = 0; r < height; r++) {
    for (int32_t k = 0; k < rowBytes; k++) {
      unsigned char byte = data[r * rowBytes + k];
      int16_t high = byte >> 4;
      int16_t low = byte & 0x0F;
      if (marked) {
        if ((r + k) % 2 == 0)
          high++;
        else
          low++;
      }
      int16_t column = static_cast<int16_t>(x + 2 * k);
      int16_t row = static_cast<int16_t>(y + r);
      Lcd_SetPixel(column, row, high);
      Lcd_SetPixel(static_cast<int16_t>(column + 1), row, low);
    }
  }
}

void Lcd_DrawImage(int16_t x, int16_t y, const GrayImage* image) {
  Image_Draw(x, y, image, false);
}

void Lcd_DrawImageMarked(int16_t x, int16_t y, const GrayImage* image) {
  Image_Draw(x, y, image, true);
}

/*
 * Sets up and draws Button records. Button_Init clears the record and stores its rectangle;
 * Button_SetText or Button_SetImage then adds the content and stores its centred position in
 * contentX and contentY. An image with a caption becomes a BUTTON_ICON: the picture's position
 * goes to imageX and imageY, and the caption goes to the bottom line. Button_Draw picks the icon
 * look or the framed look from the kind flags, so one of the setters has to run before drawing.
 */
#include "devices/organizer/button.h"

#include "devices/organizer/text.h"

void Button_Init(Button* button, const LcdRect* rect, int16_t kind) {
  *button = Button{};
  button->rect = *rect;
  button->kind = kind;
  button->fill = GRAY_LIGHT;
}

void Button_SetText(Button* button, const char* text, int16_t color) {
  const LcdRect& r = button->rect;
  int16_t length = Text_Length(text);
  button->kind |= BUTTON_TEXT;
  button->text = text;
  button->textColor = color;
  // The label is Text_Length times 8 pixels wide. For rect 35..56 and a one-unit label this gives
  // 35 + (56 - 8 - 35) / 2 = 41.
  button->contentX = static_cast<int16_t>(r.left + (r.right - length * 8 - r.left) / 2);
  // Text is taken as 16 pixels tall, so the label is centred vertically between top and bottom.
  button->contentY = static_cast<int16_t>(r.top + (r.bottom - r.top - 16) / 2);
}

void Button_SetImage(Button* button, const GrayImage* image, const char* caption) {
  const LcdRect& r = button->rect;
  button->kind |= BUTTON_IMAGE;
  button->image = image;
  // For a desktop cell 0..53 and a 24-pixel-wide icon this gives 0 + (53 - 24 - 0 + 1) / 2 = 15.
  button->contentX = static_cast<int16_t>(r.left + (r.right - Image_Width(image) - r.left + 1) / 2);
  button->contentY = static_cast<int16_t>(r.top + (r.bottom - Image_Height(image) - r.top + 1) / 2);
  if (!caption) return;
  button->imageX = button->contentX;
  // With a caption, the picture moves 8 pixels up from the centre to make room below it.
  button->imageY = static_cast<int16_t>(button->contentY - 8);
  Button_SetText(button, caption, GRAY_DARK);
  // This overrides the vertical centring that Button_SetText just stored, so the caption sits 17
  // pixels above the bottom edge.
  button->contentY = static_cast<int16_t>(r.bottom - 17);
  // This replaces every earlier flag, so Button_Draw takes only the icon branch for this button.
  button->kind = BUTTON_ICON;
}

void Button_Draw(const Button* button, int16_t pressed) {
  // Icons get no fill and no frame. Pressing marks the picture and redraws the caption black on
  // light gray.
  if (button->kind & BUTTON_ICON) {
    if (pressed) {
      Lcd_DrawImageMarked(button->imageX, button->imageY, button->image);
      Lcd_DrawText(button->contentX, button->contentY, button->text, GRAY_BLACK, GRAY_LIGHT);
    } else {
      Lcd_DrawImage(button->imageX, button->imageY, button->image);
      Lcd_DrawText(button->contentX, button->contentY, button->text, GRAY_LABEL, GRAY_WHITE);
    }
    return;
  }
  Lcd_FillLcdRect(&button->rect, button->fill);
  // A pressed button shifts its content one pixel right and down, matching the sunken frame.
  int16_t shift = pressed ? 1 : 0;
  int16_t x = static_cast<int16_t>(button->contentX + shift);
  int16_t y = static_cast<int16_t>(button->contentY + shift);
  // The image flag is tested first, so an image wins when both flags are set.
  if (button->kind & BUTTON_IMAGE)
    Lcd_DrawImage(x, y, button->image);
  else if (button->kind & BUTTON_TEXT)
    Lcd_DrawText(x, y, button->text, button->textColor, GRAY_TRANSPARENT);
  Lcd_Draw3DFrame(&button->rect, pressed ? 1 : 0);
}

// The window's state: the picture it shows, the settings its dialog edits and the
// device image its preview draws. Only the window keeps such records; the
// operations below are its commands' thin wrappers over the value-based
// conversion core (tool/convert), which reads and writes nothing of this.
#pragma once
#include <optional>
#include <string>

#include "tool/convert/conversion_settings.h"
#include "tool/convert/device_image.h"
#include "tool/convert/picture.h"
#include "tool/convert/save_result.h"

namespace dravik {

// The input picture; none until a picture has been opened.
extern std::optional<Picture> g_input_picture;
// Set when the device image changed and the preview should show it again.
extern bool g_output_dirty;
// The settings the window converts and saves with.
extern ConversionSettings g_settings;
// The input picture converted last.
extern DeviceImage g_device_image;

// Reads the file into g_input_picture (none when it is refused); a .bpp or .c file's
// header mark becomes g_settings.reverseBits. Clears the device image's data.
// True when an input picture now exists.
bool open_picture(const std::string& path);

// The open command's part after the file dialog: resets the device image size,
// opens, and reports a failure with the tool's message. True on success; the
// caller then converts.
bool open_picture_command(const std::string& path);

// Converts g_input_picture into g_device_image with g_settings and marks the
// output for refresh. Does nothing without a picture that can be converted.
void convert_picture();

// Write g_device_image in the form g_settings chooses.
SaveResult save_bpp_file(const std::string& path);
SaveResult save_c_file(const std::string& path);

}  // namespace dravik

// The tool's own texts, shared by the window and the command line.
#pragma once

namespace dravik::msg {

inline constexpr const char* kToolCaption = "Dravik-Pixmolt";
inline constexpr const char* kSizeCaption = "DRAVIK";
inline constexpr const char* kJpegCaption = "JPEG Error";

inline constexpr const char* kOverwrite = "该文件已经存在，要覆盖吗？";
inline constexpr const char* kOutOfMemory = "无法分配足够的内存！";
inline constexpr const char* kUnrecognised = "该文件不能作为可识别的图象数据文件打开！";
// printf format, with the largest accepted size.
inline constexpr const char* kTooLargeFormat = "图象的宽度或高度大于可接受的最大值%d,图象输入失败！";
// printf format, with the largest C file read, in MiB: a larger one is refused by its size.
inline constexpr const char* kTextFileTooLargeFormat = "该文件尺寸大于%dM不能作为图象数据文件打开！";

}  // namespace dravik::msg

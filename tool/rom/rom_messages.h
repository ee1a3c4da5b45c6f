// The texts of the ROM builder, the description generators and the binary-to-C
// converter. Formats are printf formats; names in them are shown in UTF-8.
#pragma once

namespace dravik::msg {

inline constexpr const char* kChooseRomFolder = "请选择保存ROM输出数据的文件夹:";
inline constexpr const char* kChooseSourceFolder = "请选择用于ROM数据来源的文件夹：";

// %s: the data file's name as written in the description.
inline constexpr const char* kDataFileMissingFormat = "打不开数据文件\"%s\"!";
inline constexpr const char* kSizeOver50M = "您定义了的大于50M 的size，该定义无效！";
// %s: the data file's name as written; then the declared size and the real size.
inline constexpr const char* kSizeTooSmallFormat =
    "在file=\"%s\"项中定义的size=\"0x%x\"小于实际的数据文件的大小\"0x%x\",size将被忽略!";
inline constexpr const char* kRomOverSize =
    "ROM数据的实际长度已经超过了定义的ROM大小，该定义将被忽略！";
inline constexpr const char* kBinaryOver1M = "该文件尺寸大于1M不能转换！";

// Faults of a description text that stop a run (offsets count bytes from 0).
inline constexpr const char* kStrayByteFormat =
    "ROM描述文件在偏移%zu处应为\"<\"，却是字节0x%02X，运行停止！";
inline constexpr const char* kUnclosedElementFormat =
    "ROM描述文件在偏移%zu处的\"<\"之后没有\">\"，运行停止！";
inline constexpr const char* kUnclosedValueFormat =
    "ROM描述文件在偏移%zu处的%s值缺少结束的双引号，运行停止！";

// Faults of the outputs and of very large inputs, which stop a run.
// %s: the ROM data file's name as written.
inline constexpr const char* kRomNameOutsideFormat =
    "ROM数据文件名\"%s\"必须是输出文件夹之内的相对路径，运行停止！";
// %s: the ROM data file's name as written ('?' for the bytes that are not GBK).
inline constexpr const char* kRomNameNotGbkFormat =
    "ROM数据文件名\"%s\"含有不是GBK编码的字节，运行停止！";
// %s: the ROM data file's name as written.
inline constexpr const char* kRomNameIsHeaderFormat =
    "ROM数据文件名\"%s\"与它的索引头文件同名，运行停止！";
// %s: the output path.
inline constexpr const char* kOutputIsInputFormat =
    "输出文件\"%s\"同时是本次运行的输入文件，运行停止！";
// %s: what failed, from write_failure_text.
inline constexpr const char* kWriteFailedFormat = "%s，运行停止！";
// %s: the data file's name as written; then the system's reason.
inline constexpr const char* kDataReadFailedFormat = "读取数据文件\"%s\"失败：%s，运行停止！";
// %s: the data file's name as written.
inline constexpr const char* kRomOver4GFormat =
    "加入数据文件\"%s\"后ROM数据的长度将超过4G字节，运行停止！";

// Failed writes and listings; the first %s is a path, the last the system's reason.
inline constexpr const char* kCreateTempFailedFormat = "无法在文件\"%s\"旁建立临时文件：%s";
inline constexpr const char* kFileWriteFailedFormat = "写入文件\"%s\"失败：%s";
inline constexpr const char* kReplaceFailedFormat = "无法用写好的新文件替换\"%s\"：%s";
inline constexpr const char* kFolderListFailedFormat = "无法列出文件夹\"%s\"中的文件：%s";

// A folder entry whose name a description cannot hold. %s: the file's path.
inline constexpr const char* kUndescribableNameFormat =
    "文件\"%s\"的路径不能写入ROM描述文件，已跳过。";

}  // namespace dravik::msg

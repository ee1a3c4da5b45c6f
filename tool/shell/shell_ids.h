// Numbers of the window's commands, resources and dialog controls.
#pragma once

namespace dravik {

// Commands (WM_COMMAND low word).
inline constexpr int kCmdAbout = 40002;
inline constexpr int kCmdSettings = 40004;
inline constexpr int kCmdQuit = 40005;
inline constexpr int kCmdOpen = 40006;
inline constexpr int kCmdSaveBpp = 40007;
inline constexpr int kCmdSaveC = 40008;
inline constexpr int kCmdConvert = 40009;
inline constexpr int kCmdHelp = 40010;
inline constexpr int kCmdBinaryToC = 40013;
inline constexpr int kCmdSampleFaf = 40014;
inline constexpr int kCmdBuildRom = 40015;
inline constexpr int kCmdOpenFaf = 40016;
inline constexpr int kCmdFolderFaf = 40017;

// Resources.
inline constexpr int kAcceleratorTable = 103;
inline constexpr int kToolIcon = 104;
inline constexpr int kMainMenu = 107;
inline constexpr int kSettingsDialog = 108;
inline constexpr int kAboutDialog = 112;

// Controls of the settings dialog.
inline constexpr int kIdConfirm = 1;
inline constexpr int kIdScanList = 1003;
inline constexpr int kIdDepthList = 1005;
inline constexpr int kIdHeaderBox = 1008;
inline constexpr int kIdReverseBox = 1011;

// Controls of the About dialog.
inline constexpr int kIdAboutOk = 1004;
inline constexpr int kIdLink = 1010;
inline constexpr int kIdHomePageLabel = 1013;

// The help file's name, looked up beside the program.
inline constexpr const char* kHelpName = "DRAVIK";

}  // namespace dravik

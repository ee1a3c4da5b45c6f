// The subcommands of `dravik`. Each takes the arguments after its own name and
// returns the exit code: 0 success, 1 refused input or declined overwrite, 2 usage error.
#pragma once

namespace dravik::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

int cmd_convert(int argc, char** argv);
int cmd_decode(int argc, char** argv);
int cmd_rom(int argc, char** argv);
int cmd_faf_sample(int argc, char** argv);
int cmd_faf_folder(int argc, char** argv);
int cmd_bin2c(int argc, char** argv);
int cmd_font(int argc, char** argv);

}  // namespace dravik::cli

// The window's menu bar, accelerator table and dialog templates, registered by number.
#pragma once

namespace dravik {

// Registers menu 107, accelerators 103 and dialogs 108 and 112 (once; later calls do nothing).
void register_tool_resources();

}  // namespace dravik

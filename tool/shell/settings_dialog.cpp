/*
 * Runs the modal settings dialog over g_settings. On WM_INITDIALOG the lists and boxes are filled
 * from the settings. While the dialog is open, choosing the nucleus scan forces the header box on
 * and locks it, and changing the depth clears the reverse box. Confirm writes the choices back and
 * sends kCmdConvert before closing. WM_CLOSE ends the dialog with 0 and leaves the settings
 * untouched. g_open_settings holds the dialog from initialisation until dialog_box returns.
 */
#include "tool/shell/settings_dialog.h"

#include "platform/gui/dialogs.h"
#include "platform/gui/resources.h"
#include "tool/convert/conversion_settings.h"
#include "tool/shell/main_window.h"
#include "tool/shell/shell_ids.h"
#include "tool/shell/window_state.h"
#include "tool/shell/slider_view.h"

namespace dravik {
namespace {

plat::Window* g_open_settings = nullptr;

void init_settings_dialog(plat::Window* dialog) {
  g_open_settings = dialog;
  for (const ScanModeTraits& mode : kScanModes) plat::list_add(dialog, kIdScanList, mode.dialog_text);
  plat::list_select(dialog, kIdScanList, g_settings.scanMode);
  for (const char* text : kGrayDepthTexts) plat::list_add(dialog, kIdDepthList, text);
  const int depth_index = gray_depth_index(g_settings.grayBits);
  // A depth not found in the list shows the first entry instead.
  plat::list_select(dialog, kIdDepthList, depth_index < 0 ? 0 : depth_index);
  plat::check_item(dialog, kIdHeaderBox, g_settings.writeHeader);
  if (g_settings.scanMode == ScanNucleus) plat::enable_item(dialog, kIdHeaderBox, false);
  // Bit reversal is offered only at 1 bit. At other depths the box is cleared and disabled.
  if (g_settings.grayBits == 1) {
    plat::check_item(dialog, kIdReverseBox, g_settings.reverseBits);
  } else {
    plat::check_item(dialog, kIdReverseBox, false);
    plat::enable_item(dialog, kIdReverseBox, false);
  }
}

void confirm_settings(plat::Window* dialog) {
  const int scan = plat::list_selection(dialog, kIdScanList);
  // A selection that is not a scan mode, such as -1 for no selection, leaves the scan mode as it
  // was.
  if (is_scan_mode(scan)) g_settings.scanMode = static_cast<ScanMode>(scan);
  const int depth_index = plat::list_selection(dialog, kIdDepthList);
  // Only a changed depth resets the thumbs, because set_thumb_count re-spreads the thresholds and
  // would lose any dragged positions.
  if (depth_index >= 0 && depth_index < 4 && kGrayDepths[depth_index] != g_settings.grayBits) {
    g_settings.grayBits = kGrayDepths[depth_index];
    set_thumb_count(thresholds_in_use(g_settings.grayBits));
  }
  g_settings.writeHeader = plat::item_checked(dialog, kIdHeaderBox);
  g_settings.reverseBits = plat::item_checked(dialog, kIdReverseBox);
  // The conversion is sent synchronously, so it runs before the dialog ends.
  send_command(kCmdConvert);
  plat::end_dialog(dialog, 1);
}

}  // namespace

bool settings_dialog(plat::Window* dialog, unsigned message, plat::WParam wparam, plat::LParam) {
  switch (message) {
    case plat::WM_INITDIALOG:
      init_settings_dialog(dialog);
      return true;
    case plat::WM_COMMAND: {
      const int id = plat::low_word(wparam);
      const int note = plat::high_word(wparam);
      if (id == kIdScanList && note == plat::CBN_SELCHANGE) {
        if (plat::list_selection(dialog, kIdScanList) == ScanNucleus) {
          plat::check_item(dialog, kIdHeaderBox, true);
          plat::enable_item(dialog, kIdHeaderBox, false);
        } else {
          plat::enable_item(dialog, kIdHeaderBox, true);
        }
        return true;
      }
      if (id == kIdDepthList && note == plat::CBN_SELCHANGE) {
        // Any depth change clears the reverse box, even when the box stays enabled.
        plat::check_item(dialog, kIdReverseBox, false);
        plat::enable_item(dialog, kIdReverseBox, plat::list_selection(dialog, kIdDepthList) == 0);
        return true;
      }
      if (id == kIdConfirm) {
        confirm_settings(dialog);
        return true;
      }
      // Other commands return false and get default dialog handling.
      return false;
    }
    case plat::WM_CLOSE:
      plat::end_dialog(dialog, 0);
      return true;
    default:
      return false;
  }
}

void run_settings_dialog() {
  const plat::DialogTemplate* t = plat::find_dialog(kSettingsDialog);
  if (!t) return;
  plat::dialog_box(*t, main_window(), settings_dialog);
  // Cleared after the modal loop returns, so open_settings_dialog is null again.
  g_open_settings = nullptr;
}

plat::Window* open_settings_dialog() { return g_open_settings; }

}  // namespace dravik

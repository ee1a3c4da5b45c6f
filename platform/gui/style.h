// The widgets' style: Qt's own, with the two icons a menu bar asks for as it is
// made (the toolbar-extension arrows it shows only when its menus do not fit)
// loaded when first drawn instead.
//
// Why: loading them is the first use of Qt's icon loader and image reader in a
// program, which searches the icon themes and then loads every image-format
// plugin Qt has to ask whether it reads the file, about a millisecond of a
// window's start for a button that the kit's windows never show. Every other
// icon and every pixel drawn are the style's own.
#pragma once

namespace plat {

// Sets the application's style; called once the application exists.
void install_style();

}  // namespace plat

#pragma once

// The palette of the platform's look, written once: windows, panels and
// every control take their colours from here.

#include <GraphicsDefs.h>

namespace LookColors {

// Window backgrounds and panels.
constexpr rgb_color kPanel = {216, 216, 216, 255};
// Bevels: light above and left, shadow and dark below and right.
constexpr rgb_color kBevelLight = {255, 255, 255, 255};
constexpr rgb_color kBevelShadow = {152, 152, 152, 255};
constexpr rgb_color kBevelDark = {108, 108, 108, 255};
constexpr rgb_color kText = {0, 0, 0, 255};
constexpr rgb_color kDisabledText = {152, 152, 152, 255};
constexpr rgb_color kFocus = {0, 0, 229, 255};
// The heavier frame of a default button and the outline of controls.
constexpr rgb_color kFrame = {80, 80, 80, 255};
// The face of buttons, menu fields, open menus and slider thumbs, a shade
// lighter than the panel they sit on.
constexpr rgb_color kButtonFace = {236, 236, 236, 255};
// A pressed button's face and the trough of a scroll bar.
constexpr rgb_color kPressedFace = {184, 184, 184, 255};
constexpr rgb_color kTrough = {192, 192, 192, 255};
// Where text is typed or a document shown.
constexpr rgb_color kDocument = {255, 255, 255, 255};
// Behind selected text, the chosen row of a list and the highlighted item
// of a menu.
constexpr rgb_color kSelection = {176, 200, 240, 255};

} // namespace LookColors

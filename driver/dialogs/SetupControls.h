#pragma once

// The controls both setup windows' layouts make alike: boxes with the
// default box flags, radio buttons and check boxes that report with a
// message of their own, each following the left and top of its parent and
// wide enough for its label.

#include <InterfaceDefs.h>
#include <Rect.h>
#include <SupportDefs.h>

class BBox;
class BCheckBox;
class BRadioButton;

BBox* NewBox(BRect frame, const char* label, border_style border = B_FANCY_BORDER,
	const char* name = nullptr);
BRadioButton* NewRadio(BRect frame, const char* label, uint32 what);
// what 0 sends no message.
BCheckBox* NewCheckBox(BRect frame, const char* label, uint32 what);

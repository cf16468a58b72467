#pragma once

// The gallery of the controls, one window per kind, each showing the kind
// in its normal, focused, disabled and on states: check boxes, radio
// buttons in boxes of each border, sliders of both thumbs, and tab views
// holding boxes and string views. Each window is built with its focus
// set; the focus shows once the window is shown (and so active).

#include <vector>

class BView;
class BWindow;

enum class GalleryKind { kCheckBoxes, kRadioButtons, kSliders, kTabViews };

const std::vector<GalleryKind>& GalleryKinds();
BWindow* NewGalleryWindow(GalleryKind kind);
// The controls of a gallery window whose whole look must fit their frames.
std::vector<BView*> GalleryControls(BWindow* window);

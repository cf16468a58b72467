#pragma once

// The resolution label beside the quality slider of the page setup and job
// setup dialogs: "Resolution: 1440 x 720 dpi" for the quality the slider
// shows. The window sets it whenever the slider, the medium or the colour
// mode changes.

#include <StringView.h>

class ResolutionView : public BStringView {
public:
	explicit ResolutionView(BRect frame);
	~ResolutionView() override;

	// Horizontal and vertical resolution in dots per inch.
	void SetTo(int x, int y);
};

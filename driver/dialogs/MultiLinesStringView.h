#pragma once

// The one-line description beside each printer utility button of the job
// setup dialog. Despite its name it draws its text as a string view does,
// on one line, and a text longer than the frame is cut off at its edge.

#include <StringView.h>

class MultiLinesStringView : public BStringView {
public:
	MultiLinesStringView(
		BRect frame, const char* name, const char* text, uint32 resizingMode, uint32 flags);
	~MultiLinesStringView() override;

	void Draw(BRect updateRect) override;
};

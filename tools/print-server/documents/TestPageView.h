#pragma once

// A view that shows the test page; its bounds are the printable area.

#include <View.h>

class TestPageView : public BView {
public:
	TestPageView(BRect printable, int32 pageNumber);

	void Draw(BRect updateRect) override;

private:
	int32 fPageNumber = 1;
};

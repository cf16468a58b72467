#pragma once

// The photograph of the test page, made procedurally so that the tree holds
// no image file: a sky, hills, a sun and a colour wheel in smooth gradients,
// the kind of content that shows banding, dithering and colour faults.

class BBitmap;

class TestPhoto {
public:
	static const int kWidth = 256;
	static const int kHeight = 192;

	// A new opaque B_RGBA32 bitmap of kWidth x kHeight pixels, owned by the
	// caller.
	static BBitmap* Create();
};

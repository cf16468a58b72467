#pragma once

// One page of a spool file: its picture and the picture's frame in document
// coordinates. Owns the picture. Its layout is shared with the model add-on.

#include <Rect.h>

class BPicture;

class PictureSpool {
public:
	PictureSpool(BPicture* picture, BRect frame);
	~PictureSpool();

	BPicture* Picture() const { return fPicture; }
	BRect Frame() const { return fFrame; }

private:
	PictureSpool(const PictureSpool&) = delete;
	PictureSpool& operator=(const PictureSpool&) = delete;

	BPicture* fPicture = nullptr;
	BRect fFrame = BRect(0, 0, -1, -1);
};

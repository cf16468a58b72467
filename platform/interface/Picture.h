#pragma once

// A recorded sequence of drawing calls. A view records into it between
// BeginPicture and EndPicture; the picture can be flattened into a byte
// stream (the spool file holds one per page), read back, and played into any
// view, where it draws the same pixels as the original calls.

#include <SupportDefs.h>

class BDataIO;
class BView;
class PictureRecorder;
class PictureOpList;

class BPicture {
public:
	BPicture();
	BPicture(const BPicture& other);
	~BPicture();
	BPicture& operator=(const BPicture& other);

	// Writes the picture in this platform's flattened form.
	status_t Flatten(BDataIO* stream);
	// Replaces the content with exactly one flattened picture read from
	// stream. On failure the picture is left empty.
	status_t Unflatten(BDataIO* stream);

	// The sink a recording view sends its calls to.
	PictureRecorder* _Recorder();
	// Replays the recorded calls through the view's public drawing calls.
	status_t _Play(BView* view) const;

	// Number of recorded calls at the top level (nested pictures count one).
	int32 _OpCount() const;
	const PictureOpList* _Ops() const { return fOps; }

private:
	PictureOpList* fOps = nullptr;
	PictureRecorder* fRecorder = nullptr;
};

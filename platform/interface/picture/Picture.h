#pragma once

// A recorded sequence of drawing calls. A view records into it between
// BeginPicture and EndPicture; the picture can be flattened into a byte
// stream (the spool file holds one per page), read back, and played into any
// view, where it draws the same pixels as the original calls. Copies share
// their content until one of them records again.

#include <memory>

#include <SupportDefs.h>

class BDataIO;
class BView;
class DrawingSink;
class PictureOpList;

class _EXPORT BPicture {
public:
	BPicture();
	BPicture(const BPicture& other);
	~BPicture();
	BPicture& operator=(const BPicture& other);

	// Writes the picture in this platform's flattened form. Fails with
	// B_NO_MEMORY, writing nothing, when the form would exceed the size a
	// reader accepts, and with B_BAD_VALUE when pictures nest too deeply.
	status_t Flatten(BDataIO* stream);
	// Replaces the content with exactly one flattened picture read from
	// stream, consuming its bytes and no more. On failure the picture is
	// left empty.
	status_t Unflatten(BDataIO* stream);

	// Platform-private: replays the recorded calls into a drawing sink (the
	// view's current one), leaving the state as it was.
	status_t _Play(BView* view) const;
	status_t _Play(DrawingSink& sink) const;

	// Platform-private: number of calls at the top level (a nested picture
	// counts one), the content (null when empty), and a picture made of a
	// read or built op list.
	int32 _OpCount() const;
	const PictureOpList* _Ops() const { return fOps.get(); }
	PictureOpList& _MutableOps();
	static std::shared_ptr<const BPicture> _FromOps(std::shared_ptr<PictureOpList> ops);

	// Platform-private, for readers that find flattened pictures in bytes
	// they hold (a spool file's page records): the first
	// _FlattenedHeaderSize() bytes of a flattened picture give the size of
	// the whole, and _CheckFlattened says whether Unflatten would accept
	// exactly those bytes (B_OK, or the error it would return), without
	// decoding them.
	static size_t _FlattenedHeaderSize();
	static status_t _FlattenedSize(const void* header, size_t* size);
	static status_t _CheckFlattened(const void* data, size_t size);

private:
	std::shared_ptr<PictureOpList> fOps;
};

#pragma once

// An offscreen image. 32-bit bitmaps hold B, G, R, A bytes per pixel with
// rows padded to four bytes; one that accepts views can have views added
// and drawn into it through cairo.

#include <vector>

#include <GraphicsDefs.h>
#include <Rect.h>

class BView;
class DrawTarget;
class ViewOwner;

enum {
	B_BITMAP_CLEAR_TO_WHITE = 0x00000001,
	B_BITMAP_ACCEPTS_VIEWS = 0x00000002,
	B_BITMAP_IS_AREA = 0x00000004,
	B_BITMAP_IS_LOCKED = 0x00000008,
	B_BITMAP_IS_CONTIGUOUS = 0x00000010,
	B_BITMAP_IS_OFFSCREEN = 0x00000020,
	B_BITMAP_WILL_OVERLAY = 0x00000040,
	B_BITMAP_RESERVE_OVERLAY_CHANNEL = 0x00000080,
	B_BITMAP_NO_SERVER_LINK = 0x00000100,
	// Platform-private: the pixels start undefined, for callers that write
	// every byte they read (a turned copy of a band), so that a reused
	// buffer is not cleared for nothing. Ignored together with
	// B_BITMAP_CLEAR_TO_WHITE.
	B_BITMAP_UNINITIALIZED_BITS = 0x40000000,
};

class _EXPORT BBitmap {
public:
	BBitmap(BRect bounds, color_space space, bool acceptsViews = false,
		bool needsContiguousMemory = false);
	BBitmap(BRect bounds, uint32 flags, color_space space);
	BBitmap(const BBitmap* source, bool acceptsViews = false, bool needsContiguousMemory = false);
	virtual ~BBitmap();

	// B_OK, or B_BAD_VALUE for unusable bounds or colour space, or
	// B_NO_MEMORY when the pixels cannot be allocated; a bitmap that failed
	// has no bits and ignores drawing.
	status_t InitCheck() const { return fInitStatus; }
	bool IsValid() const { return fInitStatus == B_OK; }

	BRect Bounds() const { return fBounds; }
	void* Bits() const { return fBits; }
	int32 BitsLength() const { return fBitsLength; }
	int32 BytesPerRow() const { return fBytesPerRow; }
	color_space ColorSpace() const { return fSpace; }
	uint32 Flags() const { return fFlags; }

	// Copies raw bytes in; a 32-bit bitmap converts B_CMAP8, B_GRAY8 and
	// B_RGB24 data, read as tightly packed rows of its own width.
	void SetBits(const void* data, int32 length, int32 offset, color_space space);
	// Converts rows of bpr bytes (-1: packed rows) in space to this bitmap's
	// space, starting offset bytes into the bitmap.
	status_t ImportBits(const void* data, int32 length, int32 bpr, int32 offset, color_space space);
	status_t ImportBits(const BBitmap* bitmap);

	bool Lock();
	void Unlock();
	bool IsLocked() const { return fLockCount > 0; }

	void AddChild(BView* view);
	bool RemoveChild(BView* view);
	int32 CountChildren() const { return (int32)fChildren.size(); }
	BView* ChildAt(int32 index) const;
	BView* FindView(const char* name) const;

	// Platform-private: the cairo target views draw through; null unless the
	// bitmap is valid and 32-bit.
	DrawTarget* _Target() const { return fTarget; }

	// Number of columns and rows that bounds give, the same rule everywhere:
	// (int)(right - left) + 1; 0 for unusable bounds.
	static int32 _Columns(BRect bounds);
	static int32 _Rows(BRect bounds);

private:
	BBitmap(const BBitmap&) = delete;
	BBitmap& operator=(const BBitmap&) = delete;

	void _Allocate(BRect bounds, color_space space, uint32 flags);
	void _FreeBits();
	status_t _ImportRows(
		const uint8* data, int32 length, int32 bpr, int32 offset, color_space space);

	status_t fInitStatus = B_NO_INIT;
	BRect fBounds;
	color_space fSpace = B_NO_COLOR_SPACE;
	uint32 fFlags = 0;
	uint8* fBits = nullptr;
	int32 fBitsLength = 0;
	// Bytes actually allocated; a reused buffer may be larger than needed.
	size_t fBitsCapacity = 0;
	int32 fBytesPerRow = 0;
	int32 fLockCount = 0;
	DrawTarget* fTarget = nullptr;
	// Stands for the bitmap towards its views; set when it accepts them.
	ViewOwner* fViewOwner = nullptr;
	std::vector<BView*> fChildren;
};

#include "Bitmap.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>

#include <algorithm>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define BITMAP_POISON_KEPT_BUFFERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BITMAP_POISON_KEPT_BUFFERS 1
#endif
#endif
#ifdef BITMAP_POISON_KEPT_BUFFERS
#include <sanitizer/asan_interface.h>
#endif

#include "DrawTarget.h"
#include "View.h"
#include "ViewOwner.h"

namespace {

// Larger bitmaps are refused before anything is allocated.
const int64 kMaxBitmapBytes = INT32_MAX;
const int64 kMaxDimension = 1 << 24;

// Columns or rows between two finite edges, at most kMaxDimension + 1 so
// that the conversion to an integer cannot overflow.
int64
dimension(float low, float high)
{
	double extent = (double)high - (double)low;
	if (extent >= (double)kMaxDimension)
		return kMaxDimension + 1;
	return (int64)extent + 1;
}

bool
is_32_bit(color_space space)
{
	return space == B_RGB32 || space == B_RGBA32;
}

int64
bytes_per_row(color_space space, int64 columns)
{
	int64 bits = columns * bits_per_pixel(space);
	return ((bits + 31) / 32) * 4;
}

uint32
bgra(uint8 r, uint8 g, uint8 b, uint8 a)
{
	return ((uint32)a << 24) | ((uint32)r << 16) | ((uint32)g << 8) | b;
}

// One pixel of a source row as B, G, R, A (little-endian uint32).
uint32
read_pixel(const uint8* row, int32 x, color_space space, const color_map* map)
{
	switch (space) {
		case B_RGB32:
			return ((const uint32*)row)[x] | 0xff000000u;
		case B_RGBA32:
			return ((const uint32*)row)[x];
		case B_RGB24:
			return bgra(row[x * 3 + 2], row[x * 3 + 1], row[x * 3], 255);
		case B_RGB16: {
			uint16 v = (uint16)(row[x * 2] | (row[x * 2 + 1] << 8));
			uint8 r = (uint8)((v >> 11) << 3), g = (uint8)(((v >> 5) & 0x3f) << 2);
			uint8 b = (uint8)((v & 0x1f) << 3);
			return bgra(r, g, b, 255);
		}
		case B_RGB15:
		case B_RGBA15: {
			uint16 v = (uint16)(row[x * 2] | (row[x * 2 + 1] << 8));
			uint8 r = (uint8)(((v >> 10) & 0x1f) << 3), g = (uint8)(((v >> 5) & 0x1f) << 3);
			uint8 b = (uint8)((v & 0x1f) << 3);
			uint8 a = space == B_RGBA15 && (v & 0x8000) == 0 ? 0 : 255;
			return bgra(r, g, b, a);
		}
		case B_CMAP8: {
			const rgb_color& c = map->color_list[row[x]];
			return bgra(c.red, c.green, c.blue, c.alpha);
		}
		case B_GRAY8:
			return bgra(row[x], row[x], row[x], 255);
		case B_GRAY1: {
			// A set bit is ink.
			bool set = (row[x >> 3] >> (7 - (x & 7))) & 1;
			return set ? bgra(0, 0, 0, 255) : bgra(255, 255, 255, 255);
		}
		default:
			return 0;
	}
}

void
write_pixel(uint8* row, int32 x, color_space space, uint32 p)
{
	uint8 r = (uint8)(p >> 16), g = (uint8)(p >> 8), b = (uint8)p;
	switch (space) {
		case B_RGB32:
		case B_RGBA32:
			((uint32*)row)[x] = p;
			break;
		case B_RGB24:
			row[x * 3] = b;
			row[x * 3 + 1] = g;
			row[x * 3 + 2] = r;
			break;
		case B_CMAP8:
			row[x] = index_for_color(make_color(r, g, b, (uint8)(p >> 24)));
			break;
		case B_GRAY8:
			row[x] = (uint8)((r * 77 + g * 151 + b * 28) >> 8);
			break;
		default:
			break;
	}
}

bool
can_write(color_space space)
{
	return is_32_bit(space) || space == B_RGB24 || space == B_CMAP8 || space == B_GRAY8;
}

// Large pixel buffers freed lately, kept for the next bitmap of about their
// size. A band rasterizer makes and frees bitmaps of tens of megabytes for
// every band; fresh pages cost a fault each on first touch, which took longer
// than drawing the band. At most two buffers and 256 MiB are held, so a
// process keeps little more than the two bitmaps it last freed.
const size_t kMinCachedBytes = 4u << 20;
const size_t kHugePage = 2u << 20;
const size_t kMaxCachedBufferBytes = 128u << 20;
const int kCachedBuffers = 2;

struct CachedBuffer {
	void* bits = nullptr;
	size_t capacity = 0;
	uint64 freedAt = 0;
};

// A kept buffer belongs to no bitmap: the address sanitizer is told so, and
// still reports a use of a deleted bitmap's pixels.
void
poison(void* bits, size_t size)
{
#ifdef BITMAP_POISON_KEPT_BUFFERS
	ASAN_POISON_MEMORY_REGION(bits, size);
#else
	(void)bits;
	(void)size;
#endif
}

void
unpoison(void* bits, size_t size)
{
#ifdef BITMAP_POISON_KEPT_BUFFERS
	ASAN_UNPOISON_MEMORY_REGION(bits, size);
#else
	(void)bits;
	(void)size;
#endif
}

std::mutex sCacheLock;
CachedBuffer sCache[kCachedBuffers];
uint64 sCacheClock = 0;

// The smallest cached buffer of at least size bytes and at most four times
// that (a page's last, shorter band still takes a full band's buffer), taken
// out of the cache; null when there is none. A request larger than every
// cached buffer means the sizes in use have grown, so those are released
// rather than held next to the new one.
void*
take_cached(size_t size, size_t* capacity)
{
	if (size < kMinCachedBytes || size > kMaxCachedBufferBytes)
		return nullptr;
	CachedBuffer stale[kCachedBuffers];
	{
		std::lock_guard<std::mutex> lock(sCacheLock);
		CachedBuffer* best = nullptr;
		bool grown = true;
		for (CachedBuffer& entry : sCache) {
			if (entry.bits != nullptr && entry.capacity >= size)
				grown = false;
			if (entry.bits == nullptr || entry.capacity < size || entry.capacity / 4 > size)
				continue;
			if (best == nullptr || entry.capacity < best->capacity)
				best = &entry;
		}
		if (best != nullptr) {
			void* bits = best->bits;
			*capacity = best->capacity;
			*best = CachedBuffer();
			unpoison(bits, *capacity);
			return bits;
		}
		for (int i = 0; grown && i < kCachedBuffers; i++) {
			stale[i] = sCache[i];
			sCache[i] = CachedBuffer();
		}
	}
	for (CachedBuffer& entry : stale) {
		if (entry.bits != nullptr)
			unpoison(entry.bits, entry.capacity);
		free(entry.bits);
	}
	return nullptr;
}

// Keeps a freed buffer in place of an empty or the oldest entry.
void
give_back(void* bits, size_t capacity)
{
	if (bits == nullptr)
		return;
	if (capacity < kMinCachedBytes || capacity > kMaxCachedBufferBytes) {
		free(bits);
		return;
	}
	void* evicted = nullptr;
	size_t evictedCapacity = 0;
	{
		std::lock_guard<std::mutex> lock(sCacheLock);
		CachedBuffer* slot = &sCache[0];
		for (CachedBuffer& entry : sCache) {
			if (entry.bits == nullptr) {
				slot = &entry;
				break;
			}
			if (entry.freedAt < slot->freedAt)
				slot = &entry;
		}
		evicted = slot->bits;
		evictedCapacity = slot->capacity;
		poison(bits, capacity);
		slot->bits = bits;
		slot->capacity = capacity;
		slot->freedAt = ++sCacheClock;
	}
	if (evicted != nullptr)
		unpoison(evicted, evictedCapacity);
	free(evicted);
}

// The bitmap's side of its views: they draw on its pixels, their frames in
// the bitmap's own coordinates, whose bounds' top-left corner is the first
// pixel.
class BitmapViewOwner : public ViewOwner {
public:
	explicit BitmapViewOwner(BBitmap* bitmap) :
		fBitmap(bitmap)
	{
	}

	DrawTarget* Target() const override { return fBitmap->_Target(); }
	BPoint Origin() const override { return fBitmap->Bounds().LeftTop(); }
	void RemoveView(BView* view) override { fBitmap->RemoveChild(view); }

private:
	BBitmap* fBitmap;
};

enum class Fill {
	kZero,
	kByte,
	kNone
};

// Fresh memory for a large buffer, in huge pages where the system offers
// them: a band's tens of megabytes otherwise cost thousands of page faults
// on first touch.
void*
allocate_large(size_t size)
{
	size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
	void* bits = aligned_alloc(kHugePage, rounded);
	if (bits != nullptr)
		madvise(bits, rounded, MADV_HUGEPAGE);
	return bits;
}

// Pixel memory of size bytes, zeroed, set to byte or left as it is found.
uint8*
allocate_bits(size_t size, Fill fill, uint8 byte, size_t* capacity)
{
	void* bits = take_cached(size, capacity);
	if (bits == nullptr) {
		*capacity = size;
		if (size >= kMinCachedBytes) {
			bits = allocate_large(size);
			if (bits == nullptr)
				return nullptr;
			if (fill != Fill::kNone)
				memset(bits, fill == Fill::kZero ? 0 : byte, size);
			return (uint8*)bits;
		}
		// Fresh zeroed memory from calloc needs no clearing pass.
		bits = fill == Fill::kZero ? calloc(size, 1) : malloc(size);
		if (bits == nullptr)
			return nullptr;
		if (fill == Fill::kByte)
			memset(bits, byte, size);
		return (uint8*)bits;
	}
	if (fill != Fill::kNone)
		memset(bits, fill == Fill::kZero ? 0 : byte, size);
	return (uint8*)bits;
}

} // namespace

BBitmap::BBitmap(BRect bounds, color_space space, bool acceptsViews, bool needsContiguousMemory)
{
	uint32 flags = (acceptsViews ? B_BITMAP_ACCEPTS_VIEWS : 0)
		| (needsContiguousMemory ? B_BITMAP_IS_CONTIGUOUS : 0);
	_Allocate(bounds, space, flags);
}

BBitmap::BBitmap(BRect bounds, uint32 flags, color_space space)
{
	_Allocate(bounds, space, flags);
}

BBitmap::BBitmap(const BBitmap* source, bool acceptsViews, bool needsContiguousMemory)
{
	if (source == nullptr || !source->IsValid()) {
		fInitStatus = B_BAD_VALUE;
		return;
	}
	uint32 flags = (acceptsViews ? B_BITMAP_ACCEPTS_VIEWS : 0)
		| (needsContiguousMemory ? B_BITMAP_IS_CONTIGUOUS : 0);
	_Allocate(source->Bounds(), source->ColorSpace(), flags);
	if (IsValid())
		memcpy(fBits, source->fBits, fBitsLength);
}

BBitmap::~BBitmap()
{
	// Views drawing into a bitmap go with it.
	while (!fChildren.empty()) {
		BView* view = fChildren.back();
		RemoveChild(view);
		delete view;
	}
	delete fViewOwner;
	delete fTarget;
	_FreeBits();
}

void
BBitmap::_FreeBits()
{
	give_back(fBits, fBitsCapacity);
	fBits = nullptr;
	fBitsCapacity = 0;
	fBitsLength = 0;
}

int32
BBitmap::_Columns(BRect bounds)
{
	if (!isfinite(bounds.left) || !isfinite(bounds.right) || !(bounds.left <= bounds.right))
		return 0;
	return (int32)std::min<int64>(dimension(bounds.left, bounds.right), kMaxDimension);
}

int32
BBitmap::_Rows(BRect bounds)
{
	if (!isfinite(bounds.top) || !isfinite(bounds.bottom) || !(bounds.top <= bounds.bottom))
		return 0;
	return (int32)std::min<int64>(dimension(bounds.top, bounds.bottom), kMaxDimension);
}

void
BBitmap::_Allocate(BRect bounds, color_space space, uint32 flags)
{
	fFlags = flags;
	if (!isfinite(bounds.left) || !isfinite(bounds.top) || !isfinite(bounds.right)
		|| !isfinite(bounds.bottom) || !(bounds.left <= bounds.right)
		|| !(bounds.top <= bounds.bottom) || bits_per_pixel(space) == 0) {
		fInitStatus = B_BAD_VALUE;
		return;
	}
	int64 columns = dimension(bounds.left, bounds.right);
	int64 rows = dimension(bounds.top, bounds.bottom);
	if (columns > kMaxDimension || rows > kMaxDimension) {
		fInitStatus = B_NO_MEMORY;
		return;
	}
	int64 bpr = bytes_per_row(space, columns);
	if (bpr * rows > kMaxBitmapBytes) {
		fInitStatus = B_NO_MEMORY;
		return;
	}
	Fill fill = Fill::kZero;
	uint8 white = space == B_CMAP8 ? index_for_color(255, 255, 255) : 0xff;
	if ((flags & B_BITMAP_CLEAR_TO_WHITE) != 0)
		fill = Fill::kByte;
	else if ((flags & B_BITMAP_UNINITIALIZED_BITS) != 0)
		fill = Fill::kNone;
	fBits = allocate_bits((size_t)(bpr * rows), fill, white, &fBitsCapacity);
	if (fBits == nullptr) {
		fInitStatus = B_NO_MEMORY;
		return;
	}
	fBounds = bounds;
	fSpace = space;
	fBytesPerRow = (int32)bpr;
	fBitsLength = (int32)(bpr * rows);

	if ((flags & B_BITMAP_ACCEPTS_VIEWS) != 0 && is_32_bit(space)) {
		fTarget = DrawTarget::ForPixels(fBits, (int32)columns, (int32)rows, fBytesPerRow);
		if (fTarget == nullptr) {
			_FreeBits();
			fInitStatus = B_NO_MEMORY;
			return;
		}
		fViewOwner = new BitmapViewOwner(this);
	}
	fInitStatus = B_OK;
}

void
BBitmap::SetBits(const void* data, int32 length, int32 offset, color_space space)
{
	if (!IsValid() || data == nullptr || length <= 0 || offset < 0 || offset >= fBitsLength)
		return;
	if (space == fSpace) {
		memcpy(fBits + offset, data, std::min(length, fBitsLength - offset));
		return;
	}
	_ImportRows((const uint8*)data, length, -1, offset, space);
}

status_t
BBitmap::ImportBits(const void* data, int32 length, int32 bpr, int32 offset, color_space space)
{
	if (!IsValid())
		return B_NO_INIT;
	if (data == nullptr || length <= 0 || offset < 0 || offset >= fBitsLength)
		return B_BAD_VALUE;
	return _ImportRows((const uint8*)data, length, bpr, offset, space);
}

status_t
BBitmap::ImportBits(const BBitmap* bitmap)
{
	if (!IsValid())
		return B_NO_INIT;
	if (bitmap == nullptr || !bitmap->IsValid())
		return B_BAD_VALUE;
	if (_Columns(bitmap->Bounds()) != _Columns(fBounds)
		|| _Rows(bitmap->Bounds()) != _Rows(fBounds))
		return B_BAD_VALUE;
	return _ImportRows(bitmap->fBits, bitmap->fBitsLength, bitmap->fBytesPerRow, 0, bitmap->fSpace);
}

// Source rows hold one bitmap width of pixels each, bpr bytes apart (-1: rows
// padded to four bytes as a bitmap of that space keeps them); they fill this
// bitmap pixel after pixel from offset on. Only whole source pixels within
// length are read.
status_t
BBitmap::_ImportRows(const uint8* data, int32 length, int32 bpr, int32 offset, color_space space)
{
	if (bits_per_pixel(space) == 0 || !can_write(fSpace))
		return B_BAD_VALUE;
	int32 columns = _Columns(fBounds);
	int32 rows = _Rows(fBounds);
	int64 packed = bytes_per_row(space, columns);
	int64 sourceBpr = bpr < 0 ? packed : bpr;
	if (sourceBpr < (columns * (int64)bits_per_pixel(space) + 7) / 8)
		return B_BAD_VALUE;
	const color_map* map = system_colors();
	if (map == nullptr)
		return B_NO_MEMORY;

	int32 destBytes = std::max(1, bits_per_pixel(fSpace) / 8);
	int64 destIndex =
		(int64)(offset / fBytesPerRow) * columns + (offset % fBytesPerRow) / destBytes;
	int64 destCount = (int64)columns * rows;
	for (int64 sourceRow = 0; destIndex < destCount; sourceRow++) {
		int64 rowStart = sourceRow * sourceBpr;
		if (rowStart >= length)
			break;
		const uint8* row = data + rowStart;
		int64 available = ((int64)length - rowStart) * 8 / bits_per_pixel(space);
		int32 count =
			(int32)std::min<int64>(std::min<int64>(columns, available), destCount - destIndex);
		for (int32 x = 0; x < count; x++, destIndex++) {
			uint8* destRow = fBits + (destIndex / columns) * fBytesPerRow;
			write_pixel(
				destRow, (int32)(destIndex % columns), fSpace, read_pixel(row, x, space, map));
		}
		if (count < columns)
			break;
	}
	return B_OK;
}

bool
BBitmap::Lock()
{
	fLockCount++;
	return true;
}

void
BBitmap::Unlock()
{
	if (fLockCount > 0)
		fLockCount--;
}

void
BBitmap::AddChild(BView* view)
{
	if (view == nullptr || view->Parent() != nullptr || view->_Owner() != nullptr
		|| fViewOwner == nullptr)
		return;
	fChildren.push_back(view);
	view->_SetOwner(fViewOwner);
}

bool
BBitmap::RemoveChild(BView* view)
{
	auto found = std::find(fChildren.begin(), fChildren.end(), view);
	if (found == fChildren.end())
		return false;
	fChildren.erase(found);
	view->_SetOwner(nullptr);
	return true;
}

BView*
BBitmap::ChildAt(int32 index) const
{
	if (index < 0 || index >= (int32)fChildren.size())
		return nullptr;
	return fChildren[index];
}

BView*
BBitmap::FindView(const char* name) const
{
	for (BView* view : fChildren) {
		BView* found = view->FindView(name);
		if (found != nullptr)
			return found;
	}
	return nullptr;
}

#include "BandTransform.h"

#include <stddef.h>
#include <stdint.h>

#include <string.h>

#include <utility>

#include "BandWorkers.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Quarter turns write their destination with stores that bypass the cache:
// a turned band is tens of megabytes, read by the next stage long after, and
// ordinary stores would first read every destination line and push the
// source, still wanted, out of the cache. They need 4-byte aligned rows.
// Fills use them for the same reason.
#if defined(__SSE2__) && defined(__x86_64__)
#define BAND_STREAMING_STORES 1
#endif

// Square tiles for the quarter turns: the 64 source rows and 64 destination
// rows a tile touches (256 bytes of each) stay in the first-level cache while
// the tile is walked, so each cache line is fetched once.
static const int32 kTile = 64;
// How many destination columns ahead the quarter turns fetch source rows.
static const int32 kPrefetchAhead = 64;
// How many pixels ahead the grey pass fetches its row.
static const int32 kGrayPrefetchAhead = 256;
// About the bytes of the row ranges that the row-wise loops hand to one
// worker at a time: a band makes a few dozen of them.
static const int32 kPartBytes = 1 << 20;


static inline int32
Min(int32 a, int32 b)
{
	return a < b ? a : b;
}


template <BandColor kColor>
static inline uint32
Convert(uint32 word)
{
	return kColor == BandColor::kGray ? GrayOf(word) : word;
}


// Calls part(i) for every i in [0, count), shared over workers when there
// are some.
template <typename Part>
static void
RunParts(BandWorkers* workers, int32 count, const Part& part)
{
	if (workers == nullptr) {
		for (int32 i = 0; i < count; i++)
			part(i);
		return;
	}
	workers->Run(count, part);
}


// Calls rows(y0, y1) on consecutive ranges that cover [0, count), items of
// itemBytes each, about kPartBytes a range.
template <typename Rows>
static void
ForRowRanges(BandWorkers* workers, int32 count, int32 itemBytes, const Rows& rows)
{
	int32 step = itemBytes <= 0 || itemBytes >= kPartBytes ? 1 : kPartBytes / itemBytes;
	int32 parts = (int32)(((int64)count + step - 1) / step);
	RunParts(workers, parts, [&](int32 i) {
		int64 end = (int64)(i + 1) * step;
		rows(i * step, end < count ? (int32)end : count);
	});
}


#ifdef __SSE2__
// Turns four rows of four pixels into four columns.
static inline void
Transpose4(__m128i& r0, __m128i& r1, __m128i& r2, __m128i& r3)
{
	__m128i t0 = _mm_unpacklo_epi32(r0, r1);
	__m128i t1 = _mm_unpacklo_epi32(r2, r3);
	__m128i t2 = _mm_unpackhi_epi32(r0, r1);
	__m128i t3 = _mm_unpackhi_epi32(r2, r3);
	r0 = _mm_unpacklo_epi64(t0, t1);
	r1 = _mm_unpackhi_epi64(t0, t1);
	r2 = _mm_unpacklo_epi64(t2, t3);
	r3 = _mm_unpackhi_epi64(t2, t3);
}


// BandTransform::Gray on four pixels; sum / 3 as (sum * 0xaaab) >> 17, exact
// for every sum of three bytes. Bytes 0 and 2 are summed by one multiply-add
// of the 16-bit halves, and one 16-bit multiply copies the grey into three
// bytes: the grey turns are bound by these operations, not by memory.
static inline __m128i
Gray4(__m128i word)
{
	__m128i outer =
		_mm_madd_epi16(_mm_and_si128(word, _mm_set1_epi32(0x00ff00ff)), _mm_set1_epi32(0x00010001));
	__m128i middle = _mm_and_si128(_mm_srli_epi32(word, 8), _mm_set1_epi32(0xff));
	__m128i sum = _mm_add_epi32(outer, middle);
	__m128i gray = _mm_srli_epi32(_mm_mulhi_epu16(sum, _mm_set1_epi32(0xaaab)), 1);
	// (g, g) in the two halves times (0x0101, 1) gives bytes g, g, g, 0.
	gray =
		_mm_mullo_epi16(_mm_or_si128(gray, _mm_slli_epi32(gray, 16)), _mm_set1_epi32(0x00010101));
	return _mm_or_si128(gray, _mm_and_si128(word, _mm_set1_epi32((int)0xff000000u)));
}


// True when all four pixels are white, whatever their alpha.
static inline bool
AllWhite4(__m128i pixels)
{
	__m128i opaque = _mm_or_si128(pixels, _mm_set1_epi32((int)0xff000000u));
	return _mm_movemask_epi8(_mm_cmpeq_epi32(opaque, _mm_set1_epi32(-1))) == 0xffff;
}


// Greys sixteen pixels unless they are all white, which grey leaves as it
// is; most of a page is paper. False when nothing changed.
template <BandColor kColor>
static inline bool
ConvertBlock(__m128i& r0, __m128i& r1, __m128i& r2, __m128i& r3)
{
	if (kColor != BandColor::kGray)
		return false;
	if (AllWhite4(_mm_and_si128(_mm_and_si128(r0, r1), _mm_and_si128(r2, r3))))
		return false;
	r0 = Gray4(r0);
	r1 = Gray4(r1);
	r2 = Gray4(r2);
	r3 = Gray4(r3);
	return true;
}


template <bool kStream>
static inline void
StoreRaw(uint32* out, __m128i pixels)
{
#ifdef BAND_STREAMING_STORES
	if (kStream) {
		// Rows of an odd width start every other one off the 8-byte grid:
		// there the first and last pixel go alone.
		if (((uintptr_t)out & 7) != 0) {
			int* first = reinterpret_cast<int*>(out);
			_mm_stream_si32(first, _mm_cvtsi128_si32(pixels));
			_mm_stream_si64(reinterpret_cast<long long*>(out + 1),
				_mm_cvtsi128_si64(_mm_srli_si128(pixels, 4)));
			_mm_stream_si32(first + 3, _mm_cvtsi128_si32(_mm_srli_si128(pixels, 12)));
			return;
		}
		long long* words = reinterpret_cast<long long*>(out);
		_mm_stream_si64(words, _mm_cvtsi128_si64(pixels));
		_mm_stream_si64(words + 1, _mm_cvtsi128_si64(_mm_unpackhi_epi64(pixels, pixels)));
		return;
	}
#endif
	_mm_storeu_si128(reinterpret_cast<__m128i*>(out), pixels);
}


template <BandColor kColor>
static inline void
Store4(uint32* out, __m128i pixels)
{
	if (kColor == BandColor::kGray)
		pixels = Gray4(pixels);
	StoreRaw<false>(out, pixels);
}


static inline __m128i
Load4(const uint32* in)
{
	return _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
}


#endif


// size bytes at bits set to byte, streamed from the first 16-byte boundary.
static void
FillBytes(uint8* bits, size_t size, uint8 byte)
{
#ifdef BAND_STREAMING_STORES
	size_t head = (16 - (uintptr_t)bits % 16) % 16;
	if (size < head + 64) {
		memset(bits, byte, size);
		return;
	}
	memset(bits, byte, head);
	uint8* end = bits + size;
	uint8* at = bits + head;
	__m128i word = _mm_set1_epi8((char)byte);
	for (; at + 64 <= end; at += 64) {
		_mm_stream_si128(reinterpret_cast<__m128i*>(at), word);
		_mm_stream_si128(reinterpret_cast<__m128i*>(at + 16), word);
		_mm_stream_si128(reinterpret_cast<__m128i*>(at + 32), word);
		_mm_stream_si128(reinterpret_cast<__m128i*>(at + 48), word);
	}
	memset(at, byte, (size_t)(end - at));
	_mm_sfence();
#else
	memset(bits, byte, size);
#endif
}


void
BandTransform::FillRows(const BandRaster& raster, int32 rows, uint8 byte, BandWorkers* workers)
{
	ForRowRanges(workers, rows, raster.bytesPerRow, [&](int32 y0, int32 y1) {
		FillBytes(reinterpret_cast<uint8*>(raster.Row(y0)),
			(size_t)(y1 - y0) * (size_t)raster.bytesPerRow, byte);
	});
}


static void
GrayRows(const BandRaster& raster, int32 columns, int32 y0, int32 y1)
{
	for (int32 y = y0; y < y1; y++) {
		uint32* row = raster.Row(y);
		int32 x = 0;
#ifdef __SSE2__
		// Most of a page is paper: white stays white, and leaving a run of
		// it unwritten spares writing back most of the band. What is left is
		// reading the band once, at the speed of memory when the reads are
		// asked for a kilobyte ahead.
		for (; x + 16 <= columns; x += 16) {
			if (x + 16 + kGrayPrefetchAhead <= columns)
				_mm_prefetch(
					reinterpret_cast<const char*>(row + x + kGrayPrefetchAhead), _MM_HINT_T0);
			__m128i p0 = Load4(row + x);
			__m128i p1 = Load4(row + x + 4);
			__m128i p2 = Load4(row + x + 8);
			__m128i p3 = Load4(row + x + 12);
			if (!ConvertBlock<BandColor::kGray>(p0, p1, p2, p3))
				continue;
			StoreRaw<false>(row + x, p0);
			StoreRaw<false>(row + x + 4, p1);
			StoreRaw<false>(row + x + 8, p2);
			StoreRaw<false>(row + x + 12, p3);
		}
#endif
		for (; x < columns; x++)
			row[x] = GrayOf(row[x]);
	}
}


void
BandTransform::GrayInPlace(
	const BandRaster& raster, int32 columns, int32 rows, BandWorkers* workers)
{
	ForRowRanges(workers, rows, raster.bytesPerRow,
		[&](int32 y0, int32 y1) { GrayRows(raster, columns, y0, y1); });
}


template <BandColor kColor>
static void
Rotate180Rows(const BandRaster& src, const BandRaster& dst, int32 cw, int32 ch)
{
	for (int32 y = 0; y < ch; y++) {
		const uint32* in = src.Row(ch - y) + cw;
		uint32* out = dst.Row(y);
		int32 x = 0;
#ifdef __SSE2__
		// Four pixels at a time, turned end for end in a register.
		for (; x + 4 <= cw; x += 4) {
			__m128i pixels = _mm_shuffle_epi32(Load4(in - x - 3), 0x1b);
			Store4<kColor>(out + x, pixels);
		}
#endif
		for (; x < cw; x++)
			out[x] = Convert<kColor>(in[-x]);
	}
}


void
BandTransform::Rotate180(
	const BandRaster& src, const BandRaster& dst, int32 cw, int32 ch, BandColor color)
{
	if (color == BandColor::kGray)
		Rotate180Rows<BandColor::kGray>(src, dst, cw, ch);
	else
		Rotate180Rows<BandColor::kKeep>(src, dst, cw, ch);
}


// top[x] and bottom[columns - 1 - x] trade places for x < count, converted
// on the way. The rows are one when count is half their width or less.
template <BandColor kColor>
static void
SwapReversed(uint32* top, uint32* bottom, int32 columns, int32 count)
{
	int32 x = 0;
#ifdef __SSE2__
	for (; x + 4 <= count; x += 4) {
		uint32* end = bottom + columns - 4 - x;
		__m128i ahead = _mm_shuffle_epi32(Load4(top + x), 0x1b);
		__m128i behind = _mm_shuffle_epi32(Load4(end), 0x1b);
		Store4<kColor>(top + x, behind);
		Store4<kColor>(end, ahead);
	}
#endif
	for (; x < count; x++) {
		uint32 word = top[x];
		top[x] = Convert<kColor>(bottom[columns - 1 - x]);
		bottom[columns - 1 - x] = Convert<kColor>(word);
	}
}


// Rows y and ch - y trade places, each end for end; the middle row of an odd
// count turns about its middle pixel.
template <BandColor kColor>
static void
Rotate180InPlaceRows(const BandRaster& raster, int32 cw, int32 ch, BandWorkers* workers)
{
	int32 columns = cw + 1;
	ForRowRanges(workers, ch / 2 + 1, 2 * raster.bytesPerRow, [&](int32 y0, int32 y1) {
		for (int32 y = y0; y < y1; y++) {
			uint32* top = raster.Row(y);
			uint32* bottom = raster.Row(ch - y);
			if (top != bottom) {
				SwapReversed<kColor>(top, bottom, columns, columns);
				continue;
			}
			SwapReversed<kColor>(top, top, columns, columns / 2);
			if (columns % 2 != 0)
				top[columns / 2] = Convert<kColor>(top[columns / 2]);
		}
	});
}


void
BandTransform::Rotate180InPlace(
	const BandRaster& raster, int32 cw, int32 ch, BandColor color, BandWorkers* workers)
{
	if (color == BandColor::kGray)
		Rotate180InPlaceRows<BandColor::kGray>(raster, cw, ch, workers);
	else
		Rotate180InPlaceRows<BandColor::kKeep>(raster, cw, ch, workers);
}


#ifdef __SSE2__
// The 4 x 4 blocks of a quarter turn in dst [x0, xEnd) x [y0, yEnd), both
// spans multiples of 4. Row addresses step by pointer, not by a multiply per
// row, and the source rows a tile's width ahead are asked for: they lie in
// other pages, where the hardware does not look ahead by itself.
template <BandColor kColor, bool kClockwise, bool kStream>
static void
TurnBlocks(const BandRaster& src, const BandRaster& dst, int32 cw, int32 ch, int32 x0, int32 xEnd,
	int32 y0, int32 yEnd)
{
	// Destination column x reads source row ch - x (clockwise) or x; the
	// clockwise turn walks the source upwards.
	ptrdiff_t step = kClockwise ? -(ptrdiff_t)src.bytesPerRow : src.bytesPerRow;
	ptrdiff_t dstStep = dst.bytesPerRow;
	bool prefetch = x0 + kPrefetchAhead + 4 <= ch;
	for (int32 y = y0; y < yEnd; y += 4) {
		const uint8* in = reinterpret_cast<const uint8*>(
			kClockwise ? src.Row(ch - x0) + y : src.Row(x0) + cw - y - 3);
		uint8* out = reinterpret_cast<uint8*>(dst.Row(y) + x0);
		for (int32 x = x0; x < xEnd; x += 4, in += 4 * step, out += 16) {
			if (prefetch && x + kPrefetchAhead + 4 <= ch) {
				const char* ahead = reinterpret_cast<const char*>(in) + kPrefetchAhead * step;
				_mm_prefetch(ahead, _MM_HINT_T0);
				_mm_prefetch(ahead + step, _MM_HINT_T0);
				_mm_prefetch(ahead + 2 * step, _MM_HINT_T0);
				_mm_prefetch(ahead + 3 * step, _MM_HINT_T0);
			}
			__m128i r0 = Load4(reinterpret_cast<const uint32*>(in));
			__m128i r1 = Load4(reinterpret_cast<const uint32*>(in + step));
			__m128i r2 = Load4(reinterpret_cast<const uint32*>(in + 2 * step));
			__m128i r3 = Load4(reinterpret_cast<const uint32*>(in + 3 * step));
			ConvertBlock<kColor>(r0, r1, r2, r3);
			Transpose4(r0, r1, r2, r3);
			if (!kClockwise) {
				// The counter-clockwise block comes out bottom row first.
				std::swap(r0, r3);
				std::swap(r1, r2);
			}
			StoreRaw<kStream>(reinterpret_cast<uint32*>(out), r0);
			StoreRaw<kStream>(reinterpret_cast<uint32*>(out + dstStep), r1);
			StoreRaw<kStream>(reinterpret_cast<uint32*>(out + 2 * dstStep), r2);
			StoreRaw<kStream>(reinterpret_cast<uint32*>(out + 3 * dstStep), r3);
		}
	}
}
#endif


// One destination pixel of a quarter turn.
template <BandColor kColor, bool kClockwise>
static inline void
TurnPixel(const BandRaster& src, const BandRaster& dst, int32 cw, int32 ch, int32 x, int32 y)
{
	uint32 word = kClockwise ? src.Row(ch - x)[y] : src.Row(x)[cw - y];
	dst.Row(y)[x] = Convert<kColor>(word);
}


// Destination tile [x0, x1) x [y0, y1): 4 x 4 blocks where they fit, single
// pixels along the tile's right and bottom remainder.
template <BandColor kColor, bool kClockwise, bool kStream>
static void
TurnTile(const BandRaster& src, const BandRaster& dst, int32 cw, int32 ch, int32 x0, int32 x1,
	int32 y0, int32 y1)
{
	int32 xBlocks = x0;
	int32 yBlocks = y0;
#ifdef __SSE2__
	xBlocks = x0 + (x1 - x0) / 4 * 4;
	yBlocks = y0 + (y1 - y0) / 4 * 4;
	TurnBlocks<kColor, kClockwise, kStream>(src, dst, cw, ch, x0, xBlocks, y0, yBlocks);
#endif
	for (int32 y = y0; y < yBlocks; y++)
		for (int32 x = xBlocks; x < x1; x++)
			TurnPixel<kColor, kClockwise>(src, dst, cw, ch, x, y);
	for (int32 y = yBlocks; y < y1; y++)
		for (int32 x = x0; x < x1; x++)
			TurnPixel<kColor, kClockwise>(src, dst, cw, ch, x, y);
}


// Strip i of a quarter turn: kTile destination rows, tile by tile.
template <BandColor kColor, bool kClockwise, bool kStream>
static void
QuarterTurnStrip(const BandRaster& src, const BandRaster& dst, int32 cw, int32 ch, int32 i)
{
	int32 y0 = i * kTile;
	int32 y1 = Min(y0 + kTile, cw);
	for (int32 x0 = 0; x0 < ch; x0 += kTile)
		TurnTile<kColor, kClockwise, kStream>(src, dst, cw, ch, x0, Min(x0 + kTile, ch), y0, y1);
#ifdef BAND_STREAMING_STORES
	// Streamed stores are weakly ordered; the strip is read after the worker
	// that wrote it is done.
	if (kStream)
		_mm_sfence();
#endif
}


template <BandColor kColor, bool kClockwise, bool kStream>
static void
QuarterTurnTiles(
	const BandRaster& src, const BandRaster& dst, int32 cw, int32 ch, BandWorkers* workers)
{
	// Destination is ch wide and cw high, shared out in strips of kTile
	// whole destination rows: each worker writes whole cache lines but for
	// the two at its strip's ends, as streamed stores need to be fast.
	// Strips of source rows, a few bytes of every destination row each,
	// would split the lines of rows not aligned to them between two
	// workers; measured, they cost a landscape job about a third more
	// processor time. A strip reads a column of the whole source, kTile
	// rows of it a tile.
	int32 strips = (cw + kTile - 1) / kTile;
	RunParts(workers, strips,
		[&](int32 i) { QuarterTurnStrip<kColor, kClockwise, kStream>(src, dst, cw, ch, i); });
}


template <BandColor kColor, bool kClockwise>
static void
QuarterTurn(const BandRaster& src, const BandRaster& dst, int32 cw, int32 ch, BandWorkers* workers)
{
#ifdef BAND_STREAMING_STORES
	bool aligned = dst.bytesPerRow % 4 == 0 && (uintptr_t)dst.bits % 4 == 0;
	if (aligned) {
		QuarterTurnTiles<kColor, kClockwise, true>(src, dst, cw, ch, workers);
		return;
	}
#endif
	QuarterTurnTiles<kColor, kClockwise, false>(src, dst, cw, ch, workers);
}


void
BandTransform::QuarterClockwise(const BandRaster& src, const BandRaster& dst, int32 cw, int32 ch,
	BandColor color, BandWorkers* workers)
{
	if (color == BandColor::kGray)
		QuarterTurn<BandColor::kGray, true>(src, dst, cw, ch, workers);
	else
		QuarterTurn<BandColor::kKeep, true>(src, dst, cw, ch, workers);
}


void
BandTransform::QuarterCounterClockwise(const BandRaster& src, const BandRaster& dst, int32 cw,
	int32 ch, BandColor color, BandWorkers* workers)
{
	if (color == BandColor::kGray)
		QuarterTurn<BandColor::kGray, false>(src, dst, cw, ch, workers);
	else
		QuarterTurn<BandColor::kKeep, false>(src, dst, cw, ch, workers);
}


void
BandTransform::FillOutside(const BandRaster& raster, int32 columns, int32 rows, int32 keptColumns,
	int32 keptRows, uint32 word)
{
	for (int32 y = 0; y < rows; y++) {
		uint32* row = raster.Row(y);
		for (int32 x = y < keptRows ? keptColumns : 0; x < columns; x++)
			row[x] = word;
	}
}

// The band transforms alone on a 1440 dpi Letter band of 600 rows across the
// Standard printable width, in pixels per second. The quarter turns take a
// landscape band as drawn, 601 pixels wide and the page's width high, and
// turn it into a new bitmap each time, as the rasterizer does. The last
// argument of each case is 1 when the loop is shared over the rasterizer's
// workers, 0 when it runs on one thread.

#include <benchmark/benchmark.h>

#include <vector>

#include <Bitmap.h>

#include "BandTransform.h"
#include "BandWorkers.h"

namespace {

const int32 kWidth = 11900;
const int32 kBand = 600;

struct Band {
	std::vector<uint32> src;
	std::vector<uint32> dst;
	BandRaster in;
	BandRaster out;

	Band(int32 cw, int32 ch, bool quarter) :
		src((size_t)(cw + 1) * (ch + 1), 0xff336699u),
		dst((size_t)(cw + 1) * (ch + 1))
	{
		in.bits = reinterpret_cast<uint8*>(src.data());
		in.bytesPerRow = (cw + 1) * 4;
		out.bits = reinterpret_cast<uint8*>(dst.data());
		out.bytesPerRow = (quarter ? ch + 1 : cw + 1) * 4;
	}
};


BandWorkers*
Workers(benchmark::State& state, int index)
{
	static BandWorkers workers;
	return state.range(index) ? &workers : nullptr;
}


void
Finish(benchmark::State& state, int64 pixels)
{
	state.SetItemsProcessed(state.iterations() * pixels);
	state.SetBytesProcessed(state.iterations() * pixels * 4);
}


void
BM_FillRows(benchmark::State& state)
{
	Band band(kWidth, kBand, false);
	for (auto _ : state) {
		BandTransform::FillRows(band.in, kBand + 1, 0xff, Workers(state, 0));
		benchmark::ClobberMemory();
	}
	Finish(state, (int64)(kWidth + 1) * (kBand + 1));
}


void
BM_GrayInPlace(benchmark::State& state)
{
	Band band(kWidth, kBand, false);
	for (auto _ : state) {
		BandTransform::GrayInPlace(band.in, kWidth, kBand, Workers(state, 0));
		benchmark::ClobberMemory();
	}
	Finish(state, (int64)kWidth * kBand);
}


void
BM_Rotate180(benchmark::State& state)
{
	Band band(kWidth, kBand, false);
	BandColor color = state.range(0) ? BandColor::kGray : BandColor::kKeep;
	for (auto _ : state) {
		BandTransform::Rotate180(band.in, band.out, kWidth, kBand, color);
		benchmark::ClobberMemory();
	}
	Finish(state, (int64)kWidth * kBand);
}


void
BM_Rotate180InPlace(benchmark::State& state)
{
	Band band(kWidth, kBand, false);
	BandColor color = state.range(0) ? BandColor::kGray : BandColor::kKeep;
	for (auto _ : state) {
		BandTransform::Rotate180InPlace(band.in, kWidth, kBand, color, Workers(state, 1));
		benchmark::ClobberMemory();
	}
	Finish(state, (int64)kWidth * kBand);
}


void
BM_QuarterTurn(benchmark::State& state)
{
	Band band(kBand, kWidth, true);
	BandColor color = state.range(1) ? BandColor::kGray : BandColor::kKeep;
	for (auto _ : state) {
		BBitmap turned(BRect(0, 0, kWidth, kBand), B_BITMAP_UNINITIALIZED_BITS, B_RGBA32);
		BandRaster out;
		out.bits = static_cast<uint8*>(turned.Bits());
		out.bytesPerRow = turned.BytesPerRow();
		if (state.range(0))
			BandTransform::QuarterClockwise(band.in, out, kBand, kWidth, color, Workers(state, 2));
		else
			BandTransform::QuarterCounterClockwise(
				band.in, out, kBand, kWidth, color, Workers(state, 2));
		benchmark::ClobberMemory();
	}
	Finish(state, (int64)kWidth * kBand);
}

} // namespace

BENCHMARK(BM_FillRows)->Arg(0)->Arg(1);
BENCHMARK(BM_GrayInPlace)->Arg(0)->Arg(1);
BENCHMARK(BM_Rotate180)->Arg(0)->Arg(1);
BENCHMARK(BM_Rotate180InPlace)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1});
BENCHMARK(BM_QuarterTurn)->ArgsProduct({{1, 0}, {0, 1}, {0, 1}});
BENCHMARK_MAIN();

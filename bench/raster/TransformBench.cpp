// The band transforms alone on a 1440 dpi Letter band (600 rows), landscape
// shape for the quarter turns, in pixels per second.

#include <benchmark/benchmark.h>

#include <vector>

#include "BandTransform.h"

namespace {

const int32 kWidth = 12240;
const int32 kBand = 600;

struct Band {
	std::vector<uint32> src;
	std::vector<uint32> dst;
	BandRaster in;
	BandRaster out;

	Band(int32 cw, int32 ch, bool quarter)
		: src((size_t)(cw + 1) * (ch + 1), 0xff336699u),
		  dst((size_t)(cw + 1) * (ch + 1))
	{
		in.bits = reinterpret_cast<uint8*>(src.data());
		in.bytesPerRow = (cw + 1) * 4;
		out.bits = reinterpret_cast<uint8*>(dst.data());
		out.bytesPerRow = (quarter ? ch + 1 : cw + 1) * 4;
	}
};


void
Finish(benchmark::State& state, int64 pixels)
{
	state.SetItemsProcessed(state.iterations() * pixels);
	state.SetBytesProcessed(state.iterations() * pixels * 4);
}


void
BM_GrayInPlace(benchmark::State& state)
{
	Band band(kWidth, kBand, false);
	for (auto _ : state) {
		BandTransform::GrayInPlace(band.in, kWidth, kBand);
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
BM_QuarterTurn(benchmark::State& state)
{
	// A landscape band as drawn: band rows wide, the page's width high.
	Band band(kBand, kWidth, true);
	BandColor color = state.range(1) ? BandColor::kGray : BandColor::kKeep;
	for (auto _ : state) {
		if (state.range(0))
			BandTransform::QuarterClockwise(band.in, band.out, kBand, kWidth, color);
		else
			BandTransform::QuarterCounterClockwise(band.in, band.out, kBand, kWidth,
				color);
		benchmark::ClobberMemory();
	}
	Finish(state, (int64)kWidth * kBand);
}

}  // namespace

BENCHMARK(BM_GrayInPlace);
BENCHMARK(BM_Rotate180)->Arg(0)->Arg(1);
BENCHMARK(BM_QuarterTurn)->Args({1, 0})->Args({1, 1})->Args({0, 0})->Args({0, 1});
BENCHMARK_MAIN();

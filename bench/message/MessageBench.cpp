// Reading flattened messages of many fields, each with its own name, as a
// hostile settings message would carry them: the time per field must stay
// the same from 10,000 to 100,000 fields. Prints one line per size after the
// runs: fields=N read_s=... us_per_field=...

#include <stdio.h>
#include <stdlib.h>

#include <map>
#include <vector>

#include <benchmark/benchmark.h>

#include <Message.h>

namespace {

std::vector<char>
FlattenedWithFields(int64 count)
{
	BMessage message('many');
	char name[32];
	for (int64 i = 0; i < count; i++) {
		snprintf(name, sizeof(name), "field %lld", (long long)i);
		message.AddInt32(name, (int32)i);
	}
	std::vector<char> bytes(message.FlattenedSize());
	if (message.Flatten(bytes.data(), (ssize_t)bytes.size()) != B_OK)
		bytes.clear();
	return bytes;
}

void
BM_UnflattenFields(benchmark::State& state)
{
	std::vector<char> bytes = FlattenedWithFields(state.range(0));
	for (auto _ : state) {
		BMessage message;
		if (bytes.empty() || message.Unflatten(bytes.data(), (ssize_t)bytes.size()) != B_OK
			|| message.CountNames(B_ANY_TYPE) != state.range(0)) {
			state.SkipWithError("the message did not read back");
			break;
		}
	}
}

BENCHMARK(BM_UnflattenFields)
	->Arg(10000)
	->Arg(20000)
	->Arg(40000)
	->Arg(100000)
	->Unit(benchmark::kMillisecond);

// Keeps the seconds per read of each size for the summary lines.
class FieldReporter : public benchmark::ConsoleReporter {
public:
	void ReportRuns(const std::vector<Run>& runs) override
	{
		ConsoleReporter::ReportRuns(runs);
		for (const Run& run : runs) {
			if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
				fSeconds[atol(run.run_name.args.c_str())] =
					run.real_accumulated_time / run.iterations;
			}
		}
	}

	std::map<long, double> fSeconds;
};

} // namespace

int
main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	FieldReporter reporter;
	benchmark::RunSpecifiedBenchmarks(&reporter);
	for (const auto& [fields, seconds] : reporter.fSeconds) {
		if (fields > 0) {
			printf("fields=%ld read_s=%.6f us_per_field=%.3f\n", fields, seconds,
				seconds * 1e6 / fields);
		}
	}
	benchmark::Shutdown();
	return 0;
}

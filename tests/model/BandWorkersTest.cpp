// The helper threads of the band loops: every index of a job is run exactly
// once before Run returns, whatever the number of helpers, job after job.

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "BandWorkers.h"


TEST(BandWorkersTest, RunsEveryIndexOnceBeforeReturning)
{
	for (int32 helpers : {0, 1, 3}) {
		BandWorkers workers(helpers);
		// Empty, single and large jobs, one after the other on the same
		// helpers.
		for (int32 count : {0, 1, 2, 1000, 7}) {
			std::vector<std::atomic<int32>> runs(count);
			workers.Run(count, [&](int32 i) { runs[i].fetch_add(1); });
			for (int32 i = 0; i < count; i++)
				ASSERT_EQ(1, runs[i].load())
					<< helpers << " helpers, job of " << count << ", index " << i;
		}
	}
}


TEST(BandWorkersTest, JobsWriteWhatTheCallerThenReads)
{
	// Plain stores by the helpers are seen by the caller once Run returns.
	BandWorkers workers(3);
	std::vector<int32> values(4096);
	for (int32 round = 1; round <= 20; round++) {
		workers.Run((int32)values.size(), [&](int32 i) { values[i] = i * round; });
		for (int32 i = 0; i < (int32)values.size(); i++)
			ASSERT_EQ(i * round, values[i]) << "round " << round;
	}
}

#pragma once

// Constants of the IPP model add-on's print path.

#include <SupportDefs.h>

struct IppSpace {
	// printdoc rasterizes a page in bands of this many device rows. It
	// encodes each band while it draws the next, so two are in memory at
	// once: at nine tenths of the sample's 600 rows (whose band of a Legal
	// page at 600 dpi is about 12 MB), the two and the encoder's buffers
	// take less than one of the sample's bands more than it holds. Half as
	// tall would cost the rasterizer a tenth more time or more, as it plays
	// each page's pictures once a band.
	static constexpr int32 kBandHeight = 540;

	// The PWG media-type keyword of each medium of support_paper_media, by
	// position.
	static constexpr const char* kMediaTypes[] = {"stationery", "photographic"};

	// The title of the alert that tells why a job failed.
	static constexpr const char* kFailureTitle = "Printing failed";

	// The most copies one job may ask for.
	static constexpr int32 kMaxCopies = 999;

	// Reaching the printer: this many tries, each given this long, with a
	// pause between them. Once connected, a read or write that stalls this
	// long gives up.
	static constexpr int kConnectTries = 3;
	static constexpr int kConnectTimeoutSeconds = 10;
	static constexpr int kRetryPauseMs = 1000;
	static constexpr int kIoTimeoutSeconds = 60;

	// How long a printer may take to finish a job it accepted: a base and a
	// time per printed page; its state is asked for this often.
	static constexpr int kJobWaitSeconds = 120;
	static constexpr int kJobWaitSecondsPerPage = 30;
	static constexpr int kJobPollMs = 500;
};

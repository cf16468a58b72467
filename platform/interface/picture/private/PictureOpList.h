#pragma once

// The content of a BPicture: its recorded calls in order. Pictures that are
// copies of each other share one list until one of them records again.

#include <vector>

#include "PictureOp.h"

class PictureOpList {
public:
	std::vector<PictureOp>& Ops() { return fOps; }
	const std::vector<PictureOp>& Ops() const { return fOps; }
	int32 CountOps() const { return (int32)fOps.size(); }
	bool IsEmpty() const { return fOps.empty(); }

	PictureOp& Append(uint32 code);

private:
	std::vector<PictureOp> fOps;
};

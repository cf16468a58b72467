#pragma once

// What GetAttrInfo reports about one node attribute.

#include "SupportDefs.h"

struct attr_info {
	uint32 type = 0;
	off_t size = 0;
};

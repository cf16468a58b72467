#include "PictureOpList.h"

PictureOp& PictureOpList::Append(uint32 code)
{
	fOps.emplace_back();
	fOps.back().code = code;
	return fOps.back();
}

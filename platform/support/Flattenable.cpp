/*
 * Matches type codes against the subclass's virtual TypeCode(), unless AllowsTypeCode is
 * overridden.
 */
#include "Flattenable.h"

BFlattenable::~BFlattenable() = default;

bool
BFlattenable::AllowsTypeCode(type_code code) const
{
	return code == TypeCode();
}

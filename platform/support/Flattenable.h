#pragma once

// The interface of objects that can be written into and read back from a
// flat buffer (messages, pictures, user types stored in messages).

#include "SupportDefs.h"

class _EXPORT BFlattenable {
public:
	virtual ~BFlattenable();

	virtual bool IsFixedSize() const = 0;
	virtual type_code TypeCode() const = 0;
	virtual ssize_t FlattenedSize() const = 0;
	// Fails with B_BAD_VALUE when the buffer is smaller than FlattenedSize().
	virtual status_t Flatten(void* buffer, ssize_t size) const = 0;
	// By default, only the object's own type code.
	virtual bool AllowsTypeCode(type_code code) const;
	// Validates the buffer; on failure the object is left as it was.
	virtual status_t Unflatten(type_code code, const void* buffer, ssize_t size) = 0;
};

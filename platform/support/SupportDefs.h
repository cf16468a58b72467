#pragma once

// Basic integer types, status codes and small helpers that every kit uses.

#include <stddef.h>
#include <stdint.h>
#include <sys/types.h>

typedef int8_t int8;
typedef uint8_t uint8;
typedef int16_t int16;
typedef uint16_t uint16;
typedef int32_t int32;
typedef uint32_t uint32;
typedef int64_t int64;
typedef uint64_t uint64;

typedef int32 status_t;
typedef int64 bigtime_t;
typedef uint32 type_code;
typedef uint32 perform_code;

#include "Errors.h"

#define B_INFINITE_TIMEOUT ((bigtime_t)INT64_MAX)

template <typename T>
inline T
min_c(T a, T b)
{
	return a < b ? a : b;
}
template <typename T>
inline T
max_c(T a, T b)
{
	return a > b ? a : b;
}

// Symbols the platform library exports; everything else stays hidden.
#define _EXPORT __attribute__((visibility("default")))

/*
 * Defines the status codes and translates errno values into them. Each group of codes counts up
 * from its own base, and the bases lie at least 0x1000 apart near the lowest 32-bit integer, so
 * groups stay apart and negative. status_from_errno picks a named code where there is one and
 * otherwise places the number in the POSIX group.
 */
#pragma once

// Status codes. B_OK is 0, B_ERROR is -1, every other error is negative and
// grouped by kit. Values are this platform's own; callers compare names.

#include <errno.h>
#include <limits.h>
#include <stdint.h>

// The lowest 32-bit value; the other bases add to it, which keeps their codes far below B_ERROR.
#define B_GENERAL_ERROR_BASE ((int32_t)INT32_MIN)
#define B_OS_ERROR_BASE (B_GENERAL_ERROR_BASE + 0x1000)
#define B_APP_ERROR_BASE (B_GENERAL_ERROR_BASE + 0x2000)
#define B_INTERFACE_ERROR_BASE (B_GENERAL_ERROR_BASE + 0x3000)
#define B_STORAGE_ERROR_BASE (B_GENERAL_ERROR_BASE + 0x6000)
#define B_POSIX_ERROR_BASE (B_GENERAL_ERROR_BASE + 0x7000)

enum {
	B_OK = 0,
	B_ERROR = -1,

	// Only the first code of a group is given a value and the rest count up by one, so B_IO_ERROR
	// is the base plus 1. Inserting a code in the middle changes the value of those after it in
	// the group.
	B_NO_MEMORY = B_GENERAL_ERROR_BASE,
	B_IO_ERROR,
	B_PERMISSION_DENIED,
	B_BAD_INDEX,
	B_BAD_TYPE,
	B_BAD_VALUE,
	B_MISMATCHED_VALUES,
	B_NAME_NOT_FOUND,
	B_NAME_IN_USE,
	B_TIMED_OUT,
	B_INTERRUPTED,
	B_WOULD_BLOCK,
	B_CANCELED,
	B_NO_INIT,
	B_BUSY,
	B_NOT_ALLOWED,
	B_BAD_DATA,
	B_DONT_DO_THAT,
	B_UNSUPPORTED,

	B_BAD_SEM_ID = B_OS_ERROR_BASE,
	B_NO_MORE_SEMS,
	B_BAD_THREAD_ID,
	B_NO_MORE_THREADS,
	B_BAD_THREAD_STATE,
	B_BAD_TEAM_ID,
	B_BAD_IMAGE_ID,
	B_BAD_ADDRESS,
	B_MISSING_SYMBOL,
	B_MISSING_LIBRARY,
	B_NOT_AN_EXECUTABLE,
	B_BAD_PORT_ID,

	B_BAD_REPLY = B_APP_ERROR_BASE,
	B_DUPLICATE_REPLY,
	B_MESSAGE_TO_SELF,
	B_BAD_HANDLER,
	B_ALREADY_RUNNING,
	B_LAUNCH_FAILED,
	B_AMBIGUOUS_APP_LAUNCH,
	B_UNKNOWN_MIME_TYPE,
	B_BAD_SCRIPT_SYNTAX,
	B_NOT_A_MESSAGE,

	B_BAD_VIEW = B_INTERFACE_ERROR_BASE,

	B_FILE_ERROR = B_STORAGE_ERROR_BASE,
	B_FILE_NOT_FOUND,
	B_FILE_EXISTS,
	B_ENTRY_NOT_FOUND,
	B_NAME_TOO_LONG,
	B_NOT_A_DIRECTORY,
	B_DIRECTORY_NOT_EMPTY,
	B_DEVICE_FULL,
	B_READ_ONLY_DEVICE,
	B_IS_A_DIRECTORY,
	B_NO_MORE_FDS,
	B_CROSS_DEVICE_LINK,
	B_LINK_LIMIT,
	B_BUSTED_PIPE,
	B_UNSUPPORTED_ATTRIBUTES,
};

#define B_NOT_SUPPORTED B_UNSUPPORTED

// Maps a POSIX errno value to the platform's status code. Unknown values
// keep their identity inside the POSIX range so that they stay negative.
static inline int32_t
status_from_errno(int err)
{
	// Several errno values share a code, such as EACCES and EPERM, so a status cannot be turned
	// back into the exact errno.
	switch (err) {
		case 0:
			return B_OK;
		case ENOMEM:
			return B_NO_MEMORY;
		case EIO:
			return B_IO_ERROR;
		case EACCES:
		case EPERM:
			return B_PERMISSION_DENIED;
		case EINVAL:
			return B_BAD_VALUE;
		case ETIMEDOUT:
			return B_TIMED_OUT;
		case EINTR:
			return B_INTERRUPTED;
		// On Linux EWOULDBLOCK is the same number, so a case of its own would not compile.
		case EAGAIN:
			return B_WOULD_BLOCK;
		case EBUSY:
			return B_BUSY;
		case ENOENT:
			return B_ENTRY_NOT_FOUND;
		case EEXIST:
			return B_FILE_EXISTS;
		case ENAMETOOLONG:
			return B_NAME_TOO_LONG;
		case ENOTDIR:
			return B_NOT_A_DIRECTORY;
		case ENOTEMPTY:
			return B_DIRECTORY_NOT_EMPTY;
		case ENOSPC:
			return B_DEVICE_FULL;
		case EROFS:
			return B_READ_ONLY_DEVICE;
		case EISDIR:
			return B_IS_A_DIRECTORY;
		case EMFILE:
		case ENFILE:
			return B_NO_MORE_FDS;
		case EXDEV:
			return B_CROSS_DEVICE_LINK;
		case ELOOP:
			return B_LINK_LIMIT;
		case EPIPE:
			return B_BUSTED_PIPE;
		case EBADF:
			return B_FILE_ERROR;
		// Linux reports a missing extended attribute this way, so it reads like a missing entry.
		case ENODATA:
			return B_ENTRY_NOT_FOUND;
		case ENOTSUP:
			return B_UNSUPPORTED_ATTRIBUTES;
		case ERANGE:
			return B_BAD_VALUE;
		default:
			// The mask keeps the offset between 0 and 4095, so even an odd value stays within this
			// group. An unlisted errno of 3 becomes the base plus 3, which is -2147454973.
			return B_POSIX_ERROR_BASE + (err & 0xfff);
	}
}

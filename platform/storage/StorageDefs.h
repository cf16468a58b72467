#pragma once

// Limits, open modes and node kinds shared by the storage classes.

#include <fcntl.h>

#include "SupportDefs.h"

#define B_FILE_NAME_LENGTH 256
#define B_PATH_NAME_LENGTH 1024
#define B_ATTR_NAME_LENGTH 256

// Open modes of BFile. They are the POSIX open flags, so a mode passes to
// open(2) unchanged once it has been masked to these bits.
enum {
	B_READ_ONLY = O_RDONLY,
	B_WRITE_ONLY = O_WRONLY,
	B_READ_WRITE = O_RDWR,
	B_CREATE_FILE = O_CREAT,
	B_ERASE_FILE = O_TRUNC,
	B_FAIL_IF_EXISTS = O_EXCL,
	B_OPEN_AT_END = O_APPEND,
};

#define B_OPEN_MODE_MASK (O_ACCMODE | O_CREAT | O_TRUNC | O_EXCL | O_APPEND)

// Kinds of node, for BDirectory::Contains.
enum node_flavor {
	B_FILE_NODE = 0x01,
	B_SYMLINK_NODE = 0x02,
	B_DIRECTORY_NODE = 0x04,
	B_ANY_NODE = 0x07,
};

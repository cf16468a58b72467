// Feeds arbitrary bytes to BMessage::Unflatten, through the sized buffer
// form and through a memory stream. Whatever reads back must flatten to
// the very bytes read (the form has no slack), and must read back again.
// A failure must leave the message empty.

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <vector>

#include <DataIO.h>
#include <Message.h>
#include <Point.h>
#include <Rect.h>

namespace {

void
Check(bool condition, const char* what)
{
	if (!condition) {
		fprintf(stderr, "fuzz_message_unflatten: %s\n", what);
		abort();
	}
}


std::vector<char>
Flattened(const BMessage& message)
{
	std::vector<char> bytes(message.FlattenedSize());
	Check(message.Flatten(bytes.data(), (ssize_t)bytes.size()) == B_OK, "flatten");
	return bytes;
}


std::vector<BMessage>
SeedMessages()
{
	BMessage inner('innr');
	inner.AddString("leaf", "deep");
	BMessage settings('okok');
	settings.AddRect("paper_rect", BRect(0, 0, 612, 792));
	settings.AddInt32("xres", 360);
	settings.AddInt32("xres", 720);
	settings.AddBool("internal_preview", true);
	settings.AddString("name", "seed");
	settings.AddDouble("scale", 1.25);
	settings.AddPoint("origin", BPoint(3, 4));
	settings.AddMessage("nested", &inner);
	const char raw[] = {1, 2, 3};
	settings.AddData("raw", 'MINE', raw, sizeof(raw), false);
	// Many fields, each named differently: every one is checked against the
	// names before it.
	BMessage many('many');
	char name[16];
	for (int i = 0; i < 4096; i++) {
		snprintf(name, sizeof(name), "field %d", i);
		many.AddInt32(name, i);
	}
	return {BMessage('empt'), inner, settings, many};
}


bool
IsEmptyFolder(const char* path)
{
	DIR* dir = opendir(path);
	if (dir == nullptr)
		return false;
	bool empty = true;
	while (struct dirent* entry = readdir(dir)) {
		if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
			empty = false;
	}
	closedir(dir);
	return empty;
}


void
WriteSeeds(const char* folder)
{
	int index = 0;
	for (const BMessage& message : SeedMessages()) {
		char path[4096];
		snprintf(path, sizeof(path), "%s/seed-%d", folder, index++);
		FILE* file = fopen(path, "wb");
		if (file == nullptr)
			continue;
		std::vector<char> bytes = Flattened(message);
		fwrite(bytes.data(), 1, bytes.size(), file);
		fclose(file);
	}
}

} // namespace


// Seeds an empty corpus folder given on the command line with a few valid
// messages, so that fuzzing starts from the real layout.
extern "C" int
LLVMFuzzerInitialize(int* argc, char*** argv)
{
	for (int i = 1; i < *argc; i++) {
		const char* arg = (*argv)[i];
		struct stat info;
		if (arg[0] != '-' && stat(arg, &info) == 0 && S_ISDIR(info.st_mode) && IsEmptyFolder(arg))
			WriteSeeds(arg);
	}
	return 0;
}


extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	BMessage message('full');
	message.AddInt32("stale", 1);
	status_t status = message.Unflatten((const char*)data, (ssize_t)size);

	BMemoryIO stream((const void*)data, size);
	BMessage streamed;
	status_t streamStatus = streamed.Unflatten(&stream);

	if (status != B_OK) {
		Check(message.what == 0 && message.IsEmpty(), "failure left content");
		if (streamStatus == B_OK)
			Check(stream.Position() < (off_t)size, "stream read all of a bad buffer");
		return 0;
	}
	Check(streamStatus == B_OK, "stream refused what the buffer accepted");
	Check(stream.Position() == (off_t)size, "stream read a different length");

	std::vector<char> bytes = Flattened(message);
	Check(bytes.size() == size && memcmp(bytes.data(), data, size) == 0,
		"flattened form differs from the bytes read");
	Check(Flattened(streamed) == bytes, "stream and buffer read differently");

	BMessage again;
	Check(again.Unflatten(bytes.data(), (ssize_t)bytes.size()) == B_OK, "reread");
	Check(Flattened(again) == bytes, "reread flattens differently");
	return 0;
}

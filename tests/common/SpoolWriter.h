#pragma once

// Test helper that writes spool files in the print server's layout straight
// from BMessage::Flatten and BPicture::Flatten, so damaged and unusual files
// can be made at will.

#include <string>
#include <vector>

#include <Message.h>
#include <Picture.h>
#include <Rect.h>

// The seventeen keys the spool parser requires, in its lookup order.
extern const char* const kRequiredSpoolKeys[17];

// Job settings with every required key, distinct values per key.
BMessage MakeJobSettings();

struct SpoolPage {
	BRect frame;
	BPicture* picture;  // not owned
};

// The bytes of a whole spool file: header, settings, page records.
std::string SpoolBytes(const BMessage& settings, const std::vector<SpoolPage>& pages,
	int32 headerPageCount);

std::string FlattenPicture(BPicture* picture);

bool WriteFileBytes(const std::string& path, const std::string& bytes);

// A temporary folder removed with its content on destruction.
class TempFolder {
public:
	TempFolder();
	~TempFolder();
	const std::string& Path() const { return fPath; }
	std::string File(const char* name) const { return fPath + "/" + name; }

private:
	std::string fPath;
};

/*
 * Finds a printer's folder under the common settings directory by name and reads, writes and
 * removes attributes on it. SetTo must succeed first, since the attribute calls all go through the
 * fNode it opens.
 */
#include "PrinterNode.h"

#include <string.h>

#include <FindDirectory.h>
#include <Path.h>

#include "PrinterRecordSpace.h"

namespace {

// Texts of the printer's node are paths and reasons of a line.
const size_t kMaxText = 2048;

} // namespace


bool
PrinterNode::IsSafeName(const char* name)
{
	return name != nullptr && name[0] != '\0' && strchr(name, '/') == nullptr
		&& strcmp(name, ".") != 0 && strcmp(name, "..") != 0;
}


bool
PrinterNode::SetTo(const char* name)
{
	if (!IsSafeName(name))
		return false;
	BPath path;
	if (find_directory(B_COMMON_SETTINGS_DIRECTORY, &path) != B_OK
		|| path.Append(PrinterRecordSpace::kPrintersFolder) != B_OK || path.Append(name) != B_OK) {
		return false;
	}
	return fNode.SetTo(path.Path()) == B_OK;
}


std::string
PrinterNode::ReadText(const PrinterAttribute& attribute)
{
	char buffer[kMaxText];
	ssize_t length = fNode.ReadAttr(attribute.name, attribute.type, 0, buffer, sizeof(buffer));
	if (length <= 0)
		return "";
	// The stored text may or may not end in a NUL: "abc" kept as 3 or 4 bytes gives the same
	// string, because strnlen stops at the NUL or at length.
	return std::string(buffer, strnlen(buffer, (size_t)length));
}


status_t
PrinterNode::WriteText(const PrinterAttribute& attribute, const std::string& text)
{
	ssize_t written =
		fNode.WriteAttr(attribute.name, attribute.type, 0, text.c_str(), text.size() + 1);
	return written < 0 ? (status_t)written : B_OK;
}


void
PrinterNode::Remove(const PrinterAttribute& attribute)
{
	fNode.RemoveAttr(attribute.name);
}

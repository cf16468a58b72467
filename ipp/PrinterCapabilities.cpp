/*
 * Answers from the lists and flags it was given, by exact comparison; nothing here asks the
 * printer.
 */
#include "PrinterCapabilities.h"

#include <algorithm>


bool
PrinterCapabilities::TakesResolution(int32 dpi) const
{
	std::string wanted = std::to_string(dpi) + "x" + std::to_string(dpi);
	// Texts must match whole: 300 looks for "300x300", so "300x600" does not count.
	return resolutions.empty()
		|| std::find(resolutions.begin(), resolutions.end(), wanted) != resolutions.end();
}


bool
PrinterCapabilities::TakesType(const char* type) const
{
	return types.empty() || std::find(types.begin(), types.end(), type) != types.end();
}


bool
PrinterCapabilities::MakesCopies(int32 copies, bool collate) const
{
	// One copy gives false, as there is nothing for the printer to multiply.
	return copies > 1 && copies <= maxCopies && (collate ? collatedCopies : uncollatedCopies);
}


std::string
PrinterCapabilities::Join(const std::vector<std::string>& values)
{
	std::string joined;
	for (const std::string& value : values)
		joined += (joined.empty() ? "" : ", ") + value;
	return joined;
}

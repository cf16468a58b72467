#pragma once

// Where a printer is, as the printer node's "ipp_uri" says: an IPP printer
// (ipp://HOST:PORT/PATH, or ipps:// for an encrypted connection), or a file
// that takes the PWG Raster document in its place (file:/PATH or
// file:///PATH).

#include <string>

class PrinterUri {
public:
	// Parses uri; false with the reason in *error for anything else.
	bool SetTo(const std::string& uri, std::string* error);

	const std::string& Text() const { return fText; }
	bool IsFile() const { return fFile; }
	bool Encrypted() const { return fEncrypted; }
	const std::string& Host() const { return fHost; }
	int Port() const { return fPort; }
	// The request path of an IPP printer; the file's path for a file: URI.
	const std::string& Resource() const { return fResource; }

private:
	std::string fText;
	bool fFile = false;
	bool fEncrypted = false;
	std::string fHost;
	int fPort = 0;
	std::string fResource;
};

#pragma once

// The peer rasterisers: the same test page as a PDF, rendered by whole
// Ghostscript and pdftocairo processes at one square resolution to raw
// pixels (grey pixels for a monochrome case) that are thrown away.

#include <string>
#include <vector>

// Draws the test page through cairo's PDF surface into path, one page of
// Letter's Standard printable size. False when that is not possible.
bool WriteTestPagePdf(const char* path, bool landscape);

enum class Peer {
	kGhostscript, // as installed, no tuning
	kGhostscriptBest, // the fastest single-thread settings found
	kGhostscriptStart, // started and stopped, no page
	kPdftocairo,
};

// The command line of peer for pdf at resolution dpi. pdftocairo writes
// its pixels to a file named output plus ".tif"; Ghostscript to /dev/null.
std::vector<std::string> PeerCommand(
	Peer peer, const std::string& pdf, long resolution, bool color, const std::string& output);

// Whether the peer's program can be found.
bool HavePeer(Peer peer);

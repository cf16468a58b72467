#pragma once

// The peer rasteriser: the same test page as a PDF, rendered by Ghostscript
// at one square resolution to a raw RGB device whose output is discarded.

#include <string>

// Draws the test page through cairo's PDF surface into path, one page of
// Letter's Standard printable size. False when that is not possible.
bool WriteTestPagePdf(const char* path, bool landscape);

// Seconds of the fastest of runs whole gs processes rendering pdf at
// resolution dpi; negative when gs cannot be run.
double TimeGhostscript(const char* pdf, long resolution, int runs);

// The command line used, for the report.
std::string GhostscriptCommand(const char* pdf, long resolution);

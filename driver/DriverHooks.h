#pragma once

// The four entry points the print server looks up in the driver image by
// name. They are the image's only exports.

#include <SupportDefs.h>

class BFile;
class BMessage;
class BNode;

extern "C" {

// Prints a spooled job. Always returns null; the job message's what becomes
// BPrintJob::kJobDone and the spool's status attribute is removed in every
// case.
_EXPORT BMessage* take_job(BFile* spool, BNode* printer, BMessage* job);
// Page and job setup: a new settings message (owned by the caller) when the
// user confirmed, or null.
_EXPORT BMessage* config_page(BNode* printer, BMessage* settings);
_EXPORT BMessage* config_job(BNode* printer, BMessage* settings);
// Sets up a new printer through the printer setup dialog: the given name
// once "Save" wrote the printer record on the printer's node, else null.
// A name that is no folder name of its own (empty, "." or "..", or
// holding '/') gets null at once, before anything is shown or opened.
_EXPORT char* add_printer(char* printerName);
}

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
// The given name on success, or null.
_EXPORT char* add_printer(char* printerName);

}

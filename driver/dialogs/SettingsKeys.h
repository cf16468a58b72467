#pragma once

// How the setup dialogs read and store the keys of a job settings message:
// a key is read with its type, and a missing key (or one of another type)
// gives the stated default; a key stored is added when the message lacks
// it and replaced when it holds it, a key of another type making way for
// it. The keys themselves come from the shared table (JobSettingsSpace).

#include <Rect.h>
#include <SupportDefs.h>

class BMessage;
struct JobSettingsKey;

namespace SettingsKeys {

// Whether the message holds the key with its type.
bool Has(const BMessage& settings, const JobSettingsKey& key);

int32 Int32(const BMessage& settings, const JobSettingsKey& key, int32 missing);
bool Bool(const BMessage& settings, const JobSettingsKey& key, bool missing);
float Float(const BMessage& settings, const JobSettingsKey& key, float missing);

void StoreInt32(BMessage* settings, const JobSettingsKey& key, int32 value);
void StoreInt64(BMessage* settings, const JobSettingsKey& key, int64 value);
void StoreBool(BMessage* settings, const JobSettingsKey& key, bool value);
void StoreFloat(BMessage* settings, const JobSettingsKey& key, float value);
void StoreRect(BMessage* settings, const JobSettingsKey& key, BRect value);

} // namespace SettingsKeys

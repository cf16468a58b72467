/*
 * Reads and writes single typed fields of a BMessage. The readers turn any failed find into the
 * caller's default. The writers hand their type's Replace and Add methods to one template, so that
 * every type follows the same steps.
 */
#include "SettingsKeys.h"

#include <JobSettingsSpace.h>
#include <Message.h>

namespace {

// Replaces the key when it holds a value of its type, else adds it, after
// removing a value of another type under its name.
template <typename T>
void
Store(BMessage* settings, const JobSettingsKey& key, T value,
	status_t (BMessage::*replace)(const char*, T), status_t (BMessage::*add)(const char*, T))
{
	if (SettingsKeys::Has(*settings, key) && (settings->*replace)(key.name, value) == B_OK)
		return;
	// Reached when the key is missing, has another type or could not be replaced. One name in a
	// BMessage holds values of one type only, so the add would fail while a value of another type
	// stayed there.
	settings->RemoveName(key.name);
	(settings->*add)(key.name, value);
}

} // namespace


bool
SettingsKeys::Has(const BMessage& settings, const JobSettingsKey& key)
{
	return settings.HasData(key.name, key.type);
}


int32
SettingsKeys::Int32(const BMessage& settings, const JobSettingsKey& key, int32 missing)
{
	int32 value;
	// Any error counts as missing, so value is used only after the find has set it.
	return settings.FindInt32(key.name, &value) == B_OK ? value : missing;
}


bool
SettingsKeys::Bool(const BMessage& settings, const JobSettingsKey& key, bool missing)
{
	bool value;
	return settings.FindBool(key.name, &value) == B_OK ? value : missing;
}


float
SettingsKeys::Float(const BMessage& settings, const JobSettingsKey& key, float missing)
{
	float value;
	return settings.FindFloat(key.name, &value) == B_OK ? value : missing;
}


void
SettingsKeys::StoreInt32(BMessage* settings, const JobSettingsKey& key, int32 value)
{
	Store<int32>(settings, key, value, &BMessage::ReplaceInt32, &BMessage::AddInt32);
}


void
SettingsKeys::StoreInt64(BMessage* settings, const JobSettingsKey& key, int64 value)
{
	Store<int64>(settings, key, value, &BMessage::ReplaceInt64, &BMessage::AddInt64);
}


void
SettingsKeys::StoreBool(BMessage* settings, const JobSettingsKey& key, bool value)
{
	Store<bool>(settings, key, value, &BMessage::ReplaceBool, &BMessage::AddBool);
}


void
SettingsKeys::StoreFloat(BMessage* settings, const JobSettingsKey& key, float value)
{
	Store<float>(settings, key, value, &BMessage::ReplaceFloat, &BMessage::AddFloat);
}


void
SettingsKeys::StoreRect(BMessage* settings, const JobSettingsKey& key, BRect value)
{
	Store<BRect>(settings, key, value, &BMessage::ReplaceRect, &BMessage::AddRect);
}

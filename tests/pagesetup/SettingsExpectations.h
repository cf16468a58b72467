#pragma once

// What a test expects of a settings message: keys with their type and
// value, and the message's keys as a set.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <JobSettingsSpace.h>
#include <Message.h>

struct ExpectedKey {
	const JobSettingsKey& key;
	// A bool, int32, int64 or float value; every one of them exact in a
	// double.
	double value;
};

// Whether settings hold every key with its type and value.
inline ::testing::AssertionResult
Holds(const BMessage& settings, const std::vector<ExpectedKey>& keys)
{
	for (const ExpectedKey& expected : keys) {
		const char* name = expected.key.name;
		double found = 0;
		status_t status = B_BAD_TYPE;
		bool b;
		int32 i32;
		int64 i64;
		float f;
		switch (expected.key.type) {
			case B_BOOL_TYPE:
				status = settings.FindBool(name, &b);
				found = b;
				break;
			case B_INT32_TYPE:
				status = settings.FindInt32(name, &i32);
				found = i32;
				break;
			case B_INT64_TYPE:
				status = settings.FindInt64(name, &i64);
				found = (double)i64;
				break;
			case B_FLOAT_TYPE:
				status = settings.FindFloat(name, &f);
				found = f;
				break;
		}
		if (status != B_OK)
			return ::testing::AssertionFailure() << "no \"" << name << "\" of its type";
		if (found != expected.value) {
			return ::testing::AssertionFailure()
				<< "\"" << name << "\" is " << found << ", not " << expected.value;
		}
	}
	return ::testing::AssertionSuccess();
}

// The names of the message's keys.
inline std::set<std::string>
KeysOf(const BMessage& settings)
{
	std::set<std::string> names;
	char* name;
	type_code type;
	for (int32 i = 0; settings.GetInfo(B_ANY_TYPE, i, &name, &type) == B_OK; i++)
		names.insert(name);
	return names;
}

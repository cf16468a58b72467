/*
 * Runs a one-button BAlert synchronously, so callers need only one call.
 */
#include "SampleAlert.h"

#include <Alert.h>

#include "SampleSpace.h"


void
SampleAlert::Show(const char* text)
{
	BAlert* alert = new BAlert(
		text, text, SampleSpace::kAlertButton, nullptr, nullptr, B_WIDTH_AS_USUAL, B_INFO_ALERT);
	alert->Go();
}

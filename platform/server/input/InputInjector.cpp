/*
 * Turns input calls into the messages a window handles and posts them to its queue. Mouse and key
 * events first ask WindowList::InputTarget where to go, since another window may have grabbed the
 * input, while the close box, resize, move and activation messages go straight to the window
 * named. All of them end in send, which retries while the queue is full. Compound gestures such as
 * Click, Drag and Type are built from the single events and stop at the first one that fails.
 */
#include "InputInjector.h"

#include <string.h>
#include <strings.h>

#include <AppDefs.h>
#include <InterfaceDefs.h>
#include <Message.h>
#include <OS.h>
#include <String.h>

#include "WindowList.h"

namespace {

// A window whose queue is full takes input again once it has handled some:
// a person's input waits for it the same way, in the server.
const bigtime_t kFullQueueWait = 10 * 1000000;
const bigtime_t kFullQueueRetry = 1000;

status_t
send(const BMessenger& window, BMessage* message)
{
	bigtime_t deadline = system_time() + kFullQueueWait;
	status_t status = window.SendMessage(message);
	// Only a full queue is retried; other errors return at once. The caller can be held here for
	// about 10 seconds, after which it gets B_WOULD_BLOCK.
	while (status == B_WOULD_BLOCK && system_time() < deadline) {
		snooze(kFullQueueRetry);
		status = window.SendMessage(message);
	}
	return status;
}

status_t
send_mouse(const BMessenger& window, uint32 what, BPoint where, uint32 buttons, int32 clicks,
	uint32 modifiers)
{
	// where is this function's own copy, and InputTarget may shift it into the grabbing window's
	// coordinates. It must run before the point is added to the message.
	BMessenger target = WindowList::Get().InputTarget(window, &where);
	BMessage message(what);
	message.AddInt64("when", system_time());
	message.AddPoint("where", where);
	message.AddInt32("buttons", (int32)buttons);
	message.AddInt32("modifiers", (int32)modifiers);
	if (what == B_MOUSE_DOWN)
		message.AddInt32("clicks", clicks);
	return send(target, &message);
}

status_t
send_key(const BMessenger& window, uint32 what, const char* bytes, uint32 modifiers)
{
	BMessage message(what);
	message.AddInt64("when", system_time());
	message.AddString("bytes", bytes);
	message.AddInt32("modifiers", (int32)modifiers);
	// Only the first byte, taken as unsigned. For the two bytes 0xc3 0xa9 this is 195, not a
	// negative number; the whole character is in "bytes".
	message.AddInt32("raw_char", (uint8)bytes[0]);
	message.AddInt32("key", 0);
	return send(WindowList::Get().InputTarget(window, nullptr), &message);
}

struct NamedKey {
	const char* name;
	char byte;
};

const NamedKey kNamedKeys[] = {
	{"Enter", B_ENTER},
	{"Return", B_RETURN},
	{"Escape", B_ESCAPE},
	{"Tab", B_TAB},
	{"Space", B_SPACE},
	{"Backspace", B_BACKSPACE},
	{"Delete", B_DELETE},
	{"Left", B_LEFT_ARROW},
	{"Right", B_RIGHT_ARROW},
	{"Up", B_UP_ARROW},
	{"Down", B_DOWN_ARROW},
	{"Home", B_HOME},
	{"End", B_END},
	{"PageUp", B_PAGE_UP},
	{"PageDown", B_PAGE_DOWN},
	{"Insert", B_INSERT},
};

struct NamedModifier {
	const char* prefix;
	uint32 modifier;
};

const NamedModifier kNamedModifiers[] = {
	{"Shift+", B_SHIFT_KEY},
	{"Control+", B_CONTROL_KEY},
	{"Command+", B_COMMAND_KEY},
	{"Option+", B_OPTION_KEY},
};

// The length of the UTF-8 character text starts with, 0 when it is not one.
int32
character_length(const char* text)
{
	uint8 c = (uint8)text[0];
	// The lead byte's high bits give the length: 0xc3 >> 5 is 0x6, so two bytes. A continuation
	// byte in first place matches none of the cases and gives 0.
	int32 length = c < 0x80 ? 1
		: (c >> 5) == 0x6   ? 2
		: (c >> 4) == 0xe   ? 3
		: (c >> 3) == 0x1e  ? 4
							: 0;
	for (int32 i = 1; i < length; i++) {
		// The terminating null is no continuation byte either, so a character cut off by the end
		// of the string stops the loop there.
		if (((uint8)text[i] & 0xc0) != 0x80)
			return 0;
	}
	return length;
}

} // namespace


status_t
BInputInjector::MouseDown(
	const BMessenger& window, BPoint where, uint32 buttons, int32 clicks, uint32 modifiers)
{
	return send_mouse(window, B_MOUSE_DOWN, where, buttons, clicks, modifiers);
}


status_t
BInputInjector::MouseUp(const BMessenger& window, BPoint where, uint32 buttons, uint32 modifiers)
{
	return send_mouse(window, B_MOUSE_UP, where, buttons, 0, modifiers);
}


status_t
BInputInjector::MouseMoved(const BMessenger& window, BPoint where, uint32 buttons)
{
	return send_mouse(window, B_MOUSE_MOVED, where, buttons, 0, 0);
}


status_t
BInputInjector::Click(const BMessenger& window, BPoint where)
{
	status_t status = MouseMoved(window, where);
	if (status == B_OK)
		status = MouseDown(window, where);
	if (status == B_OK)
		status = MouseUp(window, where);
	return status;
}


status_t
BInputInjector::Drag(const BMessenger& window, BPoint from, BPoint to, int32 steps)
{
	// At least one step, which also keeps the division below from dividing by zero.
	steps = steps < 1 ? 1 : steps;
	status_t status = MouseMoved(window, from);
	if (status == B_OK)
		status = MouseDown(window, from);
	for (int32 i = 1; i <= steps && status == B_OK; i++) {
		// Starts at 1 because the press was already at from, and ends exactly on to. From (0, 0)
		// to (100, 40) in 4 steps gives (25, 10), (50, 20), (75, 30) and (100, 40).
		BPoint at(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
		status = MouseMoved(window, at, B_PRIMARY_MOUSE_BUTTON);
	}
	if (status == B_OK)
		status = MouseUp(window, to);
	return status;
}


status_t
BInputInjector::Key(const BMessenger& window, const char* bytes, uint32 modifiers)
{
	// send_key reads bytes[0] for raw_char, so there has to be a first byte.
	if (bytes == nullptr || bytes[0] == '\0')
		return B_BAD_VALUE;
	status_t status = send_key(window, B_KEY_DOWN, bytes, modifiers);
	if (status == B_OK)
		status = send_key(window, B_KEY_UP, bytes, modifiers);
	return status;
}


status_t
BInputInjector::KeyNamed(const BMessenger& window, const char* name)
{
	if (name == nullptr)
		return B_BAD_VALUE;
	uint32 modifiers = 0;
	bool more = true;
	// Goes round until a pass strips nothing, so prefixes may come in any order. "Control+Shift+a"
	// loses Control in the first pass and Shift in the second.
	while (more) {
		more = false;
		for (const NamedModifier& named : kNamedModifiers) {
			size_t length = strlen(named.prefix);
			// A prefix counts only if something follows it. "Shift++" is therefore the plus key
			// with Shift, while "Shift+" alone is left whole and is refused below.
			if (strncasecmp(name, named.prefix, length) == 0 && name[length] != '\0') {
				modifiers |= named.modifier;
				name += length;
				more = true;
			}
		}
	}
	for (const NamedKey& key : kNamedKeys) {
		if (strcasecmp(name, key.name) == 0) {
			char bytes[2] = {key.byte, '\0'};
			return Key(window, bytes, modifiers);
		}
	}
	// What is left must be exactly one character. It is sent as written: "Shift+a" gives the byte
	// for a with B_SHIFT_KEY set, not a capital letter.
	int32 length = character_length(name);
	if (length == 0 || name[length] != '\0')
		return B_BAD_VALUE;
	return Key(window, name, modifiers);
}


// Nothing is typed unless all of text is UTF-8.
status_t
BInputInjector::Type(const BMessenger& window, const char* text)
{
	if (text == nullptr)
		return B_BAD_VALUE;
	// The check in the body runs before the step, so a length of 0 returns instead of looping
	// forever.
	for (const char* c = text; *c != '\0'; c += character_length(c)) {
		if (character_length(c) == 0)
			return B_BAD_VALUE;
	}
	for (const char* c = text; *c != '\0';) {
		int32 length = character_length(c);
		// Every character goes through Key as a press and a release. If one fails, those before it
		// have already been posted.
		status_t status = Key(window, BString(c, length).String());
		if (status != B_OK)
			return status;
		c += length;
	}
	return B_OK;
}


status_t
BInputInjector::CloseBox(const BMessenger& window)
{
	BMessage message(B_QUIT_REQUESTED);
	return send(window, &message);
}


status_t
BInputInjector::Resize(const BMessenger& window, float width, float height)
{
	BMessage message(B_WINDOW_RESIZED);
	message.AddInt64("when", system_time());
	message.AddFloat("width", width);
	message.AddFloat("height", height);
	return send(window, &message);
}


status_t
BInputInjector::Move(const BMessenger& window, BPoint where)
{
	BMessage message(B_WINDOW_MOVED);
	message.AddInt64("when", system_time());
	message.AddPoint("where", where);
	return send(window, &message);
}


status_t
BInputInjector::Activate(const BMessenger& window, bool active)
{
	BMessage message(B_WINDOW_ACTIVATED);
	message.AddBool("active", active);
	return send(window, &message);
}

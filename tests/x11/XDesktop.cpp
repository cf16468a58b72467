/*
 * Finds windows by walking the X window tree and reads what the window manager left on them as
 * properties. The searches all go through the recursive _Find, which the Wait methods repeat by
 * way of WaitFor, and _Property serves both that search and the state and stacking checks. These
 * share the one connection in fDisplay, opened by the constructor from DISPLAY, so DISPLAY has to
 * be set first. Input and screenshots go through separate programs instead, and read_xwd turns the
 * dump into a bitmap.
 */
#include "XDesktop.h"

#include <string.h>

#include <algorithm>

#include <Bitmap.h>

#include "FileBytes.h"
#include "Process.h"
#include "TempFolder.h"
#include "X11TestSupport.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

uint32
big_endian(const std::string& data, size_t at)
{
	// Each byte passes through uint8 first, since a plain char of 0x80 or more could be negative
	// and its sign bits would spill over the higher bytes.
	return ((uint32)(uint8)data[at] << 24) | ((uint32)(uint8)data[at + 1] << 16)
		| ((uint32)(uint8)data[at + 2] << 8) | (uint8)data[at + 3];
}

// The pixels of an xwd dump of a 24-bit true colour screen: a header of
// big-endian words (its size first), the colour map, then the rows.
BBitmap*
read_xwd(const std::string& data)
{
	// Positions in 32-bit words, not bytes: kWidth is word 4 and so starts at byte 16. kWords is
	// the number of words that must be present before any is read.
	enum {
		kHeaderSize = 0,
		kWidth = 4,
		kHeight = 5,
		kByteOrder = 7,
		kBitsPerPixel = 11,
		kBytesPerLine = 12,
		kColors = 19,
		kWords = 25
	};
	if (data.size() < kWords * 4)
		return nullptr;
	auto word = [&](int index) { return big_endian(data, index * 4); };
	uint32 width = word(kWidth);
	uint32 height = word(kHeight);
	uint32 bytesPerLine = word(kBytesPerLine);
	// Colour map entries take 12 bytes each, so a 100-byte header with 256 colours puts the first
	// pixel at 100 + 256 * 12 = 3172.
	size_t pixels = (size_t)word(kHeaderSize) + (size_t)word(kColors) * 12;
	if (word(kBitsPerPixel) != 32 || word(kByteOrder) != LSBFirst || width == 0 || height == 0
		|| pixels + (size_t)bytesPerLine * height > data.size())
		return nullptr;
	BBitmap* bitmap = new BBitmap(BRect(0, 0, width - 1, height - 1), B_RGB32);
	// Copied row by row because the dump and the bitmap may pad their rows to different lengths.
	for (uint32 y = 0; y < height; y++) {
		memcpy((uint8*)bitmap->Bits() + y * bitmap->BytesPerRow(),
			data.data() + pixels + (size_t)y * bytesPerLine, width * 4);
	}
	return bitmap;
}

} // namespace


XDesktop::XDesktop() :
	fDisplay(XOpenDisplay(nullptr))
{
}


XDesktop::~XDesktop()
{
	if (fDisplay != nullptr)
		XCloseDisplay(fDisplay);
}


std::vector<unsigned long>
XDesktop::_Property(unsigned long window, const char* name, unsigned long type)
{
	std::vector<unsigned long> values;
	Atom type_;
	int format;
	unsigned long count, after;
	unsigned char* data = nullptr;
	Atom property = XInternAtom(fDisplay, name, False);
	if (XGetWindowProperty(fDisplay, window, property, 0, 1024, False, type, &type_, &format,
			&count, &after, &data)
		!= Success)
		return values;
	// Xlib hands 32-bit items over as an array of unsigned long, even where that is 64 bits wide.
	// A missing property still returns Success, but with format 0, so the result stays empty;
	// _Find relies on that.
	if (format == 32) {
		for (unsigned long i = 0; i < count; i++)
			values.push_back(((unsigned long*)data)[i]);
	}
	XFree(data);
	return values;
}


std::string
XDesktop::Title(unsigned long window)
{
	Atom type;
	int format;
	unsigned long count, after;
	unsigned char* data = nullptr;
	std::string title;
	// The length counts 32-bit units, so up to 4096 bytes of title are read. A window without the
	// property gives an empty string.
	if (XGetWindowProperty(fDisplay, window, XInternAtom(fDisplay, "_NET_WM_NAME", False), 0, 1024,
			False, XInternAtom(fDisplay, "UTF8_STRING", False), &type, &format, &count, &after,
			&data)
			== Success
		&& data != nullptr) {
		title.assign((const char*)data, count);
		XFree(data);
	}
	return title;
}


// The window manager marks the client windows it manages with WM_STATE.
unsigned long
XDesktop::_Find(
	unsigned long parent, const std::function<bool(unsigned long, const std::string&)>& match)
{
	Window root, up;
	Window* children = nullptr;
	unsigned int count = 0;
	if (!XQueryTree(fDisplay, parent, &root, &up, &children, &count))
		return 0;
	unsigned long found = 0;
	for (unsigned int i = 0; i < count && found == 0; i++) {
		XWindowAttributes attributes;
		// A window without WM_STATE may be a frame around a client, so the search goes down into
		// it. A managed window is tested itself and its children are not searched.
		bool managed = !_Property(children[i], "WM_STATE", AnyPropertyType).empty();
		if (!managed)
			found = _Find(children[i], match);
		else if (match(children[i], Title(children[i]))
			&& XGetWindowAttributes(fDisplay, children[i], &attributes)
			&& attributes.map_state == IsViewable)
			found = children[i];
	}
	XFree(children);
	return found;
}


unsigned long
XDesktop::_Find(const std::string& title)
{
	return _Find(DefaultRootWindow(fDisplay),
		[&](unsigned long, const std::string& name) { return name == title; });
}


unsigned long
XDesktop::WaitForWindow(const std::string& title)
{
	unsigned long found = 0;
	// The lambda keeps its last result in found, so a wait that runs out leaves 0 to return.
	WaitFor([&] { return (found = _Find(title)) != 0; });
	return found;
}


unsigned long
XDesktop::WaitForNewWindow(
	const std::set<unsigned long>& seen, std::string* title, bigtime_t timeout)
{
	unsigned long found = 0;
	WaitFor(
		[&] {
			found = _Find(DefaultRootWindow(fDisplay),
				[&](unsigned long id, const std::string&) { return seen.count(id) == 0; });
			return found != 0;
		},
		timeout);
	// The caller's title is left untouched when no window came.
	if (found != 0)
		*title = Title(found);
	return found;
}


bool
XDesktop::WaitUntilGone(const std::string& title)
{
	// _Find accepts only viewable windows, so a window that is hidden but still exists counts as
	// gone.
	return WaitFor([&] { return _Find(title) == 0; });
}


BRect
XDesktop::ContentFrame(unsigned long window)
{
	XWindowAttributes attributes;
	int x = 0, y = 0;
	Window child;
	// The attributes give a position relative to the parent, which may be the frame, so the origin
	// is translated to the root window instead.
	if (!XGetWindowAttributes(fDisplay, window, &attributes)
		|| !XTranslateCoordinates(
			fDisplay, window, DefaultRootWindow(fDisplay), 0, 0, &x, &y, &child))
		return BRect();
	// BRect includes its right and bottom edges: 100 pixels from x = 10 end at 109.
	return BRect(x, y, x + attributes.width - 1, y + attributes.height - 1);
}


// The window manager's frame: the ancestor of the window that is a child
// of the root.
unsigned long
XDesktop::_Frame(unsigned long window)
{
	for (;;) {
		Window root, parent;
		Window* children = nullptr;
		unsigned int count = 0;
		if (!XQueryTree(fDisplay, window, &root, &parent, &children, &count))
			return window;
		XFree(children);
		if (parent == root)
			return window;
		window = parent;
	}
}


// The close box is the last button of the title bar, as square as the
// bar is high, at its right end.
BPoint
XDesktop::CloseBox(unsigned long window)
{
	BRect content = ContentFrame(window);
	BRect frame = ContentFrame(_Frame(window));
	// The frame's top edge to the content's is the bar height. With the frame's top at 100, its
	// right at 500 and the content's top at 120, the bar is 20 and the point (490, 110).
	float bar = content.top - frame.top;
	return BPoint(frame.right - bar / 2, frame.top + bar / 2);
}


unsigned long
XDesktop::TransientFor(unsigned long window)
{
	Window parent = 0;
	return XGetTransientForHint(fDisplay, window, &parent) ? parent : 0;
}


bool
XDesktop::HasState(unsigned long window, const char* state)
{
	std::vector<unsigned long> states = _Property(window, "_NET_WM_STATE", XA_ATOM);
	Atom wanted = XInternAtom(fDisplay, state, False);
	return std::find(states.begin(), states.end(), wanted) != states.end();
}


// The window manager lists the client windows from the bottom up.
bool
XDesktop::IsAbove(unsigned long upper, unsigned long lower)
{
	std::vector<unsigned long> stack =
		_Property(DefaultRootWindow(fDisplay), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
	auto up = std::find(stack.begin(), stack.end(), upper);
	auto low = std::find(stack.begin(), stack.end(), lower);
	// False also when either window is not in the list, so it does not prove the opposite order.
	return up != stack.end() && low != stack.end() && up > low;
}


// Each key types its keysym with Shift held or not.
bool
XDesktop::AddKeys(const std::vector<std::string>& keysyms)
{
	int first, last, perCode;
	XDisplayKeycodes(fDisplay, &first, &last);
	KeySym* map = XGetKeyboardMapping(fDisplay, first, last - first + 1, &perCode);
	size_t added = 0;
	// Goes down from the highest key code, using only codes with no symbol at any level. When they
	// run out, the keys already placed stay and the result is false.
	for (int code = last; code >= first && added < keysyms.size(); code--) {
		const KeySym* symbols = map + (code - first) * perCode;
		if (std::any_of(symbols, symbols + perCode, [](KeySym s) { return s != NoSymbol; }))
			continue;
		KeySym symbol = XStringToKeysym(keysyms[added++].c_str());
		KeySym levels[2] = {symbol, symbol};
		XChangeKeyboardMapping(fDisplay, code, 2, levels, 1);
	}
	XFree(map);
	// Sends the queued changes and waits until the server has processed them.
	XSync(fDisplay, False);
	return added == keysyms.size();
}


BBitmap*
XDesktop::Screenshot()
{
	TempFolder folder("x11-screenshot");
	std::string path = folder / "screen.xwd";
	if (Process::Run({"xwd", "-root", "-silent", "-out", path}) != 0)
		return nullptr;
	return read_xwd(ReadFile(path));
}


bool
XDesktop::Xdotool(const std::vector<std::string>& arguments)
{
	std::vector<std::string> command = {"xdotool"};
	command.insert(command.end(), arguments.begin(), arguments.end());
	return Process::Run(command) == 0;
}


bool
XDesktop::Click(unsigned long window, BPoint where)
{
	// With --window the point counts from the window's own top left corner, whereas CloseBox
	// answers in root coordinates. Fractions are cut off.
	return Xdotool({"mousemove", "--window", std::to_string(window), std::to_string((int)where.x),
		std::to_string((int)where.y), "click", "1"});
}

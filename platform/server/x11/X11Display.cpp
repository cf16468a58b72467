#include "X11Display.h"

#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>

#include <InputInjector.h>
#include <String.h>

#include "X11Connection.h"
#include "X11Window.h"

namespace {

// Whether the screen's pixels are 32-bit words holding 8-bit red, green
// and blue as a B_RGB32 bitmap's do, so that bitmaps go to it unconverted.
bool
takes_rgb32(Display* display, int screen)
{
	Visual* visual = DefaultVisual(display, screen);
	int depth = DefaultDepth(display, screen);
	if (visual->c_class != TrueColor || (depth != 24 && depth != 32) || visual->red_mask != 0xff0000
		|| visual->green_mask != 0xff00 || visual->blue_mask != 0xff)
		return false;
	int count = 0;
	XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
	bool words = false;
	for (int i = 0; i < count; i++) {
		if (formats[i].depth == depth)
			words = formats[i].bits_per_pixel == 32;
	}
	XFree(formats);
	return words;
}

void
intern_atoms(Display* display, X11Atoms* atoms)
{
	struct Named {
		const char* name;
		Atom* atom;
	};
	const Named named[] = {
		{"WM_PROTOCOLS", &atoms->wmProtocols},
		{"WM_DELETE_WINDOW", &atoms->wmDeleteWindow},
		{"WM_TRANSIENT_FOR", &atoms->wmTransientFor},
		{"UTF8_STRING", &atoms->utf8String},
		{"_NET_WM_NAME", &atoms->netWmName},
		{"_NET_WM_STATE", &atoms->netWmState},
		{"_NET_WM_STATE_MODAL", &atoms->netWmStateModal},
		{"_NET_WM_WINDOW_TYPE", &atoms->netWmWindowType},
		{"_NET_WM_WINDOW_TYPE_DIALOG", &atoms->netWmWindowTypeDialog},
		{"_NET_WM_WINDOW_TYPE_NORMAL", &atoms->netWmWindowTypeNormal},
		{"_MOTIF_WM_HINTS", &atoms->motifWmHints},
	};
	const int count = sizeof(named) / sizeof(named[0]);
	char* names[count];
	Atom values[count];
	for (int i = 0; i < count; i++)
		names[i] = const_cast<char*>(named[i].name);
	XInternAtoms(display, names, count, False, values);
	for (int i = 0; i < count; i++)
		*named[i].atom = values[i];
}

// Called when the input method's own server goes away: keys are then
// looked up without it.
void
input_method_gone(XIM, XPointer connection, XPointer)
{
	reinterpret_cast<X11Connection*>(connection)->inputMethod = nullptr;
}

// The input method the user's settings name, else Xlib's own, which knows
// the compose sequences.
XIM
open_input_method(X11Connection* connection)
{
	XSetLocaleModifiers("");
	XIM method = XOpenIM(connection->display, nullptr, nullptr, nullptr);
	if (method == nullptr) {
		XSetLocaleModifiers("@im=none");
		method = XOpenIM(connection->display, nullptr, nullptr, nullptr);
	}
	if (method != nullptr) {
		XIMCallback gone = {reinterpret_cast<XPointer>(connection), input_method_gone};
		XSetIMValues(method, XNDestroyCallback, &gone, nullptr);
	}
	return method;
}

// A request the server refused (one about a window that went meanwhile)
// costs that request only; nobody could act on a message about it.
int
ignore_error(Display*, XErrorEvent*)
{
	return 0;
}

// The back-end says itself when the connection broke.
int
quiet_io_error(Display*)
{
	return 0;
}

} // namespace


// The lock for a use of the connection, and what ends every use: the
// requests go out, and the event thread is woken when a reply brought
// events along that it would not see arrive.
class X11Display::Use {
public:
	explicit Use(const X11Display& owner) :
		fOwner(owner),
		fGuard(owner.fLock)
	{
	}
	~Use()
	{
		Display* display = fOwner.fConnection->display;
		if (Lost())
			return;
		XFlush(display);
		if (XEventsQueued(display, QueuedAlready) > 0)
			fOwner._Wake();
	}

	bool Lost() const { return fOwner.fConnection->lost; }

private:
	const X11Display& fOwner;
	std::lock_guard<std::mutex> fGuard;
};


X11Display*
X11Display::Open(BString* error)
{
	const char* name = getenv("DISPLAY");
	if (name == nullptr || name[0] == '\0') {
		error->SetTo("no X display: DISPLAY is not set");
		return nullptr;
	}
	Display* display = XOpenDisplay(name);
	if (display == nullptr) {
		error->SetToFormat("the X display \"%s\" does not answer", name);
		return nullptr;
	}
	if (!takes_rgb32(display, DefaultScreen(display))) {
		error->SetToFormat("the X display \"%s\" has no 24-bit true colour screen", name);
		XCloseDisplay(display);
		return nullptr;
	}
	X11Connection* connection = new X11Connection;
	connection->display = display;
	connection->screen = DefaultScreen(display);
	connection->root = RootWindow(display, connection->screen);
	connection->visual = DefaultVisual(display, connection->screen);
	connection->depth = DefaultDepth(display, connection->screen);
	XGCValues values = {};
	values.graphics_exposures = False;
	connection->gc = XCreateGC(display, connection->root, GCGraphicsExposures, &values);
	connection->inputMethod = open_input_method(connection);
	intern_atoms(display, &connection->atoms);
	return new X11Display(connection);
}


X11Display::X11Display(X11Connection* connection) :
	fConnection(connection)
{
	Display* display = connection->display;
	XSetErrorHandler(ignore_error);
	XSetIOErrorHandler(quiet_io_error);
	XSetIOErrorExitHandler(display, _LostHandler, this);
	// The root's size changes with the screen's.
	XSelectInput(display, connection->root, StructureNotifyMask);
	fScreen = BRect(0, 0, DisplayWidth(display, connection->screen) - 1,
		DisplayHeight(display, connection->screen) - 1);
	XFlush(display);
	int wake[2];
	if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) == 0) {
		fWakeRead = wake[0];
		fWakeWrite = wake[1];
	}
	fEventThread = std::thread([this] { _RunEvents(); });
}


X11Display::~X11Display()
{
	{
		std::lock_guard<std::mutex> guard(fLock);
		fQuitting = true;
	}
	_Wake();
	fEventThread.join();
	fShown.clear();
	fWindows.clear();
	// Closing a lost connection would talk to a server that is gone.
	if (fConnection->lost) {
		close(ConnectionNumber(fConnection->display));
	} else {
		if (fConnection->inputMethod != nullptr)
			XCloseIM(fConnection->inputMethod);
		XFreeGC(fConnection->display, fConnection->gc);
		XCloseDisplay(fConnection->display);
	}
	close(fWakeRead);
	close(fWakeWrite);
}


// Called by Xlib, in whichever thread found the connection broken (which
// holds the lock), instead of ending the process.
void
X11Display::_LostHandler(_XDisplay*, void* self)
{
	X11Display* display = static_cast<X11Display*>(self);
	display->fConnection->lost = true;
	display->_Wake();
}


void
X11Display::_Wake() const
{
	char byte = 0;
	if (write(fWakeWrite, &byte, 1) < 0) {
		// Full: the event thread wakes anyway.
	}
}


BRect
X11Display::ScreenFrame() const
{
	std::lock_guard<std::mutex> guard(fLock);
	return fScreen;
}


X11Window*
X11Display::_Find(const BWindow* window) const
{
	auto found = fWindows.find(window);
	return found != fWindows.end() ? found->second.get() : nullptr;
}


X11Window*
X11Display::_FindId(unsigned long id) const
{
	for (const auto& entry : fWindows) {
		if (entry.second->Id() == id)
			return entry.second.get();
	}
	return nullptr;
}


// A modal window stays above the window shown last before it.
void
X11Display::ShowWindow(BWindow* window)
{
	Use use(*this);
	if (use.Lost())
		return;
	std::unique_ptr<X11Window>& slot = fWindows[window];
	if (slot == nullptr)
		slot.reset(new X11Window(*fConnection, window));
	else
		slot->Update(window);
	X11Window* shown = slot.get();
	fShown.erase(std::remove(fShown.begin(), fShown.end(), shown), fShown.end());
	shown->Show(fShown.empty() ? None : fShown.back()->Id());
	fShown.push_back(shown);
}


void
X11Display::HideWindow(BWindow* window)
{
	Use use(*this);
	X11Window* shown = _Find(window);
	if (use.Lost() || shown == nullptr)
		return;
	fShown.erase(std::remove(fShown.begin(), fShown.end(), shown), fShown.end());
	shown->Hide();
}


void
X11Display::Present(BWindow* window, const BBitmap& backing, const BRegion& area)
{
	Use use(*this);
	X11Window* shown = _Find(window);
	if (!use.Lost() && shown != nullptr)
		shown->Present(backing, area);
}


void
X11Display::WindowChanged(BWindow* window)
{
	Use use(*this);
	X11Window* shown = _Find(window);
	if (!use.Lost() && shown != nullptr)
		shown->Update(window);
}


void
X11Display::WindowDeleted(BWindow* window)
{
	Use use(*this);
	X11Window* gone = _Find(window);
	if (gone == nullptr)
		return;
	fShown.erase(std::remove(fShown.begin(), fShown.end(), gone), fShown.end());
	fWindows.erase(window);
}


// Waits for the server or a wake-up, reads what arrived under the lock,
// and posts its input after letting the lock go. A server that hung up is
// noticed here, before Xlib would find it out in the middle of a call;
// once the connection is lost the thread only waits to be ended.
void
X11Display::_RunEvents()
{
	int server = ConnectionNumber(fConnection->display);
	bool hungUp = false;
	for (;;) {
		X11InputQueue input;
		{
			std::lock_guard<std::mutex> guard(fLock);
			if (fQuitting)
				return;
			if (hungUp && !fConnection->lost)
				fConnection->lost = true;
			else if (!fConnection->lost)
				_ReadEvents(&input);
			if (fConnection->lost && server >= 0) {
				_ConnectionLost(&input);
				server = -1;
			}
		}
		for (const auto& post : input)
			post();
		pollfd waits[2] = {{server, POLLIN, 0}, {fWakeRead, POLLIN, 0}};
		poll(waits, 2, -1);
		hungUp = (waits[0].revents & (POLLHUP | POLLERR)) != 0;
		char bytes[64];
		while (read(fWakeRead, bytes, sizeof(bytes)) > 0) {
		}
	}
}


void
X11Display::_ReadEvents(X11InputQueue* input)
{
	Display* display = fConnection->display;
	while (!fConnection->lost && XPending(display) > 0) {
		XEvent event;
		XNextEvent(display, &event);
		if (XFilterEvent(&event, None))
			continue;
		// A changed keyboard map applies to the keys after it.
		if (event.type == MappingNotify) {
			XRefreshKeyboardMapping(&event.xmapping);
			continue;
		}
		if (event.type == ConfigureNotify && event.xconfigure.window == fConnection->root) {
			fScreen = BRect(0, 0, event.xconfigure.width - 1, event.xconfigure.height - 1);
			continue;
		}
		X11Window* window = _FindId(event.xany.window);
		if (window != nullptr)
			window->HandleEvent(event, input);
	}
	if (!fConnection->lost)
		XFlush(display);
}


void
X11Display::_ConnectionLost(X11InputQueue* input)
{
	if (!fShown.empty())
		fprintf(stderr, "x11: the X display went away; its windows are closed\n");
	for (X11Window* window : fShown) {
		BMessenger messenger = window->Messenger();
		input->push_back([=] { BInputInjector::CloseBox(messenger); });
	}
}

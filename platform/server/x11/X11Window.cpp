#include "X11Window.h"

#include <errno.h>
#include <math.h>
#include <string.h>

#include <algorithm>

#include <Bitmap.h>
#include <InputInjector.h>
#include <InterfaceDefs.h>
#include <Region.h>

#include "LookColors.h"
#include "X11Keys.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {

const long kEventMask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask
	| LeaveWindowMask | KeyPressMask | KeyReleaseMask | StructureNotifyMask | FocusChangeMask;

// X limits a window's size to 16 bits.
const int kMaxPixels = 32767;
// Presses this close in time (ms) and place (pixels) count as one multiple click.
const Time kMultiClickTime = 500;
const int kMultiClickDistance = 4;

// The hints window managers read to offer a window's moving, resizing and
// closing and to draw its decorations.
struct MotifHints {
	unsigned long flags;
	unsigned long functions;
	unsigned long decorations;
	long inputMode;
	unsigned long status;
};

enum {
	kMotifFunctions = 1 << 0,
	kMotifDecorations = 1 << 1,
	kMotifResize = 1 << 1,
	kMotifMove = 1 << 2,
	kMotifMinimize = 1 << 3,
	kMotifMaximize = 1 << 4,
	kMotifClose = 1 << 5,
	kMotifDecorateAll = 1 << 0,
	kMotifDecorateBorder = 1 << 1,
};

// The pixels of a frame edge's length (a BRect of width w covers w + 1).
int
pixels(float length)
{
	return (int)std::min(std::max(lroundf(length) + 1, 1l), (long)kMaxPixels);
}

// X places windows with 16-bit coordinates.
int
position(float coordinate)
{
	return (int)std::min(std::max(lroundf(coordinate), -32768l), 32767l);
}

unsigned long
panel_pixel()
{
	return ((unsigned long)LookColors::kPanel.red << 16)
		| ((unsigned long)LookColors::kPanel.green << 8) | LookColors::kPanel.blue;
}

uint32
button_bit(unsigned int button)
{
	switch (button) {
		case Button1:
			return B_PRIMARY_MOUSE_BUTTON;
		case Button2:
			return B_TERTIARY_MOUSE_BUTTON;
		case Button3:
			return B_SECONDARY_MOUSE_BUTTON;
		default:
			return 0;
	}
}

uint32
held_buttons(unsigned int state)
{
	return ((state & Button1Mask) != 0 ? B_PRIMARY_MOUSE_BUTTON : 0)
		| ((state & Button2Mask) != 0 ? B_TERTIARY_MOUSE_BUTTON : 0)
		| ((state & Button3Mask) != 0 ? B_SECONDARY_MOUSE_BUTTON : 0);
}

// Whether text holds more than one UTF-8 character.
bool
several_characters(const BString& text)
{
	int32 starts = 0;
	for (int32 i = 0; i < text.Length(); i++) {
		if (((uint8)text.String()[i] & 0xc0) != 0x80)
			starts++;
	}
	return starts > 1;
}

} // namespace


X11Window::X11Window(X11Connection& connection, BWindow* window) :
	fConnection(connection),
	fMessenger(window),
	fFlags(window->Flags()),
	fFeel(window->Feel()),
	fLook(window->Look())
{
	BRect frame = window->Frame();
	fX = position(frame.left);
	fY = position(frame.top);
	fWidth = pixels(frame.Width());
	fHeight = pixels(frame.Height());

	XSetWindowAttributes attributes = {};
	attributes.background_pixel = panel_pixel();
	attributes.bit_gravity = NorthWestGravity;
	attributes.event_mask = kEventMask;
	attributes.colormap = DefaultColormap(connection.display, connection.screen);
	fWindow = XCreateWindow(connection.display, connection.root, fX, fY, fWidth, fHeight, 0,
		connection.depth, InputOutput, connection.visual,
		CWBackPixel | CWBitGravity | CWEventMask | CWColormap, &attributes);
	_SetClass();
	_SetProtocols();
	_SetWindowType();
	_SetFunctions();
	_SetTitle(window->Title());
	_SetSizeHints(window);
	_CreateInputContext();
}


X11Window::~X11Window()
{
	if (fConnection.lost)
		return;
	if (_InputContext() != nullptr)
		XDestroyIC(fInputContext);
	if (fPixmap != None)
		XFreePixmap(fConnection.display, fPixmap);
	XDestroyWindow(fConnection.display, fWindow);
}


// Keys are read through an input context of the input method where there
// is one, so that what the keyboard layout and compose sequences type
// arrives as UTF-8; the method may want more events than the window's.
void
X11Window::_CreateInputContext()
{
	if (fConnection.inputMethod == nullptr)
		return;
	fInputContext =
		XCreateIC(fConnection.inputMethod, XNInputStyle, XIMPreeditNothing | XIMStatusNothing,
			XNClientWindow, fWindow, XNFocusWindow, fWindow, nullptr);
	if (fInputContext == nullptr)
		return;
	long filterMask = 0;
	XGetICValues(fInputContext, XNFilterEvents, &filterMask, nullptr);
	XSelectInput(fConnection.display, fWindow, kEventMask | filterMask);
}


// The input context dies with its input method, which a server of its own
// may take away.
XIC
X11Window::_InputContext() const
{
	return fConnection.inputMethod != nullptr ? fInputContext : nullptr;
}


void
X11Window::_SetClass()
{
	XClassHint hint;
	hint.res_name = program_invocation_short_name;
	hint.res_class = program_invocation_short_name;
	XSetClassHint(fConnection.display, fWindow, &hint);
	XWMHints* hints = XAllocWMHints();
	if (hints != nullptr) {
		hints->flags = InputHint | StateHint;
		hints->input = True;
		hints->initial_state = NormalState;
		XSetWMHints(fConnection.display, fWindow, hints);
		XFree(hints);
	}
}


// The close box reaches the window as WM_DELETE_WINDOW instead of the
// window manager ending the connection.
void
X11Window::_SetProtocols()
{
	Atom protocols[] = {fConnection.atoms.wmDeleteWindow};
	XSetWMProtocols(fConnection.display, fWindow, protocols, 1);
}


bool
X11Window::_IsModal() const
{
	return fFeel == B_MODAL_SUBSET_WINDOW_FEEL || fFeel == B_MODAL_APP_WINDOW_FEEL
		|| fFeel == B_MODAL_ALL_WINDOW_FEEL;
}


// A modal window is a dialog in the modal state, which window managers
// keep above the window it is transient for.
void
X11Window::_SetWindowType()
{
	const X11Atoms& atoms = fConnection.atoms;
	Atom type = _IsModal() ? atoms.netWmWindowTypeDialog : atoms.netWmWindowTypeNormal;
	XChangeProperty(fConnection.display, fWindow, atoms.netWmWindowType, XA_ATOM, 32,
		PropModeReplace, (unsigned char*)&type, 1);
	if (_IsModal()) {
		Atom state = atoms.netWmStateModal;
		XChangeProperty(fConnection.display, fWindow, atoms.netWmState, XA_ATOM, 32,
			PropModeReplace, (unsigned char*)&state, 1);
	}
}


// What the window manager may do with the window follows its flags; a
// window without a border look gets no decorations.
void
X11Window::_SetFunctions()
{
	bool resizable = (fFlags & B_NOT_RESIZABLE) == 0
		&& (fFlags & (B_NOT_H_RESIZABLE | B_NOT_V_RESIZABLE))
			!= (B_NOT_H_RESIZABLE | B_NOT_V_RESIZABLE);
	MotifHints hints = {};
	hints.flags = kMotifFunctions | kMotifDecorations;
	hints.functions = (resizable ? kMotifResize : 0)
		| ((fFlags & B_NOT_MOVABLE) == 0 ? kMotifMove : 0)
		| ((fFlags & B_NOT_MINIMIZABLE) == 0 ? kMotifMinimize : 0)
		| (resizable && (fFlags & B_NOT_ZOOMABLE) == 0 ? kMotifMaximize : 0)
		| ((fFlags & B_NOT_CLOSABLE) == 0 ? kMotifClose : 0);
	hints.decorations = fLook == B_NO_BORDER_WINDOW_LOOK ? 0
		: fLook == B_BORDERED_WINDOW_LOOK                ? kMotifDecorateBorder
														 : kMotifDecorateAll;
	XChangeProperty(fConnection.display, fWindow, fConnection.atoms.motifWmHints,
		fConnection.atoms.motifWmHints, 32, PropModeReplace, (unsigned char*)&hints,
		sizeof(hints) / sizeof(long));
}


// The title goes as UTF-8 for the window managers that read it so, and
// as the classic name for the others.
void
X11Window::_SetTitle(const char* title)
{
	fTitle = title;
	XStoreName(fConnection.display, fWindow, title);
	XChangeProperty(fConnection.display, fWindow, fConnection.atoms.netWmName,
		fConnection.atoms.utf8String, 8, PropModeReplace, (const unsigned char*)title,
		(int)strlen(title));
}


// The frame's left top is where the content goes (static gravity: the
// window manager puts its frame around it), within the window's size
// limits; a size that may not change is its own limit.
void
X11Window::_SetSizeHints(BWindow* window)
{
	XSizeHints* hints = XAllocSizeHints();
	if (hints == nullptr)
		return;
	float minWidth, maxWidth, minHeight, maxHeight;
	window->GetSizeLimits(&minWidth, &maxWidth, &minHeight, &maxHeight);
	bool fixed = (fFlags & B_NOT_RESIZABLE) != 0;
	bool fixedWidth = fixed || (fFlags & B_NOT_H_RESIZABLE) != 0;
	bool fixedHeight = fixed || (fFlags & B_NOT_V_RESIZABLE) != 0;
	hints->flags = PPosition | USPosition | PMinSize | PMaxSize | PWinGravity;
	hints->x = fX;
	hints->y = fY;
	hints->win_gravity = StaticGravity;
	hints->min_width = fixedWidth ? fWidth : pixels(minWidth);
	hints->max_width = fixedWidth ? fWidth : pixels(maxWidth);
	hints->min_height = fixedHeight ? fHeight : pixels(minHeight);
	hints->max_height = fixedHeight ? fHeight : pixels(maxHeight);
	XSetWMNormalHints(fConnection.display, fWindow, hints);
	XFree(hints);
}


void
X11Window::Show(Window parent)
{
	if (_IsModal() && parent != None)
		XSetTransientForHint(fConnection.display, fWindow, parent);
	XMapRaised(fConnection.display, fWindow);
}


void
X11Window::Hide()
{
	XWithdrawWindow(fConnection.display, fWindow, fConnection.screen);
}


// A frame that differs from what the X window has is asked of the server
// (and of the window manager, which may decide otherwise and say so).
void
X11Window::Update(BWindow* window)
{
	fFlags = window->Flags();
	if (fTitle != window->Title())
		_SetTitle(window->Title());
	BRect frame = window->Frame();
	int x = position(frame.left);
	int y = position(frame.top);
	int width = pixels(frame.Width());
	int height = pixels(frame.Height());
	bool moved = x != fX || y != fY;
	bool resized = width != fWidth || height != fHeight;
	fX = x;
	fY = y;
	fWidth = width;
	fHeight = height;
	_SetSizeHints(window);
	if (moved && resized)
		XMoveResizeWindow(fConnection.display, fWindow, x, y, width, height);
	else if (moved)
		XMoveWindow(fConnection.display, fWindow, x, y);
	else if (resized)
		XResizeWindow(fConnection.display, fWindow, width, height);
}


// The area goes into the pixmap first and from there onto the screen. The
// backing's B_RGB32 pixels are the visual's 32-bit pixels in little-endian
// order, so the bitmap's memory is the image.
void
X11Window::Present(const BBitmap& backing, const BRegion& area)
{
	BRect bounds = backing.Bounds();
	int width = pixels(bounds.Width());
	int height = pixels(bounds.Height());
	Display* display = fConnection.display;
	if (fPixmap == None || width != fPixmapWidth || height != fPixmapHeight) {
		if (fPixmap != None)
			XFreePixmap(display, fPixmap);
		fPixmap = XCreatePixmap(display, fWindow, width, height, fConnection.depth);
		fPixmapWidth = width;
		fPixmapHeight = height;
	}
	XImage* image = XCreateImage(display, fConnection.visual, fConnection.depth, ZPixmap, 0,
		(char*)backing.Bits(), width, height, 32, backing.BytesPerRow());
	if (image == nullptr)
		return;
	image->byte_order = LSBFirst;
	for (int32 i = 0; i < area.CountRects(); i++) {
		BRect rect = area.RectAt(i);
		int left = std::max((int)floorf(rect.left), 0);
		int top = std::max((int)floorf(rect.top), 0);
		int right = std::min((int)ceilf(rect.right), width - 1);
		int bottom = std::min((int)ceilf(rect.bottom), height - 1);
		if (right < left || bottom < top)
			continue;
		unsigned int w = right - left + 1;
		unsigned int h = bottom - top + 1;
		XPutImage(display, fPixmap, fConnection.gc, image, left, top, left, top, w, h);
		XCopyArea(display, fPixmap, fWindow, fConnection.gc, left, top, w, h, left, top);
	}
	// The pixels stay the bitmap's.
	image->data = nullptr;
	XDestroyImage(image);
}


void
X11Window::HandleEvent(XEvent& event, X11InputQueue* input)
{
	switch (event.type) {
		case Expose:
			_Expose(event.xexpose);
			break;
		case ButtonPress:
		case ButtonRelease:
			_Button(event.xbutton, input);
			break;
		case MotionNotify:
			_Motion(event.xmotion, input);
			break;
		case LeaveNotify:
			_Leave(event.xcrossing, input);
			break;
		case KeyPress:
			_Key(event.xkey, input);
			break;
		case FocusIn:
		case FocusOut:
			_Focus(event.xfocus, input);
			break;
		case ConfigureNotify:
			_Configure(event.xconfigure, input);
			break;
		case ClientMessage:
			_ClientMessage(event.xclient, input);
			break;
		default:
			break;
	}
}


void
X11Window::_Expose(const XExposeEvent& event)
{
	if (fPixmap == None)
		return;
	int right = std::min(event.x + event.width, fPixmapWidth);
	int bottom = std::min(event.y + event.height, fPixmapHeight);
	if (right > event.x && bottom > event.y) {
		XCopyArea(fConnection.display, fPixmap, fWindow, fConnection.gc, event.x, event.y,
			right - event.x, bottom - event.y, event.x, event.y);
	}
}


void
X11Window::_Button(const XButtonEvent& event, X11InputQueue* input)
{
	// The wheel's buttons have no meaning here.
	uint32 button = button_bit(event.button);
	if (button == 0)
		return;
	BMessenger window = fMessenger;
	BPoint where(event.x, event.y);
	uint32 modifiers = X11Keys::Modifiers(event.state);
	if (event.type == ButtonPress) {
		uint32 buttons = held_buttons(event.state) | button;
		int32 clicks = _CountClick(event);
		input->push_back(
			[=] { BInputInjector::MouseDown(window, where, buttons, clicks, modifiers); });
	} else {
		uint32 buttons = held_buttons(event.state) & ~button;
		input->push_back([=] { BInputInjector::MouseUp(window, where, buttons, modifiers); });
	}
}


int32
X11Window::_CountClick(const XButtonEvent& event)
{
	bool again = event.button == fLastPressButton && event.time - fLastPressTime <= kMultiClickTime
		&& abs(event.x - fLastPressX) <= kMultiClickDistance
		&& abs(event.y - fLastPressY) <= kMultiClickDistance;
	fClicks = again ? fClicks + 1 : 1;
	fLastPressButton = event.button;
	fLastPressTime = event.time;
	fLastPressX = event.x;
	fLastPressY = event.y;
	return fClicks;
}


// Of the moves queued one after the other, only the newest matters.
void
X11Window::_Motion(XMotionEvent& event, X11InputQueue* input)
{
	Display* display = fConnection.display;
	XEvent next;
	while (XEventsQueued(display, QueuedAlready) > 0) {
		XPeekEvent(display, &next);
		if (next.type != MotionNotify || next.xmotion.window != fWindow)
			break;
		XNextEvent(display, &next);
		event = next.xmotion;
	}
	BMessenger window = fMessenger;
	BPoint where(event.x, event.y);
	uint32 buttons = held_buttons(event.state);
	input->push_back([=] { BInputInjector::MouseMoved(window, where, buttons); });
}


// A pointer that leaves the window leaves the view it was over; while a
// button is held the view that got the press follows it anyway.
void
X11Window::_Leave(const XCrossingEvent& event, X11InputQueue* input)
{
	if (event.mode != NotifyNormal || held_buttons(event.state) != 0)
		return;
	BMessenger window = fMessenger;
	BPoint where(event.x, event.y);
	input->push_back([=] { BInputInjector::MouseMoved(window, where, 0); });
}


// The input method gives the text a key typed (composed, in any layout);
// without one the keysym says it. Releases are not passed on: the
// platform's key is pressed and released at once.
void
X11Window::_Key(XKeyEvent& event, X11InputQueue* input)
{
	char text[256];
	int length = 0;
	KeySym keysym = NoSymbol;
	if (_InputContext() != nullptr) {
		Status status = XLookupNone;
		length = Xutf8LookupString(fInputContext, &event, text, sizeof(text), &keysym, &status);
		if (status == XLookupNone || status == XBufferOverflow)
			return;
		if (status == XLookupChars)
			keysym = NoSymbol;
		if (status == XLookupKeySym)
			length = 0;
	} else {
		XLookupString(&event, text, sizeof(text), &keysym, nullptr);
	}
	BString bytes = X11Keys::Bytes(keysym, text, length);
	if (bytes.Length() == 0)
		return;
	BMessenger window = fMessenger;
	if (several_characters(bytes)) {
		input->push_back([=] { BInputInjector::Type(window, bytes.String()); });
		return;
	}
	uint32 modifiers = X11Keys::Modifiers(event.state);
	input->push_back([=] { BInputInjector::Key(window, bytes.String(), modifiers); });
}


// The window manager (or, without one, the pointer) decides which window
// has the keyboard; moves of the focus inside the window and those of
// grabs change nothing.
void
X11Window::_Focus(const XFocusChangeEvent& event, X11InputQueue* input)
{
	if (event.mode == NotifyGrab || event.mode == NotifyUngrab || event.detail == NotifyInferior)
		return;
	bool focused = event.type == FocusIn;
	if (focused == fFocused)
		return;
	fFocused = focused;
	if (_InputContext() != nullptr) {
		if (focused)
			XSetICFocus(fInputContext);
		else
			XUnsetICFocus(fInputContext);
	}
	BMessenger window = fMessenger;
	input->push_back([=] { BInputInjector::Activate(window, focused); });
}


// The server reports a size or place the window does not know of yet when
// a person (through the window manager) moved or resized it. The window
// manager's own reports are in screen coordinates; the server's are
// relative to the window manager's frame.
void
X11Window::_Configure(const XConfigureEvent& event, X11InputQueue* input)
{
	int x = event.x;
	int y = event.y;
	if (!event.send_event) {
		Window child;
		XTranslateCoordinates(fConnection.display, fWindow, fConnection.root, 0, 0, &x, &y, &child);
	}
	BMessenger window = fMessenger;
	if (event.width != fWidth || event.height != fHeight) {
		fWidth = event.width;
		fHeight = event.height;
		float width = fWidth - 1;
		float height = fHeight - 1;
		input->push_back([=] { BInputInjector::Resize(window, width, height); });
	}
	if (x != fX || y != fY) {
		fX = x;
		fY = y;
		BPoint where(x, y);
		input->push_back([=] { BInputInjector::Move(window, where); });
	}
}


void
X11Window::_ClientMessage(const XClientMessageEvent& event, X11InputQueue* input)
{
	if (event.message_type != fConnection.atoms.wmProtocols || event.format != 32
		|| (Atom)event.data.l[0] != fConnection.atoms.wmDeleteWindow)
		return;
	BMessenger window = fMessenger;
	input->push_back([=] { BInputInjector::CloseBox(window); });
}

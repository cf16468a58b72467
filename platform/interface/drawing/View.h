#pragma once

// A rectangular area of a window or of an offscreen bitmap that draws
// itself. The view keeps a stack of drawing states (colours, pen, font,
// origin, scale, clipping) and hands every state and drawing call to its
// current sink: the picture being recorded, or else its painter, which
// draws into the bitmap or surface the view is attached to.
//
// In a window, a view is one of the window's handlers; it is drawn in the
// window's updates (Invalidate marks an area, the window draws it later),
// gets the mouse events over it and the keys while it has the focus, and
// follows its parent's size by its resizing mode. Its bounds start at its
// scroll position, so scrolling moves its contents and its children.

#include <vector>

#include <Handler.h>
#include <Font.h>
#include <GraphicsDefs.h>
#include <InterfaceDefs.h>
#include <Rect.h>

class BBitmap;
class BMessage;
class BPicture;
class BPolygon;
class BRegion;
class BScrollBar;
class BShape;
class BWindow;
class CairoPainter;
class DrawingSink;
class PictureOpRecorder;
class ViewOwner;
class ViewScroller;
class ViewStateStack;

class _EXPORT BView : public BHandler {
public:
	BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags);
	virtual ~BView();

	// Hooks. FrameMoved and FrameResized come only with B_FRAME_EVENTS.
	virtual void Draw(BRect updateRect);
	virtual void AttachedToWindow();
	virtual void AllAttached();
	virtual void DetachedFromWindow();
	virtual void AllDetached();
	virtual void FrameMoved(BPoint newPosition);
	virtual void FrameResized(float newWidth, float newHeight);
	virtual void MouseDown(BPoint where);
	virtual void MouseUp(BPoint where);
	virtual void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage);
	virtual void KeyDown(const char* bytes, int32 numBytes);
	virtual void KeyUp(const char* bytes, int32 numBytes);
	virtual void MakeFocus(bool focus = true);
	virtual void Pulse();

	// The tree.
	BWindow* Window() const { return fWindow; }
	BView* Parent() const { return fParent; }
	void AddChild(BView* child, BView* before = nullptr);
	bool RemoveChild(BView* child);
	bool RemoveSelf();
	int32 CountChildren() const { return (int32)fChildren.size(); }
	BView* ChildAt(int32 index) const;
	BView* FindView(const char* name) const;
	BView* NextSibling() const;
	BView* PreviousSibling() const;

	// Geometry.
	BRect Frame() const { return fFrame; }
	BRect Bounds() const;
	void MoveTo(BPoint where);
	void MoveTo(float x, float y) { MoveTo(BPoint(x, y)); }
	void MoveBy(float dx, float dy);
	void ResizeTo(float width, float height);
	void ResizeBy(float dx, float dy);
	BPoint ConvertToParent(BPoint point) const;
	BRect ConvertToParent(BRect rect) const;
	BPoint ConvertFromParent(BPoint point) const;
	BRect ConvertFromParent(BRect rect) const;
	// The screen is the window's; without one, the owner's coordinates.
	BPoint ConvertToScreen(BPoint point) const;
	BRect ConvertToScreen(BRect rect) const;
	BPoint ConvertFromScreen(BPoint point) const;
	BRect ConvertFromScreen(BRect rect) const;

	// Scrolling makes where the left top corner of the bounds; the scroll
	// bars that scroll the view follow.
	void ScrollTo(BPoint where);
	void ScrollTo(float x, float y) { ScrollTo(BPoint(x, y)); }
	void ScrollBy(float dx, float dy);
	// The bar that scrolls the view in that direction (the enclosing scroll
	// view's), or null.
	BScrollBar* ScrollBar(orientation posture) const;

	// Marks an area, in the view's coordinates, to be drawn in the window's
	// next update; nothing happens outside a window.
	void Invalidate();
	void Invalidate(BRect rect);
	// The pointer in the view's coordinates and the buttons held, as the
	// window last saw them; checkMessageQueue is accepted for the kits'
	// sake and changes nothing.
	void GetMouse(BPoint* location, uint32* buttons, bool checkMessageQueue = true);
	void Show();
	void Hide();
	bool IsHidden() const;
	bool IsFocus() const { return fIsFocus; }
	uint32 Flags() const { return fFlags; }
	void SetFlags(uint32 flags) { fFlags = flags; }
	uint32 ResizingMode() const { return fResizingMode; }
	void SetResizingMode(uint32 mode) { fResizingMode = mode; }

	// Colours.
	void SetHighColor(rgb_color color);
	void SetHighColor(uint8 r, uint8 g, uint8 b, uint8 a = 255)
	{
		SetHighColor(make_color(r, g, b, a));
	}
	rgb_color HighColor() const;
	void SetLowColor(rgb_color color);
	void SetLowColor(uint8 r, uint8 g, uint8 b, uint8 a = 255)
	{
		SetLowColor(make_color(r, g, b, a));
	}
	rgb_color LowColor() const;
	void SetViewColor(rgb_color color) { fViewColor = color; }
	void SetViewColor(uint8 r, uint8 g, uint8 b, uint8 a = 255)
	{
		SetViewColor(make_color(r, g, b, a));
	}
	rgb_color ViewColor() const { return fViewColor; }

	// Pen, modes and font.
	void SetPenSize(float size);
	float PenSize() const;
	void MovePenTo(BPoint where);
	void MovePenTo(float x, float y) { MovePenTo(BPoint(x, y)); }
	void MovePenBy(float dx, float dy);
	BPoint PenLocation() const;
	void SetDrawingMode(drawing_mode mode);
	drawing_mode DrawingMode() const;
	void SetBlendingMode(source_alpha srcAlpha, alpha_function alphaFunc);
	void GetBlendingMode(source_alpha* srcAlpha, alpha_function* alphaFunc) const;
	void SetFont(const BFont* font, uint32 mask = B_FONT_ALL);
	void GetFont(BFont* font) const;
	void SetFontSize(float size);
	float StringWidth(const char* string) const;
	float StringWidth(const char* string, int32 length) const;
	void GetFontHeight(font_height* height) const;

	// Coordinate system and clipping. Each state's origin and scale act in
	// the system the previous states leave: device = outer(scale * (p + origin)).
	void SetOrigin(BPoint origin);
	void SetOrigin(float x, float y) { SetOrigin(BPoint(x, y)); }
	BPoint Origin() const;
	void SetScale(float scale);
	float Scale() const;
	// Clips the current state to region (in the current coordinates), on top
	// of the clipping of previous states; null removes this state's own clip.
	void ConstrainClippingRegion(BRegion* region);
	void GetClippingRegion(BRegion* region) const;
	void PushState();
	void PopState();

	// Lines.
	void StrokeLine(BPoint end, const pattern& p = B_SOLID_HIGH);
	void StrokeLine(BPoint start, BPoint end, const pattern& p = B_SOLID_HIGH);
	void BeginLineArray(int32 count);
	void AddLine(BPoint start, BPoint end, rgb_color color);
	void EndLineArray();

	// Rectangles, ellipses, arcs.
	void StrokeRect(BRect rect, const pattern& p = B_SOLID_HIGH);
	void FillRect(BRect rect, const pattern& p = B_SOLID_HIGH);
	void FillRegion(BRegion* region, const pattern& p = B_SOLID_HIGH);
	void StrokeRoundRect(BRect rect, float xRadius, float yRadius, const pattern& p = B_SOLID_HIGH);
	void FillRoundRect(BRect rect, float xRadius, float yRadius, const pattern& p = B_SOLID_HIGH);
	void StrokeEllipse(BRect rect, const pattern& p = B_SOLID_HIGH);
	void StrokeEllipse(
		BPoint center, float xRadius, float yRadius, const pattern& p = B_SOLID_HIGH);
	void FillEllipse(BRect rect, const pattern& p = B_SOLID_HIGH);
	void FillEllipse(BPoint center, float xRadius, float yRadius, const pattern& p = B_SOLID_HIGH);
	// Angles in degrees, counter-clockwise from three o'clock.
	void StrokeArc(BRect rect, float startAngle, float arcAngle, const pattern& p = B_SOLID_HIGH);
	void StrokeArc(BPoint center, float xRadius, float yRadius, float startAngle, float arcAngle,
		const pattern& p = B_SOLID_HIGH);
	void FillArc(BRect rect, float startAngle, float arcAngle, const pattern& p = B_SOLID_HIGH);
	void FillArc(BPoint center, float xRadius, float yRadius, float startAngle, float arcAngle,
		const pattern& p = B_SOLID_HIGH);

	// Polygons and shapes.
	void StrokePolygon(
		const BPolygon* polygon, bool closed = true, const pattern& p = B_SOLID_HIGH);
	void StrokePolygon(
		const BPoint* points, int32 count, bool closed = true, const pattern& p = B_SOLID_HIGH);
	void FillPolygon(const BPolygon* polygon, const pattern& p = B_SOLID_HIGH);
	void FillPolygon(const BPoint* points, int32 count, const pattern& p = B_SOLID_HIGH);
	void StrokeShape(BShape* shape, const pattern& p = B_SOLID_HIGH);
	void FillShape(BShape* shape, const pattern& p = B_SOLID_HIGH);

	// Text: the baseline starts at the pen (or at where); the pen advances by
	// the string's width.
	void DrawString(const char* string, const escapement_delta* delta = nullptr);
	void DrawString(const char* string, int32 length, const escapement_delta* delta = nullptr);
	void DrawString(const char* string, BPoint where, const escapement_delta* delta = nullptr);
	void DrawString(
		const char* string, int32 length, BPoint where, const escapement_delta* delta = nullptr);

	// Bitmaps and pictures.
	void DrawBitmap(const BBitmap* bitmap);
	void DrawBitmap(const BBitmap* bitmap, BPoint where);
	void DrawBitmap(const BBitmap* bitmap, BRect dst);
	void DrawBitmap(const BBitmap* bitmap, BRect src, BRect dst);
	void DrawPicture(const BPicture* picture);
	void DrawPicture(const BPicture* picture, BPoint where);
	void BeginPicture(BPicture* picture);
	BPicture* EndPicture();

	void Sync() const;
	void Flush() const;

	// Platform-private, for owners (see ViewOwner.h): attaches a top view
	// and its tree to owner, or detaches it with null.
	void _SetOwner(ViewOwner* owner);
	ViewOwner* _Owner() const { return fOwner; }
	// Limits drawing further to region, in the view's own coordinates
	// (ignoring origin and scale), while a window updates the view; null
	// lifts the limit.
	void _SetUpdateRegion(const BRegion* region);
	// The target pixels the view may touch (inclusive), and the pixel its
	// bounds' (0, 0) lands on; for a window's updates and hit tests.
	BRect _VisiblePixels() const;
	BPoint _PixelOrigin() const;
	// Fills the update area with colour, under no state of the view.
	void _FillUpdateArea(rgb_color color);
	void _SetFocus(bool focus) { fIsFocus = focus; }
	// Moves and resizes the view as its resizing mode says when its parent
	// (or, for a top view, its window) grew by dx and dy.
	void _FollowParent(float dx, float dy);
	// For scroll bars: the bar of that orientation that scrolls this view.
	void _SetScroller(orientation posture, ViewScroller* scroller);
	bool _IsRecording() const { return !fRecorders.empty(); }
	// Where the view's calls go now: the innermost picture being recorded,
	// else the painter.
	DrawingSink* _Sink() const;

private:
	BView(const BView&) = delete;
	BView& operator=(const BView&) = delete;

	void _SetOwnerOfTree(ViewOwner* owner);
	void _Place();
	void _SetWindow(BWindow* window);
	void _Attach(BWindow* window);
	void _Detach();
	void _InvalidateVisible();
	BPoint _ConvertToOwner(BPoint point) const;

	BRect fFrame;
	// The left top corner of the bounds.
	BPoint fScroll;
	uint32 fResizingMode = 0;
	uint32 fFlags = 0;
	int32 fHiddenLevel = 0;
	bool fIsFocus = false;
	rgb_color fViewColor = {255, 255, 255, 255};

	BWindow* fWindow = nullptr;
	BView* fParent = nullptr;
	std::vector<BView*> fChildren;
	// What the tree is attached to, the same for every view of it.
	ViewOwner* fOwner = nullptr;
	// The scroll bars of each orientation that scroll the view.
	ViewScroller* fScrollers[2] = {nullptr, nullptr};

	ViewStateStack* fStates = nullptr;
	// Knows the view's place on its target and draws there.
	CairoPainter* fPainter = nullptr;
	// Recorders of the pictures being recorded, innermost last.
	std::vector<PictureOpRecorder*> fRecorders;

	struct LineArrayEntry {
		BPoint start;
		BPoint end;
		rgb_color color;
	};
	std::vector<LineArrayEntry>* fLineArray = nullptr;
	int32 fLineArrayLimit = 0;
};

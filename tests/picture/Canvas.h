#pragma once

// A white offscreen B_RGBA32 bitmap with one view covering it, the target
// every picture test draws into and compares.

#include <memory>
#include <ostream>

#include <Rect.h>
#include <GraphicsDefs.h>

class BBitmap;
class BPicture;
class BView;

class Canvas {
public:
	Canvas(int32 width, int32 height);
	~Canvas();

	BView* View() const { return fView; }
	BBitmap* Bitmap() const { return fBitmap.get(); }

	// Draws with the view locked and synced.
	template <typename F>
	void Draw(F draw)
	{
		Lock();
		draw(fView);
		Unlock();
	}
	void Play(const BPicture& picture, BPoint where = BPoint(0, 0));

	rgb_color PixelAt(int32 x, int32 y) const;
	bool SameBytes(const Canvas& other) const;
	// Pixels that differ from white.
	int32 CountInked() const;

private:
	void Lock();
	void Unlock();

	std::unique_ptr<BBitmap> fBitmap;
	BView* fView = nullptr;
};

inline void PrintTo(const rgb_color& c, std::ostream* os)
{
	*os << "(" << (int)c.red << ", " << (int)c.green << ", " << (int)c.blue << ", "
		<< (int)c.alpha << ")";
}

// Feeds arbitrary bytes to BPicture::Unflatten and plays whatever it accepts
// into a small bitmap, as the driver does with every page of a spool file.
// Playing is bounded by the picture's work budget, so every input ends.

#include <stdint.h>
#include <stddef.h>

#include <Bitmap.h>
#include <DataIO.h>
#include <Picture.h>
#include <View.h>

namespace {

struct Target {
	BBitmap bitmap{BRect(0, 0, 63, 63), B_RGBA32, true};
	BView* view = new BView(BRect(0, 0, 63, 63), "fuzz", 0, B_WILL_DRAW);

	Target() { bitmap.AddChild(view); }
};

} // namespace


extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static Target* target = new Target;

	BMemoryIO stream(data, size);
	BPicture picture;
	if (picture.Unflatten(&stream) != B_OK)
		return 0;

	target->bitmap.Lock();
	target->view->DrawPicture(&picture, BPoint(0, 0));
	target->view->Sync();
	target->bitmap.Unlock();
	return 0;
}

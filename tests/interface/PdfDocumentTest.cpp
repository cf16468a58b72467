// Grey targets and PDF documents: a grey target paints every colour and
// image grey, and a PDF document holds one page of its own size per page
// drawn, writes its text as text, and says when its stream failed.

#include <string>
#include <vector>

#include <cairo.h>

#include <gtest/gtest.h>

#include <Bitmap.h>
#include <CairoTarget.h>
#include <DataIO.h>
#include <PdfDocument.h>
#include <View.h>

namespace {

// One of each kind of paint in colour: fills, a pattern, a line, text and
// an image with alpha.
class ColourfulView : public BView {
public:
	explicit ColourfulView(BRect frame) :
		BView(frame, "colours", B_FOLLOW_NONE, B_WILL_DRAW)
	{
	}

	void Draw(BRect) override
	{
		SetHighColor(255, 0, 0);
		FillRect(BRect(0, 0, 19, 19));
		SetHighColor(0, 160, 0);
		SetLowColor(0, 0, 255);
		FillRect(BRect(20, 0, 39, 19), B_MIXED_COLORS);
		SetHighColor(200, 100, 0);
		SetPenSize(3);
		StrokeLine(BPoint(0, 25), BPoint(39, 35));
		DrawString("Colour", BPoint(2, 48));
		BBitmap image(BRect(0, 0, 9, 9), B_RGBA32);
		uint32* bits = (uint32*)image.Bits();
		for (int32 i = 0; i < 100; i++)
			bits[i] = i % 2 != 0 ? 0xff00ff80 : 0x80ff2000;
		SetDrawingMode(B_OP_ALPHA);
		DrawBitmap(&image, BRect(25, 40, 39, 54));
		SetDrawingMode(B_OP_COPY);
		DrawBitmap(&image, BRect(0, 50, 19, 59));
	}
};

// A stream that takes limit bytes, then fails.
class FullDisk : public BDataIO {
public:
	explicit FullDisk(size_t limit) :
		fLimit(limit)
	{
	}

	ssize_t Read(void*, size_t) override { return B_NOT_ALLOWED; }
	ssize_t Write(const void*, size_t size) override
	{
		if (fWritten + size > fLimit)
			return B_DEVICE_FULL;
		fWritten += size;
		return (ssize_t)size;
	}

private:
	size_t fLimit;
	size_t fWritten = 0;
};

std::string
Bytes(const BMallocIO& io)
{
	return std::string((const char*)io.Buffer(), io.BufferLength());
}

// The pages' sizes, as their media boxes give them.
std::vector<std::string>
MediaBoxes(const std::string& pdf)
{
	std::vector<std::string> boxes;
	const std::string key = "/MediaBox [";
	for (size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
		size_t end = pdf.find(']', at);
		size_t start = at + key.size();
		std::string box = pdf.substr(start, end - start);
		while (!box.empty() && box.front() == ' ')
			box.erase(0, 1);
		while (!box.empty() && box.back() == ' ')
			box.pop_back();
		boxes.push_back(box);
	}
	return boxes;
}

} // namespace

TEST(GrayTarget, PaintsEveryColourAndImageGrey)
{
	for (TargetColor color : {TargetColor::kGray, TargetColor::kKeep}) {
		cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 60);
		int colourful = 0;
		{
			BCairoTarget target(image, BRect(0, 0, 39, 59), color);
			ColourfulView view(BRect(0, 0, 39, 59));
			ASSERT_EQ(target.AddChild(&view), B_OK);
			view.SetHighColor(255, 255, 255);
			view.FillRect(view.Bounds());
			view.Draw(view.Bounds());
			view.Sync();
			target.RemoveChild(&view);
		}
		const uint32* pixels = (const uint32*)cairo_image_surface_get_data(image);
		int stride = cairo_image_surface_get_stride(image) / 4;
		for (int y = 0; y < 60; y++) {
			for (int x = 0; x < 40; x++) {
				uint32 p = pixels[y * stride + x];
				colourful +=
					((p >> 16) & 0xff) != ((p >> 8) & 0xff) || ((p >> 8) & 0xff) != (p & 0xff);
			}
		}
		cairo_surface_destroy(image);
		if (color == TargetColor::kGray) {
			EXPECT_EQ(colourful, 0);
		} else {
			EXPECT_GT(colourful, 1000) << "the drawing has no colour to lose";
		}
	}
	// The mean of red, green and blue, rounded down.
	cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
	{
		BCairoTarget target(image, BRect(0, 0, 0, 0), TargetColor::kGray);
		BView view(BRect(0, 0, 0, 0), "pixel", B_FOLLOW_NONE, 0);
		ASSERT_EQ(target.AddChild(&view), B_OK);
		view.SetHighColor(200, 100, 1);
		view.FillRect(view.Bounds());
		view.Sync();
		target.RemoveChild(&view);
	}
	EXPECT_EQ(*(const uint32*)cairo_image_surface_get_data(image), 0xff646464u);
	cairo_surface_destroy(image);
}

TEST(PdfDocument, OnePageOfItsOwnSizePerPageDrawnAndTheTextAsText)
{
	BMallocIO output;
	BPdfDocument document(&output);
	ASSERT_EQ(document.InitCheck(), B_OK);
	ColourfulView view(BRect(0, 0, 39, 59));
	BView parent(BRect(0, 0, 99, 99), "parent", B_FOLLOW_NONE, 0);
	EXPECT_EQ(document.AddPage(&view, 612, 792), B_OK);
	EXPECT_EQ(view.Parent(), nullptr);
	// A view already placed elsewhere is refused; the tree below one is drawn.
	parent.AddChild(&view);
	EXPECT_EQ(document.AddPage(&view, 100, 100), B_BAD_VALUE);
	EXPECT_EQ(document.AddPage(&parent, 597.6f, 842.4f), B_OK);
	parent.RemoveChild(&view);
	EXPECT_EQ(document.AddPage(&view, 0, 100), B_BAD_VALUE);
	EXPECT_EQ(document.CountPages(), 2);
	EXPECT_EQ(document.Finish(), B_OK);
	EXPECT_EQ(document.AddPage(&view, 100, 100), B_NOT_ALLOWED);

	std::string pdf = Bytes(output);
	EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
	EXPECT_NE(pdf.find("%%EOF", pdf.size() - 10), std::string::npos);
	EXPECT_EQ(MediaBoxes(pdf), (std::vector<std::string>{"0 0 612 792", "0 0 597.6 842.4"}));
	EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
	// The font is embedded for the text to be shown with.
	EXPECT_NE(pdf.find("/FontFile"), std::string::npos);
}

TEST(PdfDocument, AFailingStreamFailsTheDocument)
{
	for (size_t limit : {(size_t)0, (size_t)2000}) {
		SCOPED_TRACE(limit);
		FullDisk disk(limit);
		ColourfulView view(BRect(0, 0, 39, 59));
		BPdfDocument document(&disk);
		status_t added = document.AddPage(&view, 612, 792);
		status_t finished = document.Finish();
		EXPECT_TRUE(added == B_DEVICE_FULL || finished == B_DEVICE_FULL) << added;
		EXPECT_EQ(document.InitCheck(), B_DEVICE_FULL);
	}
	EXPECT_EQ(BPdfDocument(nullptr).InitCheck(), B_BAD_VALUE);
}

// The reference image check itself: what it leaves behind on a mismatch and
// how references are made.

#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "PixelCanvas.h"
#include "ReferenceImage.h"
#include "TempFolder.h"

namespace {

bool
Exists(const std::string& path)
{
	struct stat st;
	return stat(path.c_str(), &st) == 0;
}

TEST(ReferenceImage, MismatchLeavesTheDrawingAndADifferenceImage)
{
	TempFolder folder("reference-test");
	std::string references = folder / "reference";
	std::string output = folder / "output";
	PixelCanvas canvas(8, 8);
	canvas.Draw([](BView* view) { view->FillRect(BRect(1, 1, 2, 2)); });

	// Without a reference the check fails and keeps the drawing.
	::testing::AssertionResult missing =
		MatchesReference(references.c_str(), output.c_str(), *canvas.Bitmap(), "square", 0);
	EXPECT_FALSE(missing);
	EXPECT_TRUE(Exists(output + "/square-out.png"));

	setenv("ZENTROVA_UPDATE_REFERENCES", "1", 1);
	EXPECT_TRUE(
		MatchesReference(references.c_str(), output.c_str(), *canvas.Bitmap(), "square", 0));
	unsetenv("ZENTROVA_UPDATE_REFERENCES");
	EXPECT_TRUE(Exists(references + "/square.png"));
	EXPECT_TRUE(
		MatchesReference(references.c_str(), output.c_str(), *canvas.Bitmap(), "square", 0));
	EXPECT_FALSE(Exists(output + "/square-out.png"));

	// One changed pixel fails, naming both images, unless the tolerance
	// covers it.
	canvas.Draw([](BView* view) {
		view->SetHighColor(250, 250, 250);
		view->FillRect(BRect(6, 6, 6, 6));
	});
	EXPECT_TRUE(
		MatchesReference(references.c_str(), output.c_str(), *canvas.Bitmap(), "square", 5));
	::testing::AssertionResult changed =
		MatchesReference(references.c_str(), output.c_str(), *canvas.Bitmap(), "square", 4);
	EXPECT_FALSE(changed);
	std::string message = changed.message();
	EXPECT_NE(message.find("1 pixel differs"), std::string::npos) << message;
	for (const char* file : {"/square-out.png", "/square-diff.png"}) {
		EXPECT_TRUE(Exists(output + file)) << file;
		EXPECT_NE(message.find(output + file), std::string::npos) << message;
	}
}

} // namespace

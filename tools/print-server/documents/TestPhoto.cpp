#include "TestPhoto.h"

#include <math.h>

#include <Bitmap.h>

namespace {

struct Rgb {
	float r, g, b;
};

Rgb
Mix(Rgb a, Rgb b, float t)
{
	t = t < 0 ? 0 : (t > 1 ? 1 : t);
	return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A hue around the colour wheel, h in [0, 1).
Rgb
Hue(float h)
{
	float r = fabsf(h * 6 - 3) - 1;
	float g = 2 - fabsf(h * 6 - 2);
	float b = 2 - fabsf(h * 6 - 4);
	auto clamp = [](float v) { return v < 0 ? 0.f : (v > 1 ? 1.f : v); };
	return {clamp(r), clamp(g), clamp(b)};
}

Rgb
PixelAt(float x, float y)
{
	const float w = TestPhoto::kWidth;
	const float h = TestPhoto::kHeight;
	// Sky: deep blue at the top to pale near the horizon.
	Rgb color = Mix({0.10f, 0.25f, 0.65f}, {0.85f, 0.90f, 0.98f}, y / (h * 0.65f));
	// Sun with a soft halo.
	float sunDistance = hypotf(x - w * 0.78f, y - h * 0.22f);
	if (sunDistance < 18)
		color = {1.0f, 0.92f, 0.55f};
	else if (sunDistance < 40)
		color = Mix({1.0f, 0.85f, 0.5f}, color, (sunDistance - 18) / 22);
	// Two rows of hills, the near one darker.
	float far = h * 0.58f + 10 * sinf(x / 23.0f) + 6 * sinf(x / 9.0f + 1);
	float nearHill = h * 0.72f + 14 * sinf(x / 31.0f + 2) + 4 * sinf(x / 7.0f);
	if (y > far)
		color = Mix({0.35f, 0.55f, 0.30f}, {0.20f, 0.40f, 0.18f}, (y - far) / (h - far));
	if (y > nearHill)
		color = Mix({0.45f, 0.60f, 0.15f}, {0.15f, 0.25f, 0.05f}, (y - nearHill) / (h - nearHill));
	// A colour wheel in the lower left: hue by angle, white at the centre.
	float cx = w * 0.2f, cy = h * 0.78f;
	float dx = x - cx, dy = y - cy;
	float radius = hypotf(dx, dy);
	if (radius < 30) {
		float hue = (atan2f(dy, dx) + (float)M_PI) / (2 * (float)M_PI);
		color = Mix({1, 1, 1}, Hue(hue), radius / 30);
	}
	return color;
}

} // namespace


BBitmap*
TestPhoto::Create()
{
	BBitmap* bitmap = new BBitmap(BRect(0, 0, kWidth - 1, kHeight - 1), B_RGBA32);
	if (bitmap->InitCheck() != B_OK)
		return bitmap;
	uint8* bits = (uint8*)bitmap->Bits();
	for (int y = 0; y < kHeight; y++) {
		uint8* row = bits + (size_t)y * bitmap->BytesPerRow();
		for (int x = 0; x < kWidth; x++) {
			Rgb c = PixelAt(x + 0.5f, y + 0.5f);
			row[4 * x] = (uint8)lroundf(c.b * 255);
			row[4 * x + 1] = (uint8)lroundf(c.g * 255);
			row[4 * x + 2] = (uint8)lroundf(c.r * 255);
			row[4 * x + 3] = 255;
		}
	}
	return bitmap;
}

/*
 * Checks and stores the state that drawing works with, such as colours, pen, modes and font, in
 * the current entry of fStates. Where a setter tests its argument here, false means that the state
 * stayed as it was. StartLine and StartString prepare a drawing call: they refuse non-finite
 * coordinates and move the pen to where the line or text ends. No pixels are touched here.
 */
#include "DrawingSink.h"

#include <math.h>

#include <Bitmap.h>
#include <Font.h>

#include "FontPrivate.h"
#include "ViewState.h"

const ViewState&
DrawingSink::CurrentState() const
{
	return fStates.Current();
}

bool
DrawingSink::SetHighColor(rgb_color color)
{
	fStates.Current().high = color;
	return true;
}

bool
DrawingSink::SetLowColor(rgb_color color)
{
	fStates.Current().low = color;
	return true;
}

bool
DrawingSink::SetPenSize(float size)
{
	// isfinite turns away NaN as well as infinity; a size of zero is accepted.
	if (!isfinite(size) || size < 0)
		return false;
	fStates.Current().penSize = size;
	return true;
}

bool
DrawingSink::MovePenTo(BPoint where)
{
	if (!IsFinite(where))
		return false;
	fStates.Current().pen = where;
	return true;
}

bool
DrawingSink::SetDrawingMode(drawing_mode mode)
{
	// The range test relies on B_OP_COPY being the first and B_OP_ALPHA the last value of
	// drawing_mode, so a mode added after B_OP_ALPHA would be refused.
	if (mode < B_OP_COPY || mode > B_OP_ALPHA)
		return false;
	fStates.Current().mode = mode;
	return true;
}

// Unknown values fall back to the defaults.
bool
DrawingSink::SetBlendingMode(source_alpha srcAlpha, alpha_function alphaFunc)
{
	ViewState& state = fStates.Current();
	state.srcAlpha = srcAlpha == B_CONSTANT_ALPHA ? B_CONSTANT_ALPHA : B_PIXEL_ALPHA;
	state.alphaFunc = alphaFunc == B_ALPHA_COMPOSITE ? B_ALPHA_COMPOSITE : B_ALPHA_OVERLAY;
	return true;
}

// Copies just the fields that mask selects; the bits for spacing, encoding, face and flags have no
// effect.
bool
DrawingSink::SetFont(const BFont& font, uint32 mask)
{
	BFont& current = fStates.Current().font;
	if ((mask & B_FONT_FAMILY_AND_STYLE) != 0) {
		font_family family;
		font_style style;
		font.GetFamilyAndStyle(&family, &style);
		current.SetFamilyAndStyle(family, style);
	}
	if ((mask & B_FONT_SIZE) != 0)
		current.SetSize(font.Size());
	if ((mask & B_FONT_SHEAR) != 0)
		current.SetShear(font.Shear());
	if ((mask & B_FONT_ROTATION) != 0)
		current.SetRotation(font.Rotation());
	return true;
}

bool
DrawingSink::SetOrigin(BPoint origin)
{
	return fStates.SetOrigin(origin);
}

bool
DrawingSink::SetScale(float scale)
{
	return fStates.SetScale(scale);
}

bool
DrawingSink::PushState()
{
	fStates.Push();
	return true;
}

bool
DrawingSink::PopState()
{
	return fStates.Pop();
}

bool
DrawingSink::ConstrainClippingRegion(const BRegion* region)
{
	fStates.Constrain(region);
	return true;
}

bool
DrawingSink::MayTouch(BRect /*rect*/, float /*penWidths*/)
{
	return true;
}

float
DrawingSink::StringWidth(const char* string, int32 length) const
{
	return fStates.Current().font.StringWidth(string, length);
}

bool
DrawingSink::StartLine(BPoint start, BPoint end)
{
	if (!IsFinite(start) || !IsFinite(end))
		return false;
	fStates.Current().pen = end;
	return true;
}

// An empty result means there is nothing to draw, and then neither the pen nor *extra has been
// written.
std::string
DrawingSink::StartString(const char* text, int32 length, BPoint where,
	const escapement_delta* delta, escapement_delta* extra)
{
	std::string valid = valid_utf8(text, length);
	if (valid.empty() || !IsFinite(where))
		return std::string();
	*extra = escapement_delta();
	if (delta != nullptr && isfinite(delta->nonspace) && isfinite(delta->space))
		*extra = *delta;
	ViewState& state = fStates.Current();
	float width = StringWidth(valid.c_str(), (int32)valid.size());
	// Continuation bytes (10xxxxxx) are skipped so that a multi-byte character gets its extra
	// advance once. For "a b" with nonspace 1 and space 3, width grows by 1 + 3 + 1 = 5.
	for (size_t i = 0; i < valid.size(); i++) {
		if ((valid[i] & 0xc0) != 0x80)
			width += valid[i] == ' ' ? extra->space : extra->nonspace;
	}
	state.pen = BPoint(where.x + width, where.y);
	return valid;
}

bool
DrawingSink::IsDrawable(const BBitmap* bitmap, BRect src, BRect dst)
{
	return bitmap != nullptr && bitmap->IsValid() && IsFinite(src) && IsFinite(dst) && src.IsValid()
		&& dst.IsValid();
}

bool
DrawingSink::IsFinite(BPoint point)
{
	return isfinite(point.x) && isfinite(point.y);
}

bool
DrawingSink::IsFinite(BRect rect)
{
	return isfinite(rect.left) && isfinite(rect.top) && isfinite(rect.right)
		&& isfinite(rect.bottom);
}

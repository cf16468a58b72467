#include "TextLayout.h"

namespace {

const char kReplacement[] = "\xEF\xBF\xBD";
const int32 kTabWidth = 8;

// Decodes one UTF-8 sequence at text (at most size bytes). Returns its
// length, or 0 when the bytes are not a valid, shortest-form sequence of a
// scalar value.
size_t
DecodeUtf8(const unsigned char* text, size_t size, uint32* codePoint)
{
	unsigned char lead = text[0];
	size_t length;
	uint32 value;
	uint32 minimum;
	if (lead < 0x80) {
		*codePoint = lead;
		return 1;
	} else if (lead >= 0xC2 && lead <= 0xDF) {
		length = 2;
		value = lead & 0x1F;
		minimum = 0x80;
	} else if (lead >= 0xE0 && lead <= 0xEF) {
		length = 3;
		value = lead & 0x0F;
		minimum = 0x800;
	} else if (lead >= 0xF0 && lead <= 0xF4) {
		length = 4;
		value = lead & 0x07;
		minimum = 0x10000;
	} else {
		return 0;
	}
	if (length > size)
		return 0;
	for (size_t i = 1; i < length; i++) {
		if ((text[i] & 0xC0) != 0x80)
			return 0;
		value = (value << 6) | (text[i] & 0x3F);
	}
	if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
		return 0;
	*codePoint = value;
	return length;
}

} // namespace


TextLayout::TextLayout(int32 columns, int32 linesPerPage) :
	fColumns(columns < 1 ? 1 : columns),
	fLinesPerPage(linesPerPage < 1 ? 1 : linesPerPage)
{
}


void
TextLayout::SetText(const char* text, size_t size)
{
	fPages.clear();
	fLine.clear();
	fColumn = 0;
	fPageOpen = false;
	const unsigned char* bytes = (const unsigned char*)text;
	bool lineOpen = false;
	size_t i = 0;
	while (i < size) {
		unsigned char c = bytes[i];
		if (c == '\n' || c == '\r') {
			// "\r\n" is one line end; a lone "\r" ends a line too.
			if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
				i++;
			EndLine();
			lineOpen = false;
			i++;
			continue;
		}
		if (c == '\f') {
			if (lineOpen)
				EndLine();
			lineOpen = false;
			EndPage();
			i++;
			continue;
		}
		lineOpen = true;
		if (c == '\t') {
			int32 spaces = kTabWidth - fColumn % kTabWidth;
			// A tab that reaches the right edge ends there, not on the next
			// line.
			for (int32 s = 0; s < spaces && fColumn < fColumns; s++)
				AddCharacter(' ', " ", 1);
			i++;
			continue;
		}
		uint32 codePoint = 0;
		size_t length = DecodeUtf8(bytes + i, size - i, &codePoint);
		if (length == 0 || codePoint < 0x20 || codePoint == 0x7F
			|| (codePoint >= 0x80 && codePoint < 0xA0)) {
			AddCharacter(0xFFFD, kReplacement, 3);
			i += length == 0 ? 1 : length;
		} else {
			AddCharacter(codePoint, text + i, length);
			i += length;
		}
	}
	if (lineOpen)
		EndLine();
}


void
TextLayout::AddCharacter(uint32, const char* bytes, size_t length)
{
	// FIXME: double-width characters count as one column.
	if (fColumn >= fColumns)
		EndLine();
	fLine.append(bytes, length);
	fColumn++;
}


void
TextLayout::EndLine()
{
	if (!fPageOpen || (int32)fPages.back().size() >= fLinesPerPage) {
		fPages.emplace_back();
		fPageOpen = true;
	}
	fPages.back().push_back(fLine);
	fLine.clear();
	fColumn = 0;
}


void
TextLayout::EndPage()
{
	// A form feed on a page that has no line yet gives an empty page.
	if (!fPageOpen)
		fPages.emplace_back();
	fPageOpen = false;
}

#pragma once

// The view a print job records pages from: its Draw draws one page of a
// document. Its bounds are the printable rectangle moved to (0, 0).

#include <View.h>

class Document;

class DocumentView : public BView {
public:
	explicit DocumentView(BRect printable);

	// The document is not owned.
	void SetPage(Document* document, int32 page);
	void Draw(BRect updateRect) override;

private:
	Document* fDocument = nullptr;
	int32 fPage = 0;
};

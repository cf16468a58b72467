#pragma once

// An add-on image, loaded for as long as the object lives: the host loads
// the driver for one hook call and unloads it on every way out.

#include <image.h>

class AddOnImage {
public:
	explicit AddOnImage(const char* path);
	~AddOnImage();

	bool IsLoaded() const { return fImage >= 0; }
	// The function the image defines under name, or null.
	void* FindFunction(const char* name) const;

private:
	AddOnImage(const AddOnImage&) = delete;
	AddOnImage& operator=(const AddOnImage&) = delete;

	image_id fImage = -1;
};

/*
 * Ties the loading and unloading of an add-on to one object's life.
 */
#include "AddOnImage.h"

AddOnImage::AddOnImage(const char* path) :
	fImage(load_add_on(path))
{
}


AddOnImage::~AddOnImage()
{
	// Addresses from FindFunction must not be used after this.
	if (IsLoaded())
		unload_add_on(fImage);
}


void*
AddOnImage::FindFunction(const char* name) const
{
	void* address = nullptr;
	if (!IsLoaded() || get_image_symbol(fImage, name, B_SYMBOL_TYPE_TEXT, &address) != B_OK)
		return nullptr;
	return address;
}

#include "Document.h"

Document::~Document()
{
}

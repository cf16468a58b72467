/*
 * Defines the virtual destructor that lets streams be deleted through BDataIO.
 */
#include "DataIO.h"

BDataIO::~BDataIO() = default;

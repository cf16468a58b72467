#pragma once

// The built sample image loaded through the driver's loader, as the hooks
// load it.

#include <gtest/gtest.h>

#include <PrinterAddon.h>

class SampleAddonTest : public ::testing::Test {
protected:
	void SetUp() override { ASSERT_EQ(fAddon.LoadAddon(TANAGER_IMAGE), B_OK) << TANAGER_IMAGE; }

	PrinterAddon fAddon;
};

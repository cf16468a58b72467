#pragma once

// The fixture of the host tests that print: a root with the driver
// installed and the printer "Desk", whose model add-on records each
// printdoc call in Log().

#include "HostFixture.h"

class PrintTest : public HostTest {
protected:
	void SetUp() override;
	void TearDown() override;

	std::string Log() const { return Work("printdoc.log"); }
	std::string PrinterPath() const { return Root() + "/settings/printers/Desk"; }
	std::string ModelFolder() const { return Root() + "/add-ons/Zentrova Addon"; }
};

/*
 * Reads the built driver image and checks its defined dynamic symbols both ways: each of the four
 * hooks must be exported, and any other name must be one the linker makes itself.
 */
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "DynamicSymbols.h"
#include "FileBytes.h"

TEST(SymbolTable, DriverImageExportsOnlyTheFourHooks)
{
	std::string bytes = ReadFile(ZENTROVA_IMAGE);
	ASSERT_FALSE(bytes.empty()) << ZENTROVA_IMAGE;
	std::map<std::string, int> symbols;
	ASSERT_TRUE(DefinedDynamicSymbols(bytes, symbols));

	const std::set<std::string> hooks = {"take_job", "config_page", "config_job", "add_printer"};
	for (const std::string& hook : hooks)
		EXPECT_EQ(1u, symbols.count(hook)) << "missing " << hook;
	for (const auto& [name, type] : symbols) {
		EXPECT_TRUE(hooks.count(name) == 1 || LinkerMadeSymbols().count(name) == 1)
			<< "unexpected export " << name;
	}
}

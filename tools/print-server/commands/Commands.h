#pragma once

// The smaller commands of print-server. Each takes the arguments after its
// name and returns the exit status (0 done, 1 failed, 2 bad arguments).

#include <string>
#include <vector>

int RunAddPrinter(const std::vector<std::string>& args);
int RunListPrinters(const std::vector<std::string>& args);
int RunSpool(const std::vector<std::string>& args);

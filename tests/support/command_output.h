// Runs a shell command line and returns what it wrote on standard output.
#pragma once

#include <string>

std::string commandOutput(const std::string& command);

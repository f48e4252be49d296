// The message boxes the platform layer recorded instead of showing them.
#pragma once

#include <string>
#include <vector>

// Each recorded box as its caption, between, then its text; the record is cleared.
std::vector<std::string> takeMessages(const std::string& between = ": ");

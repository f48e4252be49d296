// A message box as its line on standard error.
#pragma once

#include <string>

// "caption: text\n"; a caption that ends in a colon already ("Error:") keeps only its own.
std::string messageLine(const char* caption, const char* text);

// True when the calling thread's boxes are only being counted (see platformCountMessageBoxesOnly):
// the box has been counted and must not be shown.
bool messageBoxCountedOnly();

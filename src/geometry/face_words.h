// Words of a model file, read as the formatted-input "%s" conversion reads them, but never past
// the caller's buffer.
#pragma once

#include <cstddef>
#include <cstdio>

// Skips white space, then reads one word. Stores at most capacity - 1 characters and a final
// '\0', consumes the whole word, and returns its full length: 0 at the end of the file, more than
// capacity - 1 when the word did not fit.
std::size_t readFaceWord(std::FILE* file, char* word, std::size_t capacity);

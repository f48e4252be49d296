/*
 * Reads one word from a stdio stream, counting the characters that no longer fit so that the
 * caller can tell a cut word from a whole one.
 */
#include "geometry/face_words.h"

#include <cctype>

std::size_t readFaceWord(std::FILE* file, char* word, std::size_t capacity) {
    int c = std::fgetc(file);
    while (c != EOF && std::isspace(c)) c = std::fgetc(file);
    std::size_t length = 0;
    while (c != EOF && !std::isspace(c)) {
        if (length + 1 < capacity) word[length] = static_cast<char>(c);
        length++;
        c = std::fgetc(file);
    }
    if (c != EOF) std::ungetc(c, file);
    // With capacity 4, "abcdef" stores "abc" and returns 6; capacity must be at least 1 to hold
    // the terminator.
    std::size_t stored = length + 1 < capacity ? length : capacity - 1;
    word[stored] = '\0';
    return length;
}

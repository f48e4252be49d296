// Model and mesh files held in memory, read the way the C library's formatted input reads a
// stream ("%s", "%d", "%lf" and literal text): the same characters make a word or a number, and
// the same ones are used up when a conversion fails, so a file means what it meant to fscanf.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct TextScanner {
    TextScanner(const char* bytes, std::size_t size) : at(bytes), end(bytes + size) {}
    virtual ~TextScanner() {}

    // Skips white space, then reads one word. Stores at most capacity - 1 characters and a final
    // '\0', consumes the whole word, and returns its full length: 0 at the end of the text, more
    // than capacity - 1 when the word did not fit.
    std::size_t readWord(char* word, std::size_t capacity);
    // "%d" and "%lf": true when a value was stored. A failed conversion stores nothing and uses
    // up what the C library's would have used up.
    bool readInt(int32_t* value);
    bool readDouble(double* value);
    // A format's " literal": white space, then exactly these characters. False at the first one
    // that differs (left unread) or at the end of the text.
    bool readLiteral(const char* literal);

    const char* at;
    const char* end;

private:
    int next();             // the next character as an unsigned char, or -1 at the end
    void giveBack(int c);   // undoes next(), as ungetc does; nothing for -1
    bool skipSpace();       // false when only white space was left
};

// Larger than any model or mesh file the readers can take in (10000 faces, 131072 triangles).
const int64_t maxTextFileBytes = 64 * 1024 * 1024;

// The whole file's bytes, read in binary mode so that every system hands over the same bytes (a
// Windows text-mode stream would drop carriage returns and stop at a Ctrl-Z); false when it
// cannot be opened. A read that fails half way keeps what came before, as a stream reader would
// have seen the end there. Only a regular file of at most maxTextFileBytes is read: false for
// anything else.
bool readTextFile(const char* fileName, std::string* text);

#include "geometry/text_scanner.h"

#include <cstdio>
#include <cstdlib>

#include "platform/files.h"

namespace {

const int endOfText = -1;

// The C locale's classes, which the demo runs in, without a library call per character.
bool isSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(int c) { return c >= '0' && c <= '9'; }
bool isHexDigit(int c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int lower(int c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// Plain decimals ("-12.375", "7", ".5") of at most 15 digits, as files nearly always write them:
// the digits make an integer that a double holds exactly, and dividing it by an exact power of
// ten rounds once, correctly, so the result is strtod's to the last bit. False for anything
// else (exponents, longer numbers), which strtod then reads.
bool plainDecimal(const char* from, const char* to, double* value) {
    static const double powersOfTen[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    bool negative = from < to && *from == '-';
    if (from < to && (*from == '-' || *from == '+')) from++;
    uint64_t digits = 0;
    int count = 0;
    int fraction = -1;  // digits after the point, once there is one
    for (const char* c = from; c < to; c++) {
        if (*c == '.' && fraction < 0) {
            fraction = 0;
        } else if (isDigit(*c) && count < 15) {
            digits = digits * 10 + static_cast<uint64_t>(*c - '0');
            count++;
            if (fraction >= 0) fraction++;
        } else {
            return false;
        }
    }
    if (count == 0) return false;
    double magnitude = static_cast<double>(digits) / powersOfTen[fraction > 0 ? fraction : 0];
    *value = negative ? -magnitude : magnitude;
    return true;
}

// strtol and strtod need a terminated copy; numbers are short, so the stack serves nearly always.
template <typename Convert>
bool convert(const char* from, const char* to, Convert conversion) {
    std::size_t length = static_cast<std::size_t>(to - from);
    char small[64];
    std::string large;
    char* text = small;
    if (length < sizeof small) {
        for (std::size_t i = 0; i < length; i++) small[i] = from[i];
        small[length] = '\0';
    } else {
        large.assign(from, length);
        text = &large[0];
    }
    char* stop = nullptr;
    conversion(text, &stop);
    return stop != text;
}

}  // namespace

int TextScanner::next() { return at < end ? static_cast<unsigned char>(*at++) : endOfText; }

void TextScanner::giveBack(int c) {
    if (c != endOfText) at--;
}

bool TextScanner::skipSpace() {
    while (at < end && isSpace(static_cast<unsigned char>(*at))) at++;
    return at < end;
}

std::size_t TextScanner::readWord(char* word, std::size_t capacity) {
    skipSpace();
    std::size_t length = 0;
    while (at < end && !isSpace(static_cast<unsigned char>(*at))) {
        if (length + 1 < capacity) word[length] = *at;
        length++;
        at++;
    }
    std::size_t stored = length + 1 < capacity ? length : capacity - 1;
    word[stored] = '\0';
    return length;
}

bool TextScanner::readLiteral(const char* literal) {
    skipSpace();
    for (const char* l = literal; *l != '\0'; l++) {
        int c = next();
        if (c != static_cast<unsigned char>(*l)) {
            giveBack(c);
            return false;
        }
    }
    return true;
}

// An optional sign and decimal digits; a sign alone is used up and converts nothing.
bool TextScanner::readInt(int32_t* value) {
    if (!skipSpace()) return false;
    const char* start = at;
    int c = next();
    if (c == '-' || c == '+') c = next();
    while (isDigit(c)) c = next();
    giveBack(c);
    const char* stop = at;
    if (stop == start || (stop == start + 1 && (*start == '-' || *start == '+'))) return false;
    long number = 0;
    if (stop - start <= 18) {
        // Too short to overflow a long: the digits as strtol adds them up.
        bool negative = *start == '-';
        for (const char* c = start; c < stop; c++) {
            if (isDigit(*c)) number = number * 10 + (*c - '0');
        }
        if (negative) number = -number;
    } else {
        auto toLong = [&](const char* text, char** rest) { number = std::strtol(text, rest, 10); };
        if (!convert(start, stop, toLong)) return false;
    }
    *value = static_cast<int32_t>(number);  // as the library stores a long into an int
    return true;
}

// The characters the C library collects for a floating-point conversion, then strtod on them:
// the value is whatever strtod makes of their longest valid start ("1e+" reads as 1). A spelling
// of "nan" or "infinity" that breaks off uses up the character that broke it.
bool TextScanner::readDouble(double* value) {
    if (!skipSpace()) return false;
    const char* start = at;
    int c = next();
    std::size_t signLength = 0;
    if (c == '-' || c == '+') {
        signLength = 1;
        c = next();
        if (c == endOfText) return false;
    }
    const char* stop = nullptr;
    if (lower(c) == 'n' || lower(c) == 'i') {
        bool infinity = lower(c) == 'i';
        for (const char* s = infinity ? "nf" : "an"; *s != '\0'; s++) {
            c = next();
            if (lower(c) != *s) return false;
        }
        stop = at;
        if (infinity) {
            c = next();
            if (lower(c) == 'i') {
                for (const char* s = "nity"; *s != '\0'; s++) {
                    c = next();
                    if (lower(c) != *s) return false;
                }
                stop = at;
            } else {
                giveBack(c);
            }
        }
    } else {
        bool hex = false;
        bool gotDigit = false;
        bool gotDot = false;
        bool gotExponent = false;
        int exponentChar = 'e';
        int last = endOfText;  // the last character taken, lower case
        if (c == '0') {
            last = c;
            c = next();
            if (lower(c) == 'x') {
                hex = true;
                exponentChar = 'p';
                last = 'x';
                c = next();
            } else {
                gotDigit = true;
            }
        }
        for (;;) {
            if (isDigit(c)) {
                gotDigit = true;
            } else if (!gotExponent && hex && isHexDigit(c)) {
                gotDigit = true;
            } else if (gotExponent && last == exponentChar && (c == '-' || c == '+')) {
            } else if (gotDigit && !gotExponent && lower(c) == exponentChar) {
                gotExponent = true;
                gotDot = true;
            } else if (!gotDot && c == '.') {
                gotDot = true;
            } else {
                giveBack(c);
                break;
            }
            last = lower(c);
            c = next();
            if (c == endOfText) break;
        }
        stop = at;
        std::size_t length = static_cast<std::size_t>(stop - start);
        if (length == signLength || (hex && length == 2 + signLength)) return false;
    }
    if (plainDecimal(start, stop, value)) return true;
    double number = 0.0;
    auto toDouble = [&](const char* text, char** rest) { number = std::strtod(text, rest); };
    if (!convert(start, stop, toDouble)) return false;
    *value = number;
    return true;
}

bool readTextFile(const char* fileName, std::string* text) {
    std::string problem;
    std::FILE* file = fileName ? platformOpenRegularFile(fileName, maxTextFileBytes, &problem) : nullptr;
    if (!file) return false;
    text->clear();
    char chunk[65536];
    std::size_t n;
    bool fits = true;
    while (fits && (n = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        fits = text->size() + n <= static_cast<std::size_t>(maxTextFileBytes);
        if (fits) text->append(chunk, n);
    }
    std::fclose(file);
    return fits;
}

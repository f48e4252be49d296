// Reading text from memory as fscanf reads a stream: for every spelling of a number and every
// character after it, the same success, the same value and the same characters used up.
#include "geometry/text_scanner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Numbers as files hold them, and the broken starts, overflows, signs, hexadecimal, infinities
// and not-a-numbers on which a hand-made reader would part from the C library.
const char* const spellings[] = {
    "0", "7", "-7", "+7", "007", "-0", "2147483647", "2147483648", "-2147483649", "4294967297",
    "99999999999", "99999999999999999999", "-", "+", "--1", "+-1", "-+1", "1.5", "-1.5", "+.5",
    ".5", "5.", ".", "-.", "+.e1", "1e5", "1E+5", "1e-5", "1e", "1e+", "1e-", "1ee5", "e5", "-e5",
    "1.2.3", "1e5.5", "1..2", "00.1e01", "1e400", "-1e400", "1e-400", "0.000000000000000000001",
    "0x1A", "0X1p3", "0x1P-3", "0x", "0x.", "0x.p1", "0xg", "0x1.8p", "0x1.8", "-0x", "0xp3",
    "0x1e", "0x1e+2", "inf", "INF", "-inf", "+Inf", "infinity", "Infinity", "INFINITY", "infin",
    "infinite", "infi", "info", "nan", "NaN", "-nan", "nan(1)", "na", "n", "nx", "i", "in", "ix",
    "x", "12abc", "12,5", "\xc3\xa9", "1\xc3\xa9", "0.1", "-0.0", "999999999999999",
    "123456789012.345", "1234567890123.456", "0.123456789012345", "0.1234567890123456",
    "9007199254740993", "123456789012345678", "1234567890123456789", "-999999999999999999",
    "00000000000000000001", "3.14159265358979323846",
};
const char* const tails[] = {"", " ", "\n 9", "x", ".", "e", "5", "-", "+", "p", "i", "y", "\t"};
const char* const leads[] = {"", " ", "\n\t \r\v\f"};

std::vector<std::string> texts() {
    std::vector<std::string> all;
    for (const char* lead : leads) {
        for (const char* spelling : spellings) {
            for (const char* tail : tails) all.push_back(std::string(lead) + spelling + tail);
        }
    }
    all.push_back("");
    all.push_back("   ");
    all.push_back(std::string("12\0 34", 6));
    return all;
}

struct Outcome {
    bool converted;
    double value;  // compared bit for bit: NaN signs and negative zeros count
    long used;
};

std::FILE* openText(std::string& text) {
    static char empty[1] = {'\0'};
    // fmemopen refuses an empty buffer; a stream already at its end stands in for it.
    if (text.empty()) {
        std::FILE* file = fmemopen(empty, 1, "r");
        std::fgetc(file);
        return file;
    }
    return fmemopen(&text[0], text.size(), "r");
}

template <typename T>
Outcome byFscanf(std::string text, const char* format) {
    std::FILE* file = openText(text);
    T value{};
    bool converted = std::fscanf(file, format, &value) == 1;
    long used = text.empty() ? 0 : std::ftell(file);
    std::fclose(file);
    return Outcome{converted, converted ? static_cast<double>(value) : 0.0, used};
}

void expectSame(const Outcome& expected, const Outcome& got, const std::string& text) {
    SCOPED_TRACE("text \"" + text + "\"");
    EXPECT_EQ(got.converted, expected.converted);
    EXPECT_EQ(std::memcmp(&got.value, &expected.value, sizeof got.value), 0)
        << got.value << " against " << expected.value;
    EXPECT_EQ(got.used, expected.used);
}

TEST(TextScanner, NumbersReadAsFscanfReadsThem) {
    for (const std::string& text : texts()) {
        TextScanner scanner(text.data(), text.size());
        int32_t integer = 0;
        bool converted = scanner.readInt(&integer);
        expectSame(byFscanf<int>(text, "%d"),
                   Outcome{converted, converted ? static_cast<double>(integer) : 0.0,
                           scanner.at - text.data()},
                   text);

        TextScanner again(text.data(), text.size());
        double real = 0.0;
        converted = again.readDouble(&real);
        expectSame(byFscanf<double>(text, "%lf"),
                   Outcome{converted, converted ? real : 0.0, again.at - text.data()}, text);
    }
}

// The short way for plain decimals must round as strtod does: every digit count up to 17 and
// every place of the point, with signs and leading zeros.
TEST(TextScanner, PlainDecimalsRoundAsStrtodRounds) {
    uint32_t state = 12345;
    auto next = [&state](uint32_t below) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    };
    for (int i = 0; i < 200000; i++) {
        std::string text = next(3) == 0 ? "-" : "";
        int digits = 1 + static_cast<int>(next(17));
        int point = static_cast<int>(next(static_cast<uint32_t>(digits) + 2)) - 1;
        for (int d = 0; d < digits; d++) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + (d == 0 && next(4) != 0 ? 1 + next(9) : next(10)));
        }
        TextScanner scanner(text.data(), text.size());
        double got = 0.0;
        ASSERT_TRUE(scanner.readDouble(&got)) << text;
        double expected = std::strtod(text.c_str(), nullptr);
        ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << text;
    }
}

// Several conversions in a row see what the one before left, as on a stream.
TEST(TextScanner, ConversionsInARowLeaveWhatFscanfLeaves) {
    const char* const lines[] = {"1e+ 5 -x 7", "nax 3 infinix 4", "0x 2 . 3", "--5 6 1.2.3 4"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        std::string text = line;
        std::FILE* file = openText(text);
        TextScanner scanner(text.data(), text.size());
        for (int i = 0; i < 6; i++) {
            double expected = 0.0;
            double got = 0.0;
            bool expectedConverted = std::fscanf(file, "%lf", &expected) == 1;
            EXPECT_EQ(scanner.readDouble(&got), expectedConverted);
            EXPECT_EQ(got, expected);
            EXPECT_EQ(scanner.at - text.data(), std::ftell(file));
        }
        std::fclose(file);
    }
}

TEST(TextScanner, LiteralsAndWordsMatchTheirFormats) {
    const struct {
        const char* text;
        const char* literal;
    } cases[] = {
        {"Vertex 1", "Vertex"}, {"  \n Vertex", "Vertex"}, {"Vertex1", "Vertex"}, {"Vertx", "Vertex"},
        {"vertex", "Vertex"},   {"Vert", "Vertex"},        {"", "Vertex"},        {"  ", "X"},
        {"XY", "X"},            {" V1 2", "V1"},          {"V 1", "V1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        std::string format = std::string(" ") + c.literal + "%n";
        std::FILE* file = openText(text);
        int consumed = -1;
        // fscanf counts no conversion here: only %n, reached when the literal matched, tells.
        if (std::fscanf(file, format.c_str(), &consumed) == EOF) consumed = -1;
        long used = text.empty() ? 0 : std::ftell(file);
        std::fclose(file);
        TextScanner scanner(text.data(), text.size());
        EXPECT_EQ(scanner.readLiteral(c.literal), consumed >= 0);
        EXPECT_EQ(scanner.at - text.data(), used);
    }

    std::string text = std::string("  one\ttwo\0three  ", 17) + std::string(30, 'w');
    TextScanner scanner(text.data(), text.size());
    char word[8];
    EXPECT_EQ(scanner.readWord(word, sizeof word), 3u);
    EXPECT_STREQ(word, "one");
    EXPECT_EQ(scanner.readWord(word, sizeof word), 9u);  // the zero byte is part of the word
    EXPECT_STREQ(word, "two");
    EXPECT_EQ(scanner.readWord(word, sizeof word), 30u);
    EXPECT_STREQ(word, "wwwwwww");
    EXPECT_EQ(scanner.readWord(word, sizeof word), 0u);
    EXPECT_STREQ(word, "");
}

}  // namespace

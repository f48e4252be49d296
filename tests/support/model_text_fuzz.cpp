/*
 * Makes random model and mesh texts that can be reproduced from a seed. All choices are drawn from
 * one generator state, so adding or reordering a draw changes what a seed gives from there on. The
 * model text is strung together at random from keywords, numbers and strays, while the mesh text
 * starts as a well-ordered list of pieces, has up to two faults put into it, and only then is
 * joined with white space.
 */
#include "support/model_text_fuzz.h"

#include <cstdio>

namespace {

// Integer and floating-point reads part ways on some of these: of 0x1p3, %lf takes the whole as 8,
// while %d takes 0 and leaves x1p3 unread.
const char* const awkwardNumbers[] = {
    "-", "+", "--1", "1e", "1e+", "1e-x", "1.2.3", ".", "-.", ".5", "5.", "0x1p3", "0x", "0x.",
    "0xg", "inf", "-INF", "infinity", "infin", "nan", "-nan", "nax", "n", "i", "1e400", "-0",
    "2147483648", "99999999999", "007", "12abc", "x", "+.e1", "1ee5",
};
const char* const keywords[] = {"NORMAL", "COLOR", "TEXTURE", "NVERTEX", "VERTEX",
                                "TEXCOORD", "BODY", "PLANAR_FACE"};
const char* const strays[] = {"END", "planar_face", "Normals", "PLANAR_FACES", "#", "\xc3\xa9"};
const char* const spaces[] = {" ", " ", " ", "\n", "  ", "\t", "\r\n", "\v", "\f", ""};

}  // namespace

uint32_t ModelTextMaker::next(uint32_t below) {
    state = state * 1664525u + 1013904223u;
    // The low bits of a generator that wraps at 2^32 repeat soonest, so the lowest eight are
    // dropped. below must not be 0.
    return (state >> 8) % below;
}

std::string ModelTextMaker::number() {
    char text[32];
    switch (next(7)) {
        case 0: return awkwardNumbers[next(sizeof awkwardNumbers / sizeof *awkwardNumbers)];
        case 1: std::snprintf(text, sizeof text, "%d", static_cast<int>(next(9)) - 2); return text;
        case 2: std::snprintf(text, sizeof text, "%d", static_cast<int>(next(300))); return text;
        // The longest result fits: a sign, 9 digits, the point, 17 decimals and the terminator
        // make 29 bytes.
        case 3:
            // Every length of decimal, to 17 significant digits, either side of the point.
            std::snprintf(text, sizeof text, "%.*f", static_cast<int>(next(18)),
                          (static_cast<double>(next(1u << 30)) - 536870912.0) /
                              static_cast<double>(1u << next(30)));
            return text;
        default:
            std::snprintf(text, sizeof text, "%.*f", static_cast<int>(next(6)),
                          (static_cast<double>(next(200001)) - 100000.0) / 997.0);
            return text;
    }
}

std::string ModelTextMaker::space() { return spaces[next(sizeof spaces / sizeof *spaces)]; }

std::string ModelTextMaker::faceText() {
    std::string text;
    uint32_t pieces = 1 + next(60);
    for (uint32_t i = 0; i < pieces; i++) {
        uint32_t kind = next(10);
        if (kind < 6) {
            std::string word = keywords[next(sizeof keywords / sizeof *keywords)];
            if (next(4) == 0) {
                // Setting bit 0x20 lower-cases a letter but turns the underscore of PLANAR_FACE
                // into 0x7F, which spoils that word.
                for (char& c : word) c = static_cast<char>(c | (next(2) ? 0x20 : 0));
            }
            text += word;
        } else if (kind < 9) {
            text += number();
        } else {
            text += strays[next(sizeof strays / sizeof *strays)];
        }
        text += space();
        if (text.back() != ' ' && next(3) == 0) text += ' ';
    }
    return text;
}

std::string ModelTextMaker::meshText() {
    std::vector<std::string> pieces;
    uint32_t vertices = 3 + next(4);
    uint32_t faces = 1 + next(4);
    auto add = [&](const std::string& piece) { pieces.push_back(piece); };
    add("NVERTEX");
    add(std::to_string(vertices));
    add("NFACE");
    add(std::to_string(faces));
    for (uint32_t i = 0; i < vertices; i++) {
        add("Vertex");
        add(std::to_string(i));
        for (const char* axis : {"X", "Y", "Z"}) {
            add(axis);
            add(next(8) == 0 ? number() : std::to_string(static_cast<int>(next(21)) - 10) + ".5");
        }
    }
    for (uint32_t j = 0; j < faces; j++) {
        add("TRIFACE");
        add(std::to_string(j));
        for (const char* corner : {"V1", "V2", "V3"}) {
            add(corner);
            // Indices run from 0 to vertices inclusive, so with 3 vertices a corner of 3 names
            // none.
            add(std::to_string(next(vertices + 1)));
        }
    }
    // A few pieces spoilt: replaced, cut short, given a stray byte or lower-cased.
    uint32_t faults = next(3);
    for (uint32_t f = 0; f < faults; f++) {
        std::string& piece = pieces[next(static_cast<uint32_t>(pieces.size()))];
        switch (next(4)) {
            case 0: piece = number(); break;
            // The + 1 lets the whole piece survive, and keeps the bound above 0 when an earlier
            // fault has already emptied this piece.
            case 1: piece = piece.substr(0, next(static_cast<uint32_t>(piece.size()) + 1)); break;
            case 2: piece += "\x01"; break;
            default:
                for (char& c : piece) c = static_cast<char>(c | 0x20);
                break;
        }
    }
    std::string text;
    // space() can itself return nothing, so about 19 in 100 pieces run straight into the next: 0.1
    // + 0.9 x 0.1.
    for (const std::string& piece : pieces) text += piece + (next(10) == 0 ? "" : space());
    return text;
}

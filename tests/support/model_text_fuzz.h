// Model and mesh texts made up from the pieces on which a reader can go wrong: keywords in any
// case, numbers spelt every way the C library's formatted input takes or half takes, stray
// words and white space of every kind. Deterministic: the same seed gives the same texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ModelTextMaker {
    explicit ModelTextMaker(uint32_t seed) : state(seed) {}
    virtual ~ModelTextMaker() {}

    uint32_t next(uint32_t below);
    std::string number();  // a number as files write it, or one of the awkward spellings
    std::string space();
    // A model file: blocks of keywords and values, with comments and faults between them.
    std::string faceText();
    // A mesh file written by its format strings, then with a few of its pieces spoilt.
    std::string meshText();

    uint32_t state;
};

// The private directory's name is all a later run has to tell a dead run's directory from a live
// one's, or from something that is not ours at all.
#include "platform/common/private_directory_name.h"

#include <gtest/gtest.h>

namespace {

TEST(PrivateDirectoryName, OnlyTheExactFormTellsAnOwner) {
    struct Case {
        const char* name;
        unsigned long owner;
    };
    const Case cases[] = {
        {"merivanth-4242-aZ09xy", 4242},
        {"merivanth-1-abcdef", 1},
        {"merivanth-2147483647-abcdef", 2147483647UL},
        {"merivanth-2147483648-abcdef", 0},  // past any system's pids
        {"merivanth-99999999999999999999-abcdef", 0},
        {"merivanth-0-abcdef", 0},
        {"merivanth-042-abcdef", 0},
        {"merivanth--42-abcdef", 0},
        {"merivanth-+42-abcdef", 0},
        {"merivanth- 42-abcdef", 0},
        {"merivanth-42-abcde", 0},
        {"merivanth-42-abcdefg", 0},
        {"merivanth-42abcdef", 0},
        {"merivanth-abcdef", 0},  // the older naming, which tells no pid
        {"merivanth-42-", 0},
        {"merivanth-", 0},
        {"Merivanth-42-abcdef", 0},
        {"other-42-abcdef", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ownerOfPrivateDirectory(c.name), c.owner) << '"' << c.name << '"';
    }
}

TEST(PrivateDirectoryName, AMadeNameTellsItsOwner) {
    for (unsigned long pid : {1UL, 4242UL, 2147483647UL}) {
        EXPECT_EQ(ownerOfPrivateDirectory((privateDirectoryPrefix(pid) + "Ab3dEf").c_str()), pid);
    }
}

}  // namespace

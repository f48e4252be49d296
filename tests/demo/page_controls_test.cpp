// What the web page asks of the demo for its controls: the scenes as chapters, where each starts,
// and which names of an address are options.
#include <gtest/gtest.h>

#include <string>

extern "C" {
int merivanthSceneCount();
const char* merivanthSceneName(int scene);
float merivanthSceneStart(int scene);
int merivanthIsOption(const char* word);
}

namespace {

TEST(PageControls, TheChaptersAreTheScenesAtTheirFirstMoments) {
    const struct {
        const char* name;
        float start;
    } chapters[] = {{"countdown", 0.0f}, {"logo", 21.0f},  {"presents", 29.0f}, {"chaos", 45.0f},
                    {"words", 106.0f},   {"title", 215.0f}, {"duel", 217.0f},    {"credits", 280.0f}};
    ASSERT_EQ(merivanthSceneCount(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_STREQ(merivanthSceneName(i), chapters[i].name);
        EXPECT_EQ(merivanthSceneStart(i), chapters[i].start) << chapters[i].name;
    }
}

TEST(PageControls, AnAddressNamesOnlyTheOptionsTheCommandLineTakes) {
    for (const char* known : {"--from", "--fps", "--size", "--help", "-h", "--windowed", "--loop"}) {
        EXPECT_EQ(merivanthIsOption(known), 1) << known;
    }
    for (const char* unknown : {"--fbclid", "--utm_source", "--t", "--", "from", "--from=3"}) {
        EXPECT_EQ(merivanthIsOption(unknown), 0) << unknown;
    }
}

}  // namespace

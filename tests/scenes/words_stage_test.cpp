// The words scene's clock, body phases and word flashes. The flashes count frames, not seconds,
// with one counter shared by every word; the scene's state belongs to the process, so each test
// sets it back to a run's start first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scenes/scene_texts.h"
#include "demo/start/demo_window.h"
#include "services/text.h"
#include "demo/core/timeline.h"
#include "platform/gl.h"
#include "scenes/scenes.h"
#include "scenes/words_fixture.h"
#include "scenes/words_stage.h"
#include "support/gl_test_context.h"

namespace {

TEST(WordsPhase, TheSceneClockPicksTheBody) {
    struct Case {
        double time;
        WordsPhase phase;
    } cases[] = {
        {0.0, WORDS_NO_BODY},          {2.999, WORDS_NO_BODY},        {3.0, WORDS_GLASS},
        {29.999, WORDS_GLASS},         {30.0, WORDS_FACETED_MIRROR},  {35.0, WORDS_FACETED_MIRROR},
        {35.0001, WORDS_SMOOTH_MIRROR}, {44.999, WORDS_SMOOTH_MIRROR}, {45.0, WORDS_CHROME_AT_REST},
        {52.0, WORDS_SWELLING},        {74.999, WORDS_SWELLING},      {75.0, WORDS_CALMING},
        {85.0, WORDS_BURST},           {88.999, WORDS_BURST},         {89.0, WORDS_GOLDEN},
        {500.0, WORDS_GOLDEN},
    };
    for (const Case& c : cases) EXPECT_EQ(wordsPhaseAt(c.time), c.phase) << c.time;
}

class WordFlashes : public ::testing::Test {
protected:
    void SetUp() override { resetWordsScene(); }
    void TearDown() override { resetWordsScene(); }
    FrameWord frameAt(double time) {
        wordsStage.sceneTime = time;
        return chooseFrameWord();
    }
};

// One word on screen for a run of consecutive frames.
struct WordRun {
    std::string text;
    float blue = 0.0f;
    int frames = 0;
    double start = 0.0;
    float firstAlpha = 0.0f, lastAlpha = 0.0f;
    float halfHeight = 0.0f;
    bool blended = false;
};

TEST_F(WordFlashes, AtSixtyFramesASecondEachWordHasItsFramesInTurn) {
    const double d = 1.0 / 60.0;
    std::vector<WordRun> runs;
    std::string previous;
    for (int k = 1; k <= 109 * 60; ++k) {
        FrameWord word = frameAt(wordsStage.sceneTime + d);
        std::string text = word.text ? word.text : "";
        if (!text.empty()) {
            if (text != previous || runs.back().blue != word.blue) {
                runs.push_back({text, word.blue, 0, wordsStage.sceneTime, word.alpha, 0.0f, word.halfHeight,
                                word.blended});
            }
            WordRun& run = runs.back();
            ++run.frames;
            run.lastAlpha = word.alpha;
            EXPECT_EQ(word.halfHeight, run.halfHeight) << text << " at " << wordsStage.sceneTime;
        }
        previous = text;
    }
    struct Expected {
        const char* text;
        float blue;
        int frames;
        double from;  // the first frame at or after this time
        float halfHeight;
        bool blended;
    } expected[] = {
        {"VOID", 1.0f, 60, 0.0, 2.0f, true},
        {"NATURE", 0.0f, 15, 1.5, 2.0f, false},
        {"FORMLESS", 0.0f, 8, 3.0, 2.5f, false},
        {"STRUCTURE", 0.2f, 8, 11.0, 2.5f, false},
        {"CHANGES", 0.0f, 8, 30.0, 2.0f, false},
        {"CHANGES", 0.2f, 8, 35.0, 2.0f, false},
        {"EVOLUTION", 0.2f, 25, 45.0, 2.0f, false},
        {"LIFE", 1.0f, 180, 52.0, 2.0f, true},
        {"DEATH", 0.0f, 15, 75.0, 2.0f, false},
        {"DEATH IS NOT THE END", 0.9f, 55, 85.0, 4.2f, false},
        {"MERIVANTH", 0.0f, 35, 89.0, 2.0f, false},
    };
    ASSERT_EQ(runs.size(), sizeof expected / sizeof expected[0]);
    for (size_t i = 0; i < runs.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(runs[i].text, e.text) << i;
        EXPECT_EQ(runs[i].blue, e.blue) << i;
        EXPECT_EQ(runs[i].frames, e.frames) << e.text;
        EXPECT_GE(runs[i].start, e.from) << e.text;
        EXPECT_LT(runs[i].start, e.from + d + 1e-9) << e.text;
        EXPECT_EQ(runs[i].halfHeight, e.halfHeight) << e.text;
        EXPECT_EQ(runs[i].blended, e.blended) << e.text;
    }
    // VOID fades in to full, LIFE fades out to nothing.
    EXPECT_FLOAT_EQ(runs[0].firstAlpha, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(runs[0].lastAlpha, 1.0f);
    EXPECT_FLOAT_EQ(runs[7].firstAlpha, 1.0f - 1.0f / 180.0f);
    EXPECT_FLOAT_EQ(runs[7].lastAlpha, 0.0f);
    for (bool shown : wordsStage.wordShown) EXPECT_TRUE(shown);
}

TEST_F(WordFlashes, AVoidCutShortHandsItsCountToNatureWhichNeverShows) {
    for (int k = 1; k <= 40; ++k) frameAt(k * 0.035);  // 40 frames below 1.5 s
    EXPECT_EQ(wordsStage.wordCounter, 40);
    EXPECT_FALSE(wordsStage.wordShown[0]);

    FrameWord word = frameAt(1.6);
    EXPECT_EQ(word.text, nullptr);
    EXPECT_TRUE(wordsStage.wordShown[1]);
    EXPECT_EQ(wordsStage.wordCounter, 0);
    for (double t = 1.7; t < 3.0; t += 0.1) EXPECT_EQ(frameAt(t).text, nullptr) << t;

    // FORMLESS starts from nothing.
    word = frameAt(3.0);
    ASSERT_NE(word.text, nullptr);
    EXPECT_STREQ(word.text, "FORMLESS");
    EXPECT_EQ(wordsStage.wordCounter, 1);
}

TEST_F(WordFlashes, WithNoFrameBetweenOneAndAHalfAndThreeSecondsNatureKeepsItsLatchClear) {
    for (int k = 1; k <= 89; ++k) frameAt(k / 60.0);
    frameAt(3.2);
    EXPECT_FALSE(wordsStage.wordShown[1]);
}

TEST_F(WordFlashes, StructureWaitsUntilTheClockIsPastEleven) {
    wordsStage.wordShown[2] = true;  // FORMLESS has had its frames
    EXPECT_EQ(frameAt(11.0).text, nullptr);
    EXPECT_EQ(wordsStage.wordCounter, 0);
    FrameWord word = frameAt(11.001);
    ASSERT_NE(word.text, nullptr);
    EXPECT_STREQ(word.text, "STRUCTURE");
}

// Slots of one window can choose in the same frame: the later one is drawn, and each counts.
TEST_F(WordFlashes, TwoWordsChoosingInOneFrameCountTwiceAndTheLaterIsDrawn) {
    FrameWord word = frameAt(12.0);
    ASSERT_NE(word.text, nullptr);
    EXPECT_STREQ(word.text, "STRUCTURE");
    EXPECT_EQ(word.blue, 0.2f);
    EXPECT_EQ(word.halfHeight, 2.5f);
    EXPECT_EQ(wordsStage.wordCounter, 2);

    resetWordsScene();
    word = frameAt(89.5);
    ASSERT_NE(word.text, nullptr);
    EXPECT_STREQ(word.text, "MERIVANTH");
    EXPECT_EQ(word.halfHeight, 4.2f);  // set by DEATH IS NOT THE END in the same frame
}

double projectionEntry(int i) {
    GLdouble m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    return m[i];
}

// The frames themselves: the clock, the backdrop from 1.5 s, the spin, and the
// projection the words leave. No body is loaded: the stage draws what exists.
TEST(WordsStage, TheClockBackdropSpinAndWordProjectionFrameByFrame) {
    GlTestContext context;
    ASSERT_TRUE(context.ok());
    resetWordsScene();
    setPiFloat();
    startupTextures.arcticTexture = loadTexture(builtContent("FondoArtico_b.bmp").c_str());
    ASSERT_NE(startupTextures.arcticTexture, 0u);
    if (!demoClock.sharedQuadric) demoClock.sharedQuadric = gluNewQuadric();
    buildOutlineFont(sceneTexts());

    auto blackShare = [] {
        std::vector<unsigned char> pixels = readFrameRgb();
        int black = 0;
        for (size_t i = 0; i < pixels.size(); i += 3) {
            black += pixels[i] + pixels[i + 1] + pixels[i + 2] < 30;
        }
        return black / (800.0 * 600.0);
    };

    drawWordsAndBodies(0.75);
    EXPECT_EQ(wordsStage.sceneTime, 0.75);
    ASSERT_NE(wordsStage.frameWord.text, nullptr);
    EXPECT_STREQ(wordsStage.frameWord.text, "VOID");
    // The word's orthographic projection: x spans -S 4/3 .. S 4/3 with S = 2.
    EXPECT_NEAR(projectionEntry(0), 1.0 / (2.0 * 1.3333334f), 1e-6);
    EXPECT_NEAR(projectionEntry(5), 0.5, 1e-6);
    EXPECT_GT(blackShare(), 0.9);

    drawWordsAndBodies(0.75);  // exactly 1.5: NATURE's first frame has its backdrop
    EXPECT_EQ(wordsStage.sceneTime, 1.5);
    EXPECT_LT(blackShare(), 0.01);
    ASSERT_NE(wordsStage.frameWord.text, nullptr);
    EXPECT_STREQ(wordsStage.frameWord.text, "NATURE");

    // Fifteen frames of NATURE, then the word's latch frame, then none: the perspective stays.
    const double d = 1.0 / 60.0;
    for (int k = 0; k < 15; ++k) drawWordsAndBodies(d);
    EXPECT_EQ(wordsStage.frameWord.text, nullptr);
    EXPECT_TRUE(wordsStage.wordShown[1]);
    const double f = 1.0 / std::tan(22.5 * 3.14159265358979 / 180.0);
    EXPECT_NEAR(projectionEntry(0), f * 600.0 / 800.0, 1e-6);
    EXPECT_NEAR(projectionEntry(5), f, 1e-6);

    // The spin turns body space by +30 degrees a second about +z.
    const double a = 30.0 * wordsStage.sceneTime * 3.14159265358979 / 180.0;
    Vector3 x = wordsStage.spin.transform(Vector3(1.0, 0.0, 0.0));
    EXPECT_NEAR(x.x, std::cos(a), 1e-6);
    EXPECT_NEAR(x.y, std::sin(a), 1e-6);
    EXPECT_NEAR(x.z, 0.0, 1e-9);
    EXPECT_EQ(wordsStage.framePhase, WORDS_NO_BODY);

    // Into the glass phase with no ellipsoid loaded: nothing to draw, nothing breaks.
    drawWordsAndBodies(1.5);
    EXPECT_EQ(wordsStage.framePhase, WORDS_GLASS);
    ASSERT_NE(wordsStage.frameWord.text, nullptr);
    EXPECT_STREQ(wordsStage.frameWord.text, "FORMLESS");
    EXPECT_NEAR(projectionEntry(5), 1.0 / 2.5, 1e-6);
    resetWordsScene();
}

}  // namespace

namespace {

// The helix before it leaves the glow bound with a black corner under the last texture
// coordinate; the word still shows white.
TEST(WordsStage, VoidShowsOverTheGlowTheSceneBeforeLeftBound) {
    GlTestContext context;
    ASSERT_TRUE(context.ok());
    resetWordsScene();
    setPiFloat();
    buildOutlineFont(sceneTexts());
    GLuint glow = loadTexture(builtContent("Particle.bmp").c_str());
    ASSERT_NE(glow, 0u);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, glow);
    glTexCoord2f(0.0f, 1.0f);
    for (int frame = 0; frame < 59; ++frame) drawWordsAndBodies(1.0 / 60.0);
    ASSERT_NE(wordsStage.frameWord.text, nullptr);
    EXPECT_STREQ(wordsStage.frameWord.text, "VOID");
    std::vector<unsigned char> pixels = readFrameRgb();
    int bright = 0;
    for (size_t i = 0; i < pixels.size(); i += 3) bright += pixels[i] > 200 && pixels[i + 2] > 200;
    EXPECT_GT(bright, 2000);
}

}  // namespace

namespace {

struct WordColumns {
    int left = -1, right = -1;  // the outermost columns with the word's ink; -1: none
    int inWordColour = 0;       // pixels within 15 % of the word's colour
};

// The ink is whatever differs from the background, grey (0.5) or white.
WordColumns findWord(const FrameWord& word, int background) {
    const std::vector<unsigned char> pixels = readFrameRgb();
    const float colour[3] = {word.red * 255.0f, word.green * 255.0f, word.blue * 255.0f};
    WordColumns found;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            const unsigned char* p = &pixels[(y * 800 + x) * 3];
            if (std::abs(p[0] - background) + std::abs(p[1] - background) + std::abs(p[2] - background) < 12) continue;
            if (found.left < 0 || x < found.left) found.left = x;
            if (x > found.right) found.right = x;
            bool near = true;
            for (int c = 0; c < 3; ++c) near = near && std::fabs(p[c] - colour[c]) <= 0.15f * 255.0f;
            found.inWordColour += near;
        }
    }
    return found;
}

// Every word of the table as the scene draws it over a lit, textured phase whose picture is
// black where the word would take its texel: the word in its own colour, inside the view with a
// margin at both sides, and lighting and texturing back on after it.
TEST(WordsStage, WordsShowTheirColoursInsideTheViewOverALitTexturedPhase) {
    GlTestContext context;
    ASSERT_TRUE(context.ok());
    buildOutlineFont(sceneTexts());
    const unsigned char blackTexel[3] = {0, 0, 0};
    GLuint black = 0;
    glGenTextures(1, &black);
    glBindTexture(GL_TEXTURE_2D, black);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, blackTexel);
    glEnable(GL_LIGHT0);

    const struct {
        const char* text;
        float red, green, blue;
        float halfHeight;
        bool blended;
        bool fits;  // at the table's S
    } words[] = {
        {"VOID", 1.0f, 1.0f, 1.0f, 2.0f, true, true},
        {"NATURE", 0.0f, 0.7f, 0.0f, 2.0f, false, true},
        {"STRUCTURE", 0.0f, 0.0f, 0.2f, 2.5f, false, true},
        {"CHANGES", 0.0f, 0.0f, 0.0f, 2.0f, false, true},
        {"EVOLUTION", 1.0f, 0.2f, 0.2f, 2.0f, false, false},
        {"LIFE", 0.0f, 0.0f, 1.0f, 2.0f, true, true},  // over a sky as bright as white
        {"DEATH IS NOT THE END", 0.9f, 0.9f, 0.9f, 4.2f, false, false},
        {"MERIVANTH", 1.0f, 0.8f, 0.0f, 2.0f, false, false},
    };
    for (const auto& w : words) {
        FrameWord word;
        word.text = w.text;
        word.red = w.red;
        word.green = w.green;
        word.blue = w.blue;
        word.alpha = w.blended ? 0.95f : 1.0f;
        word.blended = w.blended;
        word.halfHeight = w.halfHeight;
        EXPECT_EQ(fittedHalfHeight(w.text, w.halfHeight) == w.halfHeight, w.fits) << w.text;

        const int background = w.red + w.green + w.blue > 2.0f ? 128 : 255;
        glClearColor(background / 255.0f, background / 255.0f, background / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_LIGHTING);
        glEnable(GL_TEXTURE_2D);
        glTexCoord2f(0.0f, 1.0f);
        drawFrameWord(word);
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING)) << w.text;
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D)) << w.text;
        EXPECT_FALSE(glIsEnabled(GL_BLEND)) << w.text;
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST)) << w.text;

        const WordColumns found = findWord(word, background);
        EXPECT_GT(found.inWordColour, 4000) << w.text;
        EXPECT_GE(found.left, 16) << w.text;
        EXPECT_LE(found.right, 800 - 16) << w.text;
        // Made to fit, not made small: the word still spans most of the view.
        if (!w.fits) {
            EXPECT_GT(found.right - found.left, 700) << w.text;
        }
    }
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDeleteTextures(1, &black);
}

}  // namespace

// The word's view widens with a wider window, so its letters keep their shape: NATURE is as tall
// for its width at 1280 x 720 as at 800 x 600.
TEST(WordsStage, AWordKeepsItsShapeInAWiderWindow) {
    const struct {
        int width, height;
    } sizes[] = {{800, 600}, {1280, 720}};
    double shapes[2] = {};
    for (int k = 0; k < 2; ++k) {
        GlTestContext context(sizes[k].width, sizes[k].height);
        ASSERT_TRUE(context.ok());
        sceneWidth = sizes[k].width;
        sceneHeight = sizes[k].height;
        buildOutlineFont(sceneTexts());
        FrameWord word;
        word.text = "NATURE";
        word.red = word.green = word.blue = word.alpha = 1.0f;
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawFrameWord(word);
        const std::vector<unsigned char> pixels = readFrameRgb(0, 0, sizes[k].width, sizes[k].height);
        int left = sizes[k].width, right = -1, bottom = sizes[k].height, top = -1;
        for (int y = 0; y < sizes[k].height; ++y) {
            for (int x = 0; x < sizes[k].width; ++x) {
                if (pixels[(static_cast<size_t>(y) * sizes[k].width + x) * 3] < 128) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
        }
        ASSERT_GT(right, left);
        ASSERT_GT(top, bottom);
        shapes[k] = static_cast<double>(right - left) / (top - bottom);
    }
    sceneWidth = 800;
    sceneHeight = 600;
    EXPECT_NEAR(shapes[1] / shapes[0], 1.0, 0.03);
}

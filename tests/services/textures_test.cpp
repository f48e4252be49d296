/*
 * Checks how bitmap files become OpenGL textures, from a single load through held uploads to the
 * start-up's whole set. Each test writes its bitmaps to scratch files with encodeBmp, loads them,
 * then reads the result back from OpenGL and compares pixels, names and bindings. The tests of a
 * suite share one OpenGL context, so texture names and bindings carry over from one step to the
 * next. The start-up tests also depend on the current directory, the recorded messages and
 * keepRunning, which their fixture sets before each test.
 */
#include "services/textures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "demo/start/demo_window.h"
#include "platform/files.h"
#include "platform/gl.h"
#include "platform/message_box.h"
#include "support/bmp_fixtures.h"
#include "support/gl_test_context.h"

namespace {

// Red follows the column and green the row, so a swapped axis or channel shows up: pixel (2, 1) is
// {38, 31, 3}. Values wrap past 255, for red from column 14 on (14 * 19 = 266).
std::vector<BmpRgb> picture(int width, int height) {
    std::vector<BmpRgb> p;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            p.push_back({static_cast<uint8_t>(x * 19), static_cast<uint8_t>(y * 31), static_cast<uint8_t>(x + y)});
        }
    }
    return p;
}

// Few colours, for the paletted depths.
std::vector<BmpRgb> fewColours(int width, int height) {
    const BmpRgb colours[3] = {{255, 0, 0}, {0, 128, 255}, {250, 250, 10}};
    std::vector<BmpRgb> p;
    for (int y = 0; y < height; ++y) {
        // Runs of three equal pixels, shifted by one colour per row, give the run-length depths
        // something to pack: x = 4, y = 1 gives (1 + 1) % 3 = 2, the third colour.
        for (int x = 0; x < width; ++x) p.push_back(colours[(x / 3 + y) % 3]);
    }
    return p;
}

// Each test reads whatever texture is bound at that moment, so the order of loads and binds within
// a test matters.
class Textures : public ::testing::Test {
protected:
    static void SetUpTestSuite() { context = new GlTestContext(64, 64); }
    static void TearDownTestSuite() {
        delete context;
        context = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(context->ok()); }

    // Returns the path even when writing fails: a fatal ASSERT cannot be used in a function that
    // returns a value, so the failure is only recorded here.
    static std::string writeBmp(const std::string& name, int w, int h, const std::vector<BmpRgb>& p,
                                const BmpOptions& o) {
        std::string path = scratchPath(name);
        EXPECT_TRUE(writeBytes(path, encodeBmp(w, h, p, o)));
        return path;
    }

    static GLuint bound() {
        GLint name = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        return static_cast<GLuint>(name);
    }

    // Level 0 of the bound texture as RGB rows, bottom row first.
    static std::vector<unsigned char> boundPixels(int w, int h) {
        std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
        // Rows must come back without padding. At width 13 a row is 39 bytes, and the default
        // alignment of 4 would start each row 40 bytes after the last, running past the end of the
        // vector.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }

    static GlTestContext* context;
};

GlTestContext* Textures::context = nullptr;

struct DepthCase {
    const char* name;
    int bitsPerPixel;
    BmpCompression compression;
    // Picks the three-colour picture instead of the gradient.
    bool fewColours;
};

TEST_F(Textures, UploadsTheBitmapsRgbTriplesBottomRowFirst) {
    const DepthCase cases[] = {
        {"24", 24, BmpCompression::None, false},  {"32", 32, BmpCompression::None, false},
        {"8", 8, BmpCompression::None, false},    {"rle8", 8, BmpCompression::Rle8, true},
        {"rle4", 4, BmpCompression::Rle4, true},  {"1", 1, BmpCompression::None, false},
    };
    const int w = 13;  // not a multiple of 4: rows are packed without padding
    const int h = 6;
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BmpRgb> p = c.fewColours ? fewColours(w, h) : picture(w, h);
        if (c.bitsPerPixel == 1) {
            // One bit per pixel leaves room for two colours. Red is x * 19, so columns 0 to 5 (at
            // most 95) turn dark blue and columns 6 and up (from 114) white.
            for (BmpRgb& px : p) px = px.r > 100 ? BmpRgb{255, 255, 255} : BmpRgb{0, 0, 40};
        } else if (c.bitsPerPixel == 8 && !c.fewColours) {
            // Keeps the palette small: 13 reds times the 5 greens left by the mask (0, 32, 64, 96,
            // 128) make 65 colours, within the 256 an 8-bit pixel can index.
            for (BmpRgb& px : p) px.b = 0, px.g = static_cast<uint8_t>(px.g & 0xe0);
        }
        BmpOptions o;
        o.bitsPerPixel = c.bitsPerPixel;
        o.compression = c.compression;
        std::string path = writeBmp(std::string("texture_") + c.name + ".bmp", w, h, p, o);
        GLuint name = loadTexture(path.c_str());
        ASSERT_NE(name, 0u);
        EXPECT_EQ(bound(), name);
        GLint width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        ASSERT_EQ(width, w);
        ASSERT_EQ(height, h);
        std::vector<unsigned char> rgb = boundPixels(w, h);
        // Mismatches are counted so that a bad picture gives one failure per depth, not one per
        // pixel.
        int wrong = 0;
        for (int row = 0; row < h; ++row) {
            for (int x = 0; x < w; ++x) {
                // The source picture starts with its top row, the texture with its bottom row.
                // Texture row 0 is therefore compared with source row 5, which begins at index 65.
                const BmpRgb& want = p[(h - 1 - row) * w + x];
                const unsigned char* got = &rgb[(row * w + x) * 3];
                if (got[0] != want.r || got[1] != want.g || got[2] != want.b) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
        GLint filter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        EXPECT_EQ(filter, GL_LINEAR);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
        EXPECT_EQ(filter, GL_LINEAR);
    }
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4);  // left as it was
}

TEST_F(Textures, TwoLoadsGiveTwoNamesWithTheSamePicture) {
    std::vector<BmpRgb> p = picture(8, 4);
    std::string path = writeBmp("twice.bmp", 8, 4, p, BmpOptions());
    GLuint first = loadTexture(path.c_str());
    std::vector<unsigned char> firstPixels = boundPixels(8, 4);
    GLuint second = loadTexture(path.c_str());
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(bound(), second);
    EXPECT_EQ(boundPixels(8, 4), firstPixels);
}

TEST_F(Textures, FailedLoadMakesNoNameAndKeepsTheBinding) {
    std::string broken = scratchPath("broken_texture.bmp");
    std::vector<uint8_t> bytes = encodeBmp(8, 4, picture(8, 4), BmpOptions());
    // Cutting the file in half leaves one that opens but lacks part of its picture, a different
    // failure from the missing file.
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(writeBytes(broken, bytes));
    const std::string missing = scratchPath("missing_texture.bmp");
    // The cast gives all three list elements the same type; a bare nullptr would stop the compiler
    // from deducing the list's type.
    for (const char* file : {missing.c_str(), broken.c_str(), static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(file ? file : "no name");
        GLuint before = 0;
        glGenTextures(1, &before);
        glBindTexture(GL_TEXTURE_2D, before);
        EXPECT_EQ(loadTexture(file), 0u);
        EXPECT_EQ(bound(), before);
        // glIsTexture is also false for a name that was generated but never bound, so this alone
        // would miss a leaked name. The next glGenTextures catches that case, counting on names
        // being handed out consecutively.
        EXPECT_FALSE(glIsTexture(before + 1));
        GLuint after = 0;
        glGenTextures(1, &after);
        EXPECT_EQ(after, before + 1);  // nothing was taken in between
    }
}

TEST_F(Textures, HeldUploadsGoUpLaterInOrderAndKeepTheBinding) {
    std::vector<BmpRgb> p = picture(8, 4);
    std::string path = writeBmp("held.bmp", 8, 4, p, BmpOptions());
    holdTextureUploads(true);
    GLuint first = loadTexture(path.c_str());
    GLuint second = loadTexture(path.c_str());
    holdTextureUploads(false);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    // A held load still binds its new texture, just as a direct one does.
    EXPECT_EQ(bound(), second);
    EXPECT_EQ(heldTextureCount(), 2);
    GLint width = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 0);  // named and set up, not yet filled
    // A third texture is bound so that an upload that failed to put the binding back would be
    // noticed.
    GLuint other = 0;
    glGenTextures(1, &other);
    glBindTexture(GL_TEXTURE_2D, other);
    // One call fills one texture, the oldest held. Had the second gone up first, the first would
    // still be empty here, its pixels would read back as zeros, and the comparison with the second
    // further down would fail.
    EXPECT_TRUE(uploadHeldTexture());
    EXPECT_EQ(bound(), other);
    glBindTexture(GL_TEXTURE_2D, first);
    std::vector<unsigned char> firstPixels = boundPixels(8, 4);
    glBindTexture(GL_TEXTURE_2D, other);
    uploadHeldTextures();
    EXPECT_EQ(heldTextureCount(), 0);
    // With nothing left to upload the call reports false, which lets a caller use it as a loop
    // condition.
    EXPECT_FALSE(uploadHeldTexture());
    EXPECT_EQ(bound(), other);
    glBindTexture(GL_TEXTURE_2D, second);
    EXPECT_EQ(boundPixels(8, 4), firstPixels);
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4);
    // Without holding, a load uploads at once, as before.
    GLuint direct = loadTexture(path.c_str());
    EXPECT_EQ(heldTextureCount(), 0);
    EXPECT_EQ(bound(), direct);
    EXPECT_EQ(boundPixels(8, 4), firstPixels);
}

TEST_F(Textures, ReadBitmapFileNeedsAFileThatOpens) {
    EXPECT_EQ(readBitmapFile(nullptr), nullptr);
    EXPECT_EQ(readBitmapFile(scratchPath("missing_again.bmp").c_str()), nullptr);
}

// Start-up loads by bare name from the current directory.
class StartupTextures : public Textures {
protected:
    void SetUp() override {
        // The base fixture checks the context; the rest prepares the directory and the globals the
        // loader works with.
        Textures::SetUp();
        previous = platformCurrentDirectory();
        // ctest runs each case in its own process, side by side: one directory each.
        dir = scratchPath(std::string("startup-") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        ASSERT_EQ(platformSetCurrentDirectory(dir), 0);
        // The directory outlives the run, so files from an earlier run could otherwise stand in
        // for ones a test means to be missing.
        for (const std::string& name : allNames()) platformDeleteFile(name);
        platformSetDialogsEnabled(false);
        platformClearRecordedMessages();
        keepRunning = 1;
    }
    void TearDown() override {
        // Put back because the current directory belongs to the whole process, not to the fixture.
        platformSetCurrentDirectory(previous);
        keepRunning = 1;
    }
    // The names stand in loading order, which the loadedBefore numbers rely on: 0 is the title, 1
    // to 20 the explosions, 21 the logo, 22 the particle, then arctic, chrome and golden at 25.
    static std::vector<std::string> allNames() {
        std::vector<std::string> names = {"Merivanths.bmp"};
        for (int i = 0; i < 20; ++i) {
            char name[32];
            // The precision pads to two digits, so i = 3 gives explosion0003.bmp.
            std::snprintf(name, sizeof name, "explosion00%.2d.bmp", i);
            names.push_back(name);
        }
        for (const char* n : {"logo-principal.bmp", "Particle.bmp", "FondoArtico_b.bmp", "CHROME_1.bmp",
                              "GOLDEN_2.bmp"}) {
            names.push_back(n);
        }
        return names;
    }
    // Writes relative to the current directory, so SetUp must have switched it first. It leaves
    // skipped files alone and does not delete them.
    static void writeAllBut(const std::vector<std::string>& skipped) {
        for (const std::string& name : allNames()) {
            bool skip = false;
            for (const std::string& s : skipped) skip = skip || s == name;
            if (skip) continue;
            ASSERT_TRUE(writeBytes(name, encodeBmp(4, 4, picture(4, 4), BmpOptions())));
        }
    }
    std::string previous;
    std::string dir;
};

TEST_F(StartupTextures, AllPresentLoadsEveryOneSilently) {
    writeAllBut({});
    loadStartupTextures();
    EXPECT_TRUE(platformRecordedMessages().empty());
    EXPECT_EQ(keepRunning, 1);
    std::vector<uint32_t> names = {startupTextures.titleTexture, startupTextures.logoTexture, startupTextures.particleTexture, startupTextures.arcticTexture,
                                   startupTextures.chromeTexture, startupTextures.goldenTexture};
    names.insert(names.end(), startupTextures.explosionTextures, startupTextures.explosionTextures + 20);
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_NE(names[i], 0u) << i;
        // Comparing each name with those before it covers every pair of the 26, so no two pictures
        // may share a texture.
        for (size_t k = 0; k < i; ++k) EXPECT_NE(names[i], names[k]);
    }
}

// The first file that is missing shows its box and ends the loading: the ones after it are not
// tried, so they show nothing.
TEST_F(StartupTextures, TheFirstMissingFileShowsItsMessageAndStopsTheLoading) {
    // loadedBefore is the index of the first missing name: for explosion0003.bmp the title and
    // explosions 0 to 2 load first, which makes 4. The first two cases also lack later files, to
    // show that one box appears and not several.
    const struct {
        std::vector<std::string> missing;
        const char* message;
        int loadedBefore;  // how many of allNames() were loaded before the failure
    } cases[] = {
        {{"Merivanths.bmp", "explosion0003.bmp", "GOLDEN_2.bmp"}, "No he podido cargar la textura MERIVANTH", 0},
        {{"explosion0003.bmp", "explosion0011.bmp"}, "No he podido cargar la textura de EXPLOSION", 4},
        {{"Particle.bmp"}, "No he podido cargar la textura CHAOS", 22},
        {{"GOLDEN_2.bmp"}, "No he podido cargar la textura para el EBody", 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Files written for the previous case would still be there, and writeAllBut only skips
        // names, so the directory is emptied first.
        for (const std::string& name : allNames()) platformDeleteFile(name);
        writeAllBut(c.missing);
        platformClearRecordedMessages();
        EXPECT_EQ(loadStartupTextures(), -1);
        EXPECT_EQ(keepRunning, 1);  // ending the run is the conductor's business
        const std::vector<RecordedMessage>& shown = platformRecordedMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.message);
        EXPECT_EQ(shown[0].caption, "ESTO ES UNA MIERDA...");
        EXPECT_EQ(shown[0].type, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
        // Must be put together in the order of allNames(), since k is compared with loadedBefore;
        // the explosions come between the title and the logo.
        std::vector<uint32_t> names = {startupTextures.titleTexture};
        names.insert(names.end(), startupTextures.explosionTextures, startupTextures.explosionTextures + 20);
        names.insert(names.end(), {startupTextures.logoTexture, startupTextures.particleTexture, startupTextures.arcticTexture, startupTextures.chromeTexture,
                                   startupTextures.goldenTexture});
        for (int k = 0; k < static_cast<int>(names.size()); ++k) {
            if (k < c.loadedBefore) {
                EXPECT_NE(names[k], 0u) << k;
            } else if (k == c.loadedBefore) {
                // Only the entry that failed must be 0; later ones are not checked. loadedBefore
                // rises from case to case, so no earlier case in this test has loaded the entry
                // checked here.
                EXPECT_EQ(names[k], 0u) << k;
            }
        }
    }
}

}  // namespace

// Pictures decoded ahead from the archive: each load must give what decoding its unpacked file
// gives, and a start-up with a broken or missing picture must show the same boxes in the same
// order as one that decodes every file itself.
#include "services/picture_preload.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "services/archive.h"
#include "demo/start/demo_window.h"
#include "services/textures.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "support/bmp_fixtures.h"
#include "support/demo_process.h"
#include "support/gl_test_context.h"

namespace {

struct Entry {
    std::string name;
    std::string bytes;
};

void putInt32(std::string& bytes, size_t at, int32_t value) {
    for (int i = 0; i < 4; i++) bytes[at + i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
}

std::string archiveOf(const std::vector<Entry>& entries) {
    std::string bytes(4 + 104 * entries.size(), '\0');
    putInt32(bytes, 0, static_cast<int32_t>(entries.size()));
    for (size_t i = 0; i < entries.size(); i++) {
        bytes.replace(4 + 104 * i, entries[i].name.size(), entries[i].name);
        putInt32(bytes, 4 + 104 * i + 100, static_cast<int32_t>(entries[i].bytes.size()));
    }
    for (const Entry& entry : entries) bytes += entry.bytes;
    return bytes;
}

std::string bmp(int width, int height, int bitsPerPixel, uint8_t shade) {
    std::vector<BmpRgb> pixels;
    for (int i = 0; i < width * height; i++) {
        pixels.push_back({static_cast<uint8_t>(shade + i), static_cast<uint8_t>(i % 3 * 100), shade});
    }
    BmpOptions options;
    options.bitsPerPixel = bitsPerPixel;
    std::vector<uint8_t> bytes = encodeBmp(width, height, pixels, options);
    return std::string(bytes.begin(), bytes.end());
}

bool samePicture(BitmapImage* a, BitmapImage* b) {
    if (!a || !b) return a == b;
    size_t size = static_cast<size_t>(a->width) * a->height * 3;
    return a->width == b->width && a->height == b->height &&
           std::equal(a->pixels, a->pixels + size, b->pixels);
}

void release(BitmapImage* image) {
    if (!image) return;
    std::free(image->pixels);
    std::free(image);
}

class PicturePreload : public ::testing::Test {
protected:
    static void SetUpTestSuite() { context = new GlTestContext(64, 64); }
    static void TearDownTestSuite() {
        delete context;
        context = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(context->ok());
        pointTempAt(temp.path);
        startDirectory = platformCurrentDirectory();
        platformSetDialogsEnabled(false);
        platformClearRecordedMessages();
        keepRunning = 1;
    }
    void TearDown() override {
        discardPreparedPictures();
        deleteUnpackedFiles();
        platformSetCurrentDirectory(startDirectory);
        pointTempAt("");
        keepRunning = 1;
    }
    std::string writeArchive(const std::vector<Entry>& entries) {
        std::string path = work.path + "merivanth.dat";
        writeWholeFile(path, archiveOf(entries));
        return path;
    }
    static GlTestContext* context;
    ScratchDirectory work;
    ScratchDirectory temp;
    std::string startDirectory;
};

GlTestContext* PicturePreload::context = nullptr;

TEST_F(PicturePreload, EachPictureLoadsAsItsUnpackedFileDecodes) {
    const std::vector<Entry> entries = {
        {"plain.bmp", bmp(8, 4, 24, 10)},     {"paletted.bmp", bmp(4, 4, 8, 90)},
        {"broken.bmp", "BM not a picture"},   {"notes.txt", "BM"},
        {"changed.bmp", bmp(4, 2, 24, 200)},  {"UPPER.BMP", bmp(4, 4, 32, 30)},
        {"rewritten.bmp", bmp(4, 4, 24, 70)},
    };
    std::string archive = writeArchive(entries);
    preparePictures(archive);
    unpackArchive(archive.c_str());
    ASSERT_EQ(platformCurrentDirectory(), unpackDirectory());
    // A file that no longer holds its entry's bytes is decoded as it now stands.
    writeWholeFile("changed.bmp", bmp(8, 8, 24, 5));
    // The load really takes the picture decoded ahead: rewritten to the same size after the
    // unpacking (which the demo never does), the file is not read again.
    writeWholeFile("rewritten.bmp", bmp(4, 4, 24, 71));
    BitmapImage* ahead = readBitmapFile("rewritten.bmp");
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->pixels[2], 70);
    release(ahead);

    for (const char* name : {"plain.bmp", "paletted.bmp", "broken.bmp", "changed.bmp", "UPPER.BMP"}) {
        SCOPED_TRACE(name);
        BitmapImage* fromFile = platformReadBitmap(name);
        EXPECT_EQ(fromFile == nullptr, std::string(name) == "broken.bmp");
        for (int load = 0; load < 2; load++) {  // the second load finds nothing ahead
            BitmapImage* loaded = readBitmapFile(name);
            EXPECT_TRUE(samePicture(loaded, fromFile));
            release(loaded);
        }
        release(fromFile);
    }
    EXPECT_TRUE(platformRecordedMessages().empty());
}

// Of two entries with one name the unpacked file holds the later, and so does the load, even
// when the two are the same size.
TEST_F(PicturePreload, OfTwoEntriesWithOneNameTheLaterIsLoaded) {
    std::string archive = writeArchive({{"twice.bmp", bmp(4, 4, 24, 10)},
                                        {"other.bmp", bmp(4, 4, 24, 40)},
                                        {"twice.bmp", bmp(4, 4, 24, 20)}});
    preparePictures(archive);
    unpackArchive(archive.c_str());
    ASSERT_EQ(platformCurrentDirectory(), unpackDirectory());
    BitmapImage* fromFile = platformReadBitmap("twice.bmp");
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->pixels[2], 20);
    BitmapImage* loaded = readBitmapFile("twice.bmp");
    EXPECT_TRUE(samePicture(loaded, fromFile));
    release(loaded);
    release(fromFile);
}

// The start-up pictures with one broken and one missing: the first failure quits, which deletes
// the unpacked files, so every later picture fails too, in the start-up's order.
TEST_F(PicturePreload, AFailingStartUpShowsTheSameBoxesInTheSameOrder) {
    std::vector<Entry> entries;
    entries.push_back({"Merivanths.bmp", bmp(4, 4, 24, 1)});
    for (int i = 0; i < 20; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "explosion00%.2d.bmp", i);
        entries.push_back({name, i == 7 ? std::string("BM broken") : bmp(4, 4, 24, static_cast<uint8_t>(i))});
    }
    for (const char* name : {"logo-principal.bmp", "FondoArtico_b.bmp", "CHROME_1.bmp", "GOLDEN_2.bmp"}) {
        entries.push_back({name, bmp(4, 4, 24, 50)});
    }
    std::string archive = writeArchive(entries);

    std::vector<std::vector<std::string>> shown;
    for (bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "decoded ahead" : "decoded from the files");
        if (ahead) preparePictures(archive);
        keepRunning = 1;
        platformClearRecordedMessages();
        EXPECT_EQ(unpackArchive(archive.c_str()), 0);
        EXPECT_EQ(loadStartupTextures(), -1);
        discardPreparedPictures();
        EXPECT_NE(startupTextures.titleTexture, 0u);
        EXPECT_NE(startupTextures.explosionTextures[6], 0u);
        EXPECT_EQ(startupTextures.explosionTextures[7], 0u);
        EXPECT_EQ(startupTextures.goldenTexture, 0u);
        std::vector<std::string> texts;
        for (const RecordedMessage& m : platformRecordedMessages()) texts.push_back(m.caption + ": " + m.text);
        shown.push_back(texts);
    }
    ASSERT_EQ(shown[0].size(), 1u);  // explosion 7; the loading stops there
    EXPECT_EQ(shown[0][0], "ESTO ES UNA MIERDA...: No he podido cargar la textura de EXPLOSION");
    EXPECT_EQ(shown[0], shown[1]);
}

}  // namespace

// The generated content: the same bytes on every run, and pictures that the demo can load and
// that have the shapes the scenes rely on.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "services/archive_reader.h"
#include "platform/bitmap.h"
#include "tool_process.h"

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) result.push_back(line);
    return result;
}

std::string baseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

TEST(ContentGenerator, TwoRunsWriteTheSameFilesByteForByte) {
    ScratchDirectory first, second;
    ToolRun a = runTool(builtGenerator(), {first.path, first.path + "list"});
    ToolRun b = runTool(builtGenerator(), {second.path, second.path + "list"});
    ASSERT_EQ(a.exitStatus, 0) << a.errorOutput;
    ASSERT_EQ(b.exitStatus, 0) << b.errorOutput;
    std::vector<std::string> listA = lines(readWholeFile(first.path + "list"));
    std::vector<std::string> listB = lines(readWholeFile(second.path + "list"));
    ASSERT_EQ(listA.size(), listB.size());
    ASSERT_GT(listA.size(), 20u);
    for (size_t i = 0; i < listA.size(); i++) {
        EXPECT_EQ(listA[i], first.path + baseName(listA[i]));  // written where it was asked
        ASSERT_EQ(baseName(listA[i]), baseName(listB[i]));
        std::string bytesA = readWholeFile(listA[i]);
        EXPECT_FALSE(bytesA.empty()) << listA[i];
        EXPECT_TRUE(bytesA == readWholeFile(listB[i])) << baseName(listA[i]) << " differs between runs";
        // And the same as what the build packed.
        EXPECT_TRUE(bytesA == readWholeFile(std::string(MERIVANTH_BUILD_DIR) + "content/" + baseName(listA[i])))
            << baseName(listA[i]) << " differs from the build's";
    }
}

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;  // bottom row first, as the demo gets it
    int at(int x, int y, int channel) const { return rgb[(size_t(y) * width + x) * 3 + channel]; }
    int brightest(int x, int y) const { return std::max(at(x, y, 0), std::max(at(x, y, 1), at(x, y, 2))); }
};

// The archive the build made, unpacked once per test program.
class BuiltContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        unpacked = new ScratchDirectory;
        static ArchiveDirectory directory;
        std::vector<std::string> problems;
        std::string archive = std::string(MERIVANTH_BUILD_DIR) + "merivanth.dat";
        ASSERT_EQ(extractArchive(archive.c_str(), unpacked->path, &directory, &problems), 0);
    }
    static void TearDownTestSuite() {
        delete unpacked;
        unpacked = nullptr;
    }
    static Picture load(const std::string& name) {
        Picture picture;
        BitmapImage* image = platformReadBitmap((unpacked->path + name).c_str());
        if (image == nullptr) return picture;
        picture.width = image->width;
        picture.height = image->height;
        picture.rgb.assign(image->pixels, image->pixels + size_t(image->width) * image->height * 3);
        free(image->pixels);
        free(image);
        return picture;
    }
    static ScratchDirectory* unpacked;
};
ScratchDirectory* BuiltContent::unpacked = nullptr;

struct PictureCase {
    std::string name;
    int width, height;
};

std::vector<PictureCase> allPictures() {
    std::vector<PictureCase> cases = {
        {"Merivanths.bmp", 512, 128},     {"logo-principal.bmp", 256, 256}, {"Particle.bmp", 128, 128},
        {"FondoArtico_b.bmp", 1024, 512}, {"CHROME_1.bmp", 256, 256},       {"GOLDEN_2.bmp", 256, 256},
        {"suelo.bmp", 256, 256},          {"stone12.bmp", 256, 256},        {"tablones.bmp", 256, 256},
        {"sky.bmp", 512, 256},
    };
    for (int i = 0; i < 20; i++) {
        char name[32];
        snprintf(name, sizeof name, "explosion00%.2d.bmp", i);
        cases.push_back({name, 256, 256});
    }
    return cases;
}

bool powerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

TEST_F(BuiltContent, EveryPictureIsAStandard24BitBitmapOfItsSize) {
    for (const PictureCase& c : allPictures()) {
        SCOPED_TRACE(c.name);
        std::string bytes = readWholeFile(unpacked->path + c.name);
        ASSERT_GE(bytes.size(), 54u);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(bytes[14], 40);  // BITMAPINFOHEADER
        EXPECT_EQ(bytes[28], 24);  // bits per pixel
        EXPECT_EQ(bytes[30], 0);   // no compression
        Picture picture = load(c.name);
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        EXPECT_TRUE(powerOfTwo(picture.width) && powerOfTwo(picture.height));
    }
}

// How different the last column (row) is from the first, against the average step between two
// neighbouring columns (rows) inside the picture: about 1 when the picture wraps around smoothly.
double seam(const Picture& p, bool columns) {
    double across = 0, inside = 0;
    int count = columns ? p.height : p.width;
    int last = (columns ? p.width : p.height) - 1;
    for (int i = 0; i < count; i++) {
        for (int c = 0; c < 3; c++) {
            auto value = [&](int along) { return columns ? p.at(along, i, c) : p.at(i, along, c); };
            across += std::abs(value(0) - value(last));
            inside += std::abs(value(last / 2) - value(last / 2 + 1));
        }
    }
    return inside > 0 ? across / inside : across;
}

TEST_F(BuiltContent, PanoramasWrapAroundWithoutASeam) {
    for (const char* name : {"FondoArtico_b.bmp", "CHROME_1.bmp", "GOLDEN_2.bmp", "sky.bmp"}) {
        Picture picture = load(name);
        ASSERT_GT(picture.width, 0) << name;
        EXPECT_LT(seam(picture, true), 2.0) << name;
    }
}

TEST_F(BuiltContent, DuelTexturesTileBothWays) {
    for (const char* name : {"suelo.bmp", "stone12.bmp", "tablones.bmp"}) {
        Picture picture = load(name);
        ASSERT_GT(picture.width, 0) << name;
        EXPECT_LT(seam(picture, true), 2.0) << name;
        EXPECT_LT(seam(picture, false), 2.0) << name;
    }
    // The sky cylinder's texture is brighter toward the horizon (t = 0, the bottom rows).
    Picture sky = load("sky.bmp");
    ASSERT_GT(sky.width, 0);
    auto rowLevel = [&](int y) {
        double sum = 0;
        for (int x = 0; x < sky.width; x++) sum += sky.at(x, y, 0) + sky.at(x, y, 1) + sky.at(x, y, 2);
        return sum / sky.width;
    };
    EXPECT_GT(rowLevel(8), 1.5 * rowLevel(sky.height - 8));
}

int32_t readLe(const std::string& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; i++) value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    return int32_t(value);
}

TEST_F(BuiltContent, SoundsAre16BitMonoPcmOfTheirLengths) {
    const struct {
        const char* name;
        double shortest, longest;
    } cases[] = {{"Explode.wav", 2.5, 3.5}, {"step.wav", 0.15, 0.4}, {"grunt.wav", 0.7, 1.4}, {"spell.wav", 2.5, 3.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string wav = readWholeFile(unpacked->path + c.name);
        ASSERT_GE(wav.size(), 44u);
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(readLe(wav, 4, 4), int32_t(wav.size() - 8));
        EXPECT_EQ(readLe(wav, 20, 2), 1);   // PCM
        EXPECT_EQ(readLe(wav, 22, 2), 1);   // mono
        int rate = readLe(wav, 24, 4);
        EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
        EXPECT_EQ(readLe(wav, 34, 2), 16);  // bits per sample
        EXPECT_EQ(wav.substr(36, 4), "data");
        int32_t dataBytes = readLe(wav, 40, 4);
        ASSERT_EQ(size_t(dataBytes) + 44, wav.size());
        double seconds = dataBytes / 2.0 / rate;
        EXPECT_GE(seconds, c.shortest);
        EXPECT_LE(seconds, c.longest);
        int loudest = 0;
        for (size_t at = 44; at + 1 < wav.size(); at += 2) loudest = std::max(loudest, std::abs(int(int16_t(readLe(wav, at, 2)))));
        EXPECT_GT(loudest, 16000);  // well above silence, and not clipped flat
        EXPECT_LT(loudest, 32767);
    }
}

// A boom that rolls on: the tail is still well audible two seconds in, deep (few zero crossings),
// and the sound starts and ends at rest so that neither end clicks.
TEST_F(BuiltContent, ExplosionSoundHasALongDeepTail) {
    std::string wav = readWholeFile(unpacked->path + "Explode.wav");
    ASSERT_GE(wav.size(), 44u);
    int rate = readLe(wav, 24, 4);
    std::vector<double> samples;
    for (size_t at = 44; at + 1 < wav.size(); at += 2) samples.push_back(int16_t(readLe(wav, at, 2)) / 32768.0);
    ASSERT_GT(samples.size(), size_t(rate) * 5 / 2);
    auto rms = [&](double from, double to) {
        double sum = 0;
        size_t a = size_t(from * rate), b = size_t(to * rate);
        for (size_t i = a; i < b; i++) sum += samples[i] * samples[i];
        return std::sqrt(sum / double(b - a));
    };
    EXPECT_GT(rms(2.0, 2.5), 0.12 * rms(0.0, 0.5));  // within about 18 dB of the blast
    EXPECT_GT(rms(1.0, 1.5), rms(2.0, 2.5));          // and still dying away
    int crossings = 0;
    for (size_t i = size_t(1.5 * rate); i < size_t(2.5 * rate); i++) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    EXPECT_LT(crossings, 400);  // a low rumble, not a hiss
    EXPECT_LT(std::fabs(samples.front()), 0.01);
    double end = 0;
    for (size_t i = samples.size() - size_t(rate) / 50; i < samples.size(); i++) end = std::max(end, std::fabs(samples[i]));
    EXPECT_LT(end, 0.01);
}

// The brightest channel averaged over a row of a picture (rows count up from the bottom), 0 to 1.
double rowBrightness(const Picture& p, int y) {
    double sum = 0;
    for (int x = 0; x < p.width; x++) sum += p.brightest(x, y);
    return sum / p.width / 255.0;
}

// The metal bodies' equator stays edge-on at the screen's horizon: a dark lower half or a hard
// horizon in their maps cuts them in two on screen.
TEST_F(BuiltContent, MetalMapsHaveNoDarkHalfAndASoftHorizon) {
    for (const char* name : {"CHROME_1.bmp", "GOLDEN_2.bmp"}) {
        SCOPED_TRACE(name);
        Picture p = load(name);
        ASSERT_GT(p.width, 0);
        double upper = 0, lower = 0;
        for (int y = 0; y < p.height / 2; y++) lower += rowBrightness(p, y) / (p.height / 2);
        for (int y = p.height / 2; y < p.height; y++) upper += rowBrightness(p, y) / (p.height / 2);
        EXPECT_GT(lower, 0.5);
        EXPECT_GT(lower, 0.75 * upper);
        // No step between neighbouring rows near the horizon: it is spread over several rows.
        for (int y = p.height / 2 - 16; y < p.height / 2 + 16; y++) {
            EXPECT_LT(std::fabs(rowBrightness(p, y + 1) - rowBrightness(p, y)), 0.1) << "row " << y;
        }
    }
    // The gold is bright on average.
    Picture gold = load("GOLDEN_2.bmp");
    double luminance = 0;
    for (int y = 0; y < gold.height; y++) {
        for (int x = 0; x < gold.width; x++) {
            luminance += (0.3 * gold.at(x, y, 0) + 0.59 * gold.at(x, y, 1) + 0.11 * gold.at(x, y, 2)) / 255.0;
        }
    }
    EXPECT_GT(luminance / (gold.width * gold.height), 0.6);
}

// How much neighbouring pixels differ along the rows from `from` to `to` of the height below the
// horizon (0 is the horizon, 0.5 the south pole).
double rowRoughness(const Picture& p, double from, double to) {
    double sum = 0;
    int count = 0;
    for (int y = int(p.height * (0.5 - to)); y < int(p.height * (0.5 - from)); y++) {
        for (int x = 0; x + 1 < p.width; x++) {
            for (int c = 0; c < 3; c++) sum += std::abs(p.at(x, y, c) - p.at(x + 1, y, c));
            count++;
        }
    }
    return sum / count;
}

TEST_F(BuiltContent, ArcticSkyIsPaleAndTheFarIceIsNoRougherThanTheNear) {
    Picture p = load("FondoArtico_b.bmp");
    ASSERT_GT(p.width, 0);
    EXPECT_GT(rowBrightness(p, p.height / 2 + 8), 180 / 255.0);
    // Cracks drawn as thin as near by would break into dots near the horizon: there they fade.
    EXPECT_LT(rowRoughness(p, 0.012, 0.08), 1.5 * rowRoughness(p, 0.2, 0.4));
}

struct TriangleMesh {
    std::vector<std::array<double, 3>> vertices;
    std::vector<std::array<int, 3>> faces;
};

TriangleMesh readMesh(const std::string& text) {
    TriangleMesh mesh;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        int index, a, b, c;
        double x, y, z;
        if (std::sscanf(line.c_str(), "Vertex %d X %lf Y %lf Z %lf", &index, &x, &y, &z) == 4) mesh.vertices.push_back({x, y, z});
        if (std::sscanf(line.c_str(), "TRIFACE %d V1 %d V2 %d V3 %d", &index, &a, &b, &c) == 4) mesh.faces.push_back({a, b, c});
    }
    return mesh;
}

// The springs pull every vertex toward the centre and the mapping reads each vertex's direction
// from it: the meshes must be closed, wound outward, and seen from the origin face by face.
TEST_F(BuiltContent, ElasticMeshesAreClosedStarShapedAndFitTheBackdrop) {
    const struct {
        const char* name;
        double scale;
    } cases[] = {{"elipsoide.fac", 0.02}, {"piba.fac", 0.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TriangleMesh mesh = readMesh(readWholeFile(unpacked->path + c.name));
        ASSERT_GT(mesh.faces.size(), 1000u);
        std::map<std::pair<int, int>, int> edges;
        std::vector<int> valence(mesh.vertices.size(), 0);
        for (const auto& f : mesh.faces) {
            for (int k = 0; k < 3; k++) {
                ASSERT_GE(f[k], 0);
                ASSERT_LT(f[k], int(mesh.vertices.size()));
                edges[{f[k], f[(k + 1) % 3]}]++;
                valence[f[k]]++;
            }
            const auto &a = mesh.vertices[f[0]], &b = mesh.vertices[f[1]], &d = mesh.vertices[f[2]];
            double u[3], v[3], n[3], centroid[3];
            for (int i = 0; i < 3; i++) {
                u[i] = b[i] - a[i];
                v[i] = d[i] - a[i];
                centroid[i] = (a[i] + b[i] + d[i]) / 3;
            }
            n[0] = u[1] * v[2] - u[2] * v[1];
            n[1] = u[2] * v[0] - u[0] * v[2];
            n[2] = u[0] * v[1] - u[1] * v[0];
            EXPECT_GT(n[0] * centroid[0] + n[1] * centroid[1] + n[2] * centroid[2], 0.0);
        }
        // Each edge walked once each way: closed and consistently wound.
        for (const auto& e : edges) {
            EXPECT_EQ(e.second, 1);
            EXPECT_EQ(edges.count({e.first.second, e.first.first}), 1u);
        }
        // Only the first ten faces of a vertex count for its normal.
        for (int n : valence) {
            EXPECT_GE(n, 3);
            EXPECT_LE(n, 10);
        }
        for (const auto& p : mesh.vertices) EXPECT_LT(std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]) * c.scale, 4.0);
    }
}

// The bust reads as a figure: no taller than 3.5 on screen, and its vertices spent on the head,
// the top quarter of its height, rather than spread evenly over the body.
TEST_F(BuiltContent, TheBustSpendsItsVerticesOnTheHead) {
    TriangleMesh mesh = readMesh(readWholeFile(unpacked->path + "piba.fac"));
    ASSERT_FALSE(mesh.vertices.empty());
    double low = 1e9, high = -1e9;
    for (const auto& p : mesh.vertices) {
        low = std::min(low, p[2]);
        high = std::max(high, p[2]);
    }
    EXPECT_LE((high - low) * 0.1, 3.5);
    int head = 0;
    for (const auto& p : mesh.vertices) head += p[2] > high - 0.25 * (high - low);
    EXPECT_GT(head, 500);
}

TEST_F(BuiltContent, AdditiveSpritesFadeToPureBlackBeforeTheirEdges) {
    std::vector<std::string> names = {"Particle.bmp", "logo-principal.bmp"};
    for (int i = 0; i < 20; i++) {
        char name[32];
        snprintf(name, sizeof name, "explosion00%.2d.bmp", i);
        names.push_back(name);
    }
    for (const std::string& name : names) {
        Picture p = load(name);
        ASSERT_GT(p.width, 0) << name;
        int edge = 0;
        for (int i = 0; i < p.width; i++) {
            edge = std::max({edge, p.brightest(i, 0), p.brightest(i, p.height - 1), p.brightest(0, i),
                             p.brightest(p.width - 1, i)});
        }
        EXPECT_EQ(edge, 0) << name;
    }
    Picture particle = load("Particle.bmp");
    EXPECT_GE(particle.brightest(64, 64), 250);
    EXPECT_EQ(particle.at(64, 64, 0), particle.at(64, 64, 2));  // white: the faces tint it
    EXPECT_EQ(particle.brightest(64, 64 + 56), 0);  // black well inside the edge
}

// Counts the pixels of a picture that pass a test of their (r, g, b) and position.
template <typename Test>
int countPixels(const Picture& p, Test test) {
    int count = 0;
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < p.width; x++) count += test(p.at(x, y, 0), p.at(x, y, 1), p.at(x, y, 2), x, y) ? 1 : 0;
    return count;
}

// The sprite is 20 x 20 over the 4 x 4 grey square (its middle fifth), and the square's pieces
// cover it there: the blast has to spill well past them at once, then smoke, then go out.
TEST_F(BuiltContent, ExplosionSwellsPastTheSquareAtOnceThenSmokesAndFades) {
    std::vector<Picture> frames;
    for (int i = 0; i < 20; i++) {
        char name[32];
        snprintf(name, sizeof name, "explosion00%.2d.bmp", i);
        frames.push_back(load(name));
        ASSERT_EQ(frames.back().width, 256) << name;
    }
    auto lit = [](int r, int g, int b, int, int) { return std::max({r, g, b}) > 80; };
    auto litPastSquare = [](int r, int g, int b, int x, int y) {
        return std::max({r, g, b}) > 80 && (std::abs(x - 128) >= 26 || std::abs(y - 128) >= 26);
    };
    const int area = 256 * 256;
    EXPECT_GT(countPixels(frames[0], litPastSquare), area / 12);
    EXPECT_GT(countPixels(frames[2], litPastSquare), area / 4);
    EXPECT_GT(countPixels(frames[6], lit), 2 * countPixels(frames[0], lit));
    // Grey-brown smoke (neither the white core nor red flame) in the late frames.
    auto smoky = [](int r, int g, int b, int, int) {
        int brightest = std::max({r, g, b});
        return brightest > 30 && brightest < 200 && b * 10 >= r * 6 && g * 10 >= r * 7;
    };
    int smoke = 0;
    for (int i = 12; i <= 15; i++) smoke += countPixels(frames[i], smoky);
    EXPECT_GT(smoke, area / 5);
    EXPECT_EQ(countPixels(frames[4], smoky), 0);
    // Out by the end: the last frame shown is nearly black, the one after it black.
    auto visible = [](int r, int g, int b, int, int) { return std::max({r, g, b}) > 24; };
    EXPECT_EQ(countPixels(frames[18], visible), 0);
    EXPECT_LT(countPixels(frames[19], lit), countPixels(frames[10], lit) / 4);
}

// The logo panel is 9 wide and 10.44 tall: the emblem's ring is drawn that much wider than tall so
// that it shows round, and the name is bright enough to read when added at half strength.
TEST_F(BuiltContent, LogoIsDrawnForItsStretchedPanel) {
    Picture p = load("logo-principal.bmp");
    ASSERT_EQ(p.width, 256);
    auto ringSpan = [&](bool alongRow) {
        int first = -1, last = -1;
        for (int i = 0; i < 256; i++) {
            if ((alongRow ? p.at(i, 128, 2) : p.at(128, i, 2)) <= 150) continue;
            if (first < 0) first = i;
            last = i;
        }
        return last - first;
    };
    EXPECT_NEAR(double(ringSpan(true)) / ringSpan(false), 10.44 / 9, 0.04);
    auto brightSteel = [](int, int g, int b, int x, int y) {
        return x >= 20 && x < 236 && y >= 112 && y < 145 && g >= 200 && b >= 230;
    };
    EXPECT_GT(countPixels(p, brightSteel), 216 * 33 / 5);  // a fifth of the band across the middle
}

// The program's icons: the same bytes each run, each PNG square, round (clear corners, an opaque
// middle with the emblem's bright star), and a Windows icon holding the sizes Windows asks for.
TEST(ContentGenerator, TheIconsAreTheSameEachRunAndShowTheEmblemOnARoundPlate) {
    ScratchDirectory first, second;
    ToolRun a = runTool(builtGenerator(), {"--icons", first.path});
    ToolRun b = runTool(builtGenerator(), {"--icons", second.path});
    ASSERT_EQ(a.exitStatus, 0) << a.errorOutput;
    ASSERT_EQ(b.exitStatus, 0) << b.errorOutput;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        std::string name = "merivanth-" + std::to_string(size) + ".png";
        std::string bytes = readWholeFile(first.path + name);
        EXPECT_TRUE(bytes == readWholeFile(second.path + name)) << name << " differs between runs";
        EXPECT_TRUE(bytes == readWholeFile(std::string(MERIVANTH_BUILD_DIR) + "icons/" + name))
            << name << " differs from the build's";
        png_image image;
        memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) << image.message;
        image.format = PNG_FORMAT_RGBA;
        std::vector<unsigned char> rgba(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) << image.message;
        ASSERT_EQ(int(image.width), size);
        ASSERT_EQ(int(image.height), size);
        auto pixel = [&](int x, int y) { return &rgba[(size_t(y) * size + x) * 4]; };
        for (int corner : {0, size - 1}) {
            EXPECT_EQ(pixel(corner, 0)[3], 0);
            EXPECT_EQ(pixel(corner, size - 1)[3], 0);
        }
        const unsigned char* middle = pixel(size / 2, size / 2);
        EXPECT_EQ(middle[3], 255);
        EXPECT_GT(std::max({middle[0], middle[1], middle[2]}), 200);
        // The ring, bright blue, on the plate's horizontal midline.
        int ringPixels = 0;
        for (int x = 0; x < size / 2; x++) {
            const unsigned char* p = pixel(x, size / 2);
            if (p[3] == 255 && p[2] > 180 && p[2] > p[0] + 60) ringPixels++;
        }
        EXPECT_GT(ringPixels, 0);
    }
    std::string ico = readWholeFile(first.path + "merivanth.ico");
    ASSERT_GE(ico.size(), 6u + 4 * 16);
    EXPECT_EQ(ico.substr(0, 6), std::string("\0\0\1\0\4\0", 6));
    const int sides[] = {16, 32, 48, 0};  // 0 stands for 256
    for (int i = 0; i < 4; i++) {
        const unsigned char* entry = reinterpret_cast<const unsigned char*>(ico.data()) + 6 + 16 * i;
        EXPECT_EQ(entry[0], sides[i]);
        EXPECT_EQ(entry[1], sides[i]);
        uint32_t size = entry[8] | entry[9] << 8 | entry[10] << 16 | uint32_t(entry[11]) << 24;
        uint32_t offset = entry[12] | entry[13] << 8 | entry[14] << 16 | uint32_t(entry[15]) << 24;
        ASSERT_LE(size_t(offset) + size, ico.size());
        // The small ones as 32-bit DIBs of twice the height, 256 as PNG.
        std::string body = ico.substr(offset, size);
        if (sides[i] == 0) {
            EXPECT_EQ(body.substr(1, 3), "PNG");
        } else {
            EXPECT_EQ(body[0], 40);
            EXPECT_EQ(body[8], char(2 * sides[i]));
            EXPECT_EQ(body[14], 32);
        }
    }
}

}  // namespace

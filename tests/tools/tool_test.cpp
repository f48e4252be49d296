// merivanth-tool, run as the build and people run it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "services/archive_reader.h"
#include "tool_process.h"

namespace {

void putInt32(std::string& bytes, size_t at, int32_t value) {
    for (int i = 0; i < 4; i++) bytes[at + i] = char(uint32_t(value) >> (8 * i));
}

class ToolTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(work.path.empty()); }
    std::string file(const std::string& name, const std::string& bytes) {
        writeWholeFile(work.path + name, bytes);
        return work.path + name;
    }
    ToolRun tool(const std::vector<std::string>& args) { return runTool(builtTool(), args); }
    ScratchDirectory work;
};

TEST_F(ToolTest, PackListAndUnpackRoundTrip) {
    ASSERT_EQ(std::system(("mkdir '" + work.path + "sub'").c_str()), 0);
    const std::vector<std::pair<std::string, std::string>> files = {
        {"sub/Particle.bmp", std::string("BM\0\0\xff", 5) + std::string(5000, 'p')},
        {"empty.txt", ""},
        {"step.wav", "RIFF"},
    };
    std::vector<std::string> args = {"pack", work.path + "out.dat"};
    for (const auto& f : files) args.push_back(file(f.first, f.second));
    ToolRun pack = tool(args);
    ASSERT_EQ(pack.exitStatus, 0) << pack.errorOutput;

    // The demo's reader accepts what the writer wrote, names being the base names.
    std::string archive = readWholeFile(work.path + "out.dat");
    ArchiveDirectory directory;
    ASSERT_EQ(readArchiveDirectory(reinterpret_cast<const unsigned char*>(archive.data()), archive.size(), &directory), 0);
    ASSERT_EQ(directory.count, 3);
    EXPECT_STREQ(directory.entries[0].name, "Particle.bmp");
    EXPECT_EQ(directory.entries[0].size, 5005);
    EXPECT_EQ(directory.headerBytes + directory.dataBytes, int64_t(archive.size()));

    ToolRun list = tool({"list", work.path + "out.dat"});
    EXPECT_EQ(list.exitStatus, 0);
    EXPECT_NE(list.output.find("5005  Particle.bmp"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("0  empty.txt"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("3 entries"), std::string::npos) << list.output;

    ScratchDirectory into;
    ToolRun unpack = tool({"unpack", work.path + "out.dat", into.path});
    ASSERT_EQ(unpack.exitStatus, 0) << unpack.errorOutput;
    EXPECT_EQ(into.entries().size(), 3u);
    EXPECT_EQ(readWholeFile(into.path + "Particle.bmp"), files[0].second);
    EXPECT_EQ(readWholeFile(into.path + "empty.txt"), "");
    EXPECT_EQ(readWholeFile(into.path + "step.wav"), "RIFF");

    // A list file stands for its lines; the same files give the same bytes.
    file("files.list", work.path + "sub/Particle.bmp\n" + work.path + "empty.txt\n" + work.path + "step.wav\n");
    ASSERT_EQ(tool({"pack", work.path + "again.dat", "@" + work.path + "files.list"}).exitStatus, 0);
    EXPECT_EQ(readWholeFile(work.path + "again.dat"), archive);
}

TEST_F(ToolTest, PackRefusesWhatTheDemoWouldRefuseAndLeavesNoArchive) {
    ASSERT_EQ(std::system(("mkdir '" + work.path + "sub'").c_str()), 0);
    std::vector<std::string> tooMany = {"pack", work.path + "out.dat"};
    for (int i = 0; i < 101; i++) tooMany.push_back(file("f" + std::to_string(i), "x"));
    const struct {
        const char* what;
        std::vector<std::string> args;
    } cases[] = {
        {"101 files", tooMany},
        {"a name of 100 characters", {"pack", work.path + "out.dat", file(std::string(100, 'n'), "x")}},
        {"no base name", {"pack", work.path + "out.dat", work.path}},
        {"a missing file", {"pack", work.path + "out.dat", work.path + "missing.bmp"}},
        {"a missing list", {"pack", work.path + "out.dat", "@" + work.path + "missing.list"}},
        // Read to the end, a device never ends.
        {"a device", {"pack", work.path + "out.dat", "/dev/zero"}},
        {"a directory", {"pack", work.path + "out.dat", work.path + "sub"}},
        {"two files of one base name", {"pack", work.path + "out.dat", file("x.bmp", "1"), file("sub/x.bmp", "2")}},
        {"an empty list", {"pack", work.path + "out.dat", "@" + file("empty.list", "")}},
    };
    for (const auto& c : cases) {
        ToolRun run = tool(c.args);
        EXPECT_EQ(run.exitStatus, 1) << c.what;
        EXPECT_FALSE(run.errorOutput.empty()) << c.what;
        EXPECT_TRUE(readWholeFile(work.path + "out.dat").empty()) << c.what;
        EXPECT_TRUE(readWholeFile(work.path + "out.dat.part").empty()) << c.what;
    }
    // 99 characters is the longest name that fits.
    EXPECT_EQ(tool({"pack", work.path + "out.dat", file(std::string(99, 'n'), "x")}).exitStatus, 0);
}

TEST_F(ToolTest, UnpackRefusesBadArchivesAndWritesNothing) {
    std::string good = "";
    {
        file("a.txt", "aaaa");
        ASSERT_EQ(tool({"pack", work.path + "good.dat", work.path + "a.txt"}).exitStatus, 0);
        good = readWholeFile(work.path + "good.dat");
    }
    std::string negative = good, hostile = good;
    putInt32(negative, 0, -3);
    hostile.replace(4, 6, "../a.t");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"short data", good.substr(0, good.size() - 1)},
        {"negative count", negative},
        {"name with a slash", hostile},
    };
    for (const auto& c : cases) {
        ScratchDirectory into;
        ToolRun run = tool({"unpack", file("bad.dat", c.bytes), into.path});
        EXPECT_EQ(run.exitStatus, 1) << c.what;
        EXPECT_NE(run.errorOutput.find("bad.dat"), std::string::npos) << c.what;
        EXPECT_TRUE(into.entries().empty()) << c.what;
    }
    EXPECT_EQ(tool({"list", work.path + "bad.dat"}).exitStatus, 1);
    EXPECT_EQ(tool({"list", work.path + "missing.dat"}).exitStatus, 1);
}

TEST_F(ToolTest, UnpackChecksItsDirectoryOnceAndMakesAMissingOne) {
    file("a.txt", "aaaa");
    file("b.txt", "bb");
    ASSERT_EQ(tool({"pack", work.path + "two.dat", work.path + "a.txt", work.path + "b.txt"}).exitStatus, 0);

    ToolRun made = tool({"unpack", work.path + "two.dat", work.path + "new/deeper"});
    EXPECT_EQ(made.exitStatus, 0) << made.errorOutput;
    EXPECT_EQ(readWholeFile(work.path + "new/deeper/a.txt"), "aaaa");
    EXPECT_EQ(readWholeFile(work.path + "new/deeper/b.txt"), "bb");

    ToolRun intoFile = tool({"unpack", work.path + "two.dat", work.path + "a.txt"});
    EXPECT_EQ(intoFile.exitStatus, 1);
    EXPECT_EQ(intoFile.errorOutput, "merivanth-tool unpack: " + work.path + "a.txt: not a directory\n");
    EXPECT_EQ(readWholeFile(work.path + "a.txt"), "aaaa");

    // A refused archive makes no directory.
    ToolRun refused = tool({"unpack", file("bad.dat", "\x01"), work.path + "never"});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_FALSE(std::filesystem::exists(work.path + "never"));
}

TEST_F(ToolTest, BitmapWritesThePictureTopRowFirst) {
    // 2 x 2, 24 bits, stored bottom row first with rows padded to 8 bytes:
    // top row red, green; bottom row blue, white.
    std::string bmp = std::string("BM", 2) + std::string(52, '\0');
    putInt32(bmp, 2, 54 + 16);
    putInt32(bmp, 10, 54);
    putInt32(bmp, 14, 40);
    putInt32(bmp, 18, 2);
    putInt32(bmp, 22, 2);
    bmp[26] = 1;
    bmp[28] = 24;
    putInt32(bmp, 34, 16);
    bmp += std::string("\xff\x00\x00\xff\xff\xff\0\0", 8);  // blue, white (B, G, R)
    bmp += std::string("\x00\x00\xff\x00\xff\x00\0\0", 8);  // red, green
    ToolRun run = tool({"bitmap", file("tiny.bmp", bmp), "--ppm", work.path + "tiny.ppm"});
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(readWholeFile(work.path + "tiny.ppm"),
              std::string("P6\n2 2\n255\n") + std::string("\xff\0\0\0\xff\0\0\0\xff\xff\xff\xff", 12));

    ToolRun bad = tool({"bitmap", file("bad.bmp", "BM not really"), "--ppm", work.path + "bad.ppm"});
    EXPECT_EQ(bad.exitStatus, 1);
    EXPECT_NE(bad.errorOutput.find("cannot be decoded"), std::string::npos);
    EXPECT_TRUE(readWholeFile(work.path + "bad.ppm").empty());

    ToolRun missing = tool({"bitmap", work.path + "missing.bmp", "--ppm", work.path + "bad.ppm"});
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_NE(missing.errorOutput.find("cannot be opened"), std::string::npos) << missing.errorOutput;
}

TEST_F(ToolTest, CommandLines) {
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{}, 2},
        {{"frobnicate"}, 2},
        {{"pack"}, 2},
        {{"list"}, 2},
        {{"list", "a", "b"}, 2},
        {{"unpack", "a"}, 2},
        {{"bitmap", "a.bmp", "b.ppm"}, 2},
        {{"bitmap", "a.bmp", "--png", "b.ppm"}, 2},
        {{"--help"}, 0},
        {{"--version"}, 0},
        {{"pack", "--help"}, 0},
        {{"pack", "out.dat"}, 2},
        {{"inspect", "a.fac", "--scale", "nan"}, 2},
        {{"inspect", "a.fac", "--scale", "inf"}, 2},
        {{"inspect", "a.fac", "--scale", "0"}, 2},
        {{"inspect", "a.fac", "--scale", "-0.5"}, 2},
    };
    for (const auto& c : cases) {
        ToolRun run = tool(c.args);
        std::string line;
        for (const std::string& arg : c.args) line += arg + " ";
        EXPECT_EQ(run.exitStatus, c.status) << line;
    }
    EXPECT_EQ(tool({"--version"}).output.rfind("merivanth-tool ", 0), 0u);
    ToolRun help = tool({"--help"});
    for (const char* command : {"pack", "list", "unpack", "bitmap"}) {
        EXPECT_NE(help.output.find(std::string("  ") + command + " "), std::string::npos) << command;
    }
}

}  // namespace

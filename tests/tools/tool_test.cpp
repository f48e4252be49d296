// merivanth-tool, run as the build and people run it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>

#include "services/archive_reader.h"
#include "tool_process.h"

namespace {

// Runs the built command-line tool as a child process on files made in scratch directories and
// checks its exit status, its messages and what it leaves on disk. Success is status 0, a refused
// or failed job is 1 and a bad command line is 2. Most tests first pack a good archive, then
// damage it or put an obstacle in the way of the next command. Archives and bitmaps are also built
// by hand, through a helper that stores 32-bit values lowest byte first at a given offset and
// needs the string to be long enough already.
void putInt32(std::string& bytes, size_t at, int32_t value) {
    for (int i = 0; i < 4; i++) bytes[at + i] = char(uint32_t(value) >> (8 * i));
}

// GoogleTest builds a new fixture object for each test, so each test starts with its own scratch
// directory and file names can be reused between tests.
class ToolTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running. With an empty path, every name below
    // would resolve against the current directory instead.
    void SetUp() override { ASSERT_FALSE(work.path.empty()); }
    // Returns the full path, so a call can stand directly in an argument list. The path is plain
    // concatenation and relies on work.path ending in a slash.
    std::string file(const std::string& name, const std::string& bytes) {
        writeWholeFile(work.path + name, bytes);
        return work.path + name;
    }
    // A sparse file of that size.
    std::string sized(const std::string& name, int64_t size) {
        std::string path = file(name, "");
        std::filesystem::resize_file(path, uint64_t(size));
        return path;
    }
    ToolRun tool(const std::vector<std::string>& args) { return runTool(builtTool(), args); }
    ScratchDirectory work;
};

TEST_F(ToolTest, PackListAndUnpackRoundTrip) {
    ASSERT_EQ(std::system(("mkdir '" + work.path + "sub'").c_str()), 0);
    // The first content holds NUL bytes, so its length is given explicitly: 5 + 5000 = 5005 bytes.
    // The empty file checks that an entry without data survives the round trip.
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
    // The tool's output goes through the reader's own parser, so writer and reader cannot drift
    // apart unnoticed.
    ASSERT_EQ(readArchiveDirectory(reinterpret_cast<const unsigned char*>(archive.data()), archive.size(), &directory), 0);
    ASSERT_EQ(directory.count, 3);
    EXPECT_STREQ(directory.entries[0].name, "Particle.bmp");
    EXPECT_EQ(directory.entries[0].size, 5005);
    // The directory must account for the whole file: 4 + 3 * 104 = 316 header bytes and 5005 + 0 +
    // 4 = 5009 data bytes make 5325.
    EXPECT_EQ(directory.headerBytes + directory.dataBytes, int64_t(archive.size()));

    ToolRun list = tool({"list", work.path + "out.dat"});
    EXPECT_EQ(list.exitStatus, 0);
    EXPECT_NE(list.output.find("5005  Particle.bmp"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("0  empty.txt"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("3 entries"), std::string::npos) << list.output;

    ScratchDirectory into;
    ToolRun unpack = tool({"unpack", work.path + "out.dat", into.path});
    ASSERT_EQ(unpack.exitStatus, 0) << unpack.errorOutput;
    // Three entries directly in the target: the "sub/" of the first input was dropped when
    // packing.
    EXPECT_EQ(into.entries().size(), 3u);
    EXPECT_EQ(readWholeFile(into.path + "Particle.bmp"), files[0].second);
    EXPECT_EQ(readWholeFile(into.path + "empty.txt"), "");
    EXPECT_EQ(readWholeFile(into.path + "step.wav"), "RIFF");

    // A list file stands for its lines; the same files give the same bytes.
    file("files.list", work.path + "sub/Particle.bmp\n" + work.path + "empty.txt\n" + work.path + "step.wav\n");
    ASSERT_EQ(tool({"pack", work.path + "again.dat", "@" + work.path + "files.list"}).exitStatus, 0);
    // Equal bytes mean that nothing which varies between runs, such as a time or the output's own
    // name, gets into an archive.
    EXPECT_EQ(readWholeFile(work.path + "again.dat"), archive);
}

TEST_F(ToolTest, PackRefusesWhatTheDemoWouldRefuseAndLeavesNoArchive) {
    ASSERT_EQ(std::system(("mkdir '" + work.path + "sub'").c_str()), 0);
    std::vector<std::string> tooMany = {"pack", work.path + "out.dat"};
    // The names f0 to f100 are all different and usable, so only their number can be the reason
    // for the refusal.
    for (int i = 0; i < 101; i++) tooMany.push_back(file("f" + std::to_string(i), "x"));
    // The initialisers create the input files, so all of them exist before the first case runs.
    // The second file of a clashing pair goes into "sub", which lets both exist even where the
    // file system ignores case. The case without a base name passes the directory path itself:
    // nothing follows its last slash.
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
        // One file on Windows.
        {"two names that differ only in case", {"pack", work.path + "out.dat", file("Sky.bmp", "1"), file("sub/sky.BMP", "2")}},
        // Larger than any sound the demo could play; a sparse file, read no further than its size.
        {"a sound too large", {"pack", work.path + "out.dat", sized("huge.wav", ARCHIVE_MAX_SOUND_BYTES + 1)}},
        {"a model too large", {"pack", work.path + "out.dat", sized("huge.pfc", ARCHIVE_MAX_MODEL_BYTES + 1)}},
    };
    // All cases share one output path, which must stay absent throughout. The packs that succeed
    // therefore come after the loop, since they create out.dat.
    for (const auto& c : cases) {
        ToolRun run = tool(c.args);
        EXPECT_EQ(run.exitStatus, 1) << c.what;
        EXPECT_FALSE(run.errorOutput.empty()) << c.what;
        EXPECT_TRUE(readWholeFile(work.path + "out.dat").empty()) << c.what;
        // The archive is first written under this temporary name, so a failure halfway must remove
        // it too.
        EXPECT_TRUE(readWholeFile(work.path + "out.dat.part").empty()) << c.what;
    }
    // 99 characters is the longest name that fits; a picture may be larger than a sound.
    EXPECT_EQ(tool({"pack", work.path + "out.dat", file(std::string(99, 'n'), "x"),
                    sized("big.bmp", ARCHIVE_MAX_SOUND_BYTES + 1)}).exitStatus, 0);
}

// Names go to the terminal with their control bytes escaped: a name from Windows-1252 may hold
// bytes that an 8-bit terminal takes for controls (0x9b starts a sequence there, as ESC [ does).
TEST_F(ToolTest, ListPrintsControlBytesEscaped) {
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // \x9b would swallow the 2.
    std::string name = "a\x9b" "2Jb\x85.bmp";
    ASSERT_EQ(tool({"pack", work.path + "odd.dat", file(name, "x")}).exitStatus, 0);
    ToolRun list = tool({"list", work.path + "odd.dat"});
    EXPECT_EQ(list.exitStatus, 0);
    EXPECT_NE(list.output.find("1  a\\x9b2Jb\\x85.bmp\n"), std::string::npos) << list.output;
    // A name with C0 controls is refused from the directory, and none of it is printed.
    std::string bytes(4 + 104 + 1, '\0');
    putInt32(bytes, 0, 1);
    bytes.replace(4, 8, "\x1b[2Jx.bmp");
    putInt32(bytes, 4 + 100, 1);
    ToolRun refused = tool({"list", file("escape.dat", bytes)});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.output, "");
    EXPECT_EQ(refused.errorOutput.find('\x1b'), std::string::npos) << refused.errorOutput;
}

TEST_F(ToolTest, UnpackRefusesBadArchivesAndWritesNothing) {
    std::string good = "";
    {
        file("a.txt", "aaaa");
        ASSERT_EQ(tool({"pack", work.path + "good.dat", work.path + "a.txt"}).exitStatus, 0);
        good = readWholeFile(work.path + "good.dat");
    }
    std::string negative = good, hostile = good;
    // The entry count is the first four bytes; -3 is stored as fd ff ff ff.
    putInt32(negative, 0, -3);
    // The first entry's name starts at byte 4, right after the count. Six characters replace the
    // six bytes "a.txt" and its NUL, so the length stays the same and the name becomes "../a.t".
    hostile.replace(4, 6, "../a.t");
    // The good archive is 4 + 104 + 4 = 112 bytes. Without its last byte, three data bytes remain
    // for an entry that claims four.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"short data", good.substr(0, good.size() - 1)},
        {"negative count", negative},
        {"name with a slash", hostile},
    };
    for (const auto& c : cases) {
        // A new directory per case, so a file written by one case cannot be blamed on another.
        ScratchDirectory into;
        ToolRun run = tool({"unpack", file("bad.dat", c.bytes), into.path});
        EXPECT_EQ(run.exitStatus, 1) << c.what;
        EXPECT_NE(run.errorOutput.find("bad.dat"), std::string::npos) << c.what;
        EXPECT_TRUE(into.entries().empty()) << c.what;
    }
    // bad.dat still holds the last case, the name with a slash, so listing must refuse it as
    // unpacking does.
    EXPECT_EQ(tool({"list", work.path + "bad.dat"}).exitStatus, 1);
    EXPECT_EQ(tool({"list", work.path + "missing.dat"}).exitStatus, 1);
}

TEST_F(ToolTest, UnpackChecksItsDirectoryOnceAndMakesAMissingOne) {
    file("a.txt", "aaaa");
    file("b.txt", "bb");
    ASSERT_EQ(tool({"pack", work.path + "two.dat", work.path + "a.txt", work.path + "b.txt"}).exitStatus, 0);

    // Neither "new" nor "deeper" exists yet, so both levels have to be made.
    ToolRun made = tool({"unpack", work.path + "two.dat", work.path + "new/deeper"});
    EXPECT_EQ(made.exitStatus, 0) << made.errorOutput;
    EXPECT_EQ(readWholeFile(work.path + "new/deeper/a.txt"), "aaaa");
    EXPECT_EQ(readWholeFile(work.path + "new/deeper/b.txt"), "bb");

    ToolRun intoFile = tool({"unpack", work.path + "two.dat", work.path + "a.txt"});
    EXPECT_EQ(intoFile.exitStatus, 1);
    // The whole error output is compared, not searched: with two entries in the archive, a
    // complaint per entry would fail here.
    EXPECT_EQ(intoFile.errorOutput, "merivanth-tool unpack: " + work.path + "a.txt: not a directory\n");
    EXPECT_EQ(readWholeFile(work.path + "a.txt"), "aaaa");

    // A refused archive makes no directory.
    ToolRun refused = tool({"unpack", file("bad.dat", "\x01"), work.path + "never"});
    // One byte is too short for the four-byte count, so the refusal has to come before the target
    // directory is made.
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_FALSE(std::filesystem::exists(work.path + "never"));
}

TEST_F(ToolTest, BitmapWritesThePictureTopRowFirst) {
    // 2 x 2, 24 bits, stored bottom row first with rows padded to 8 bytes:
    // top row red, green; bottom row blue, white.
    std::string bmp = std::string("BM", 2) + std::string(52, '\0');
    // A 14-byte file header and a 40-byte info header put the pixels at byte 54. Two pixels take 6
    // bytes, padded to 8, so two rows add 16 and the file has 70 bytes.
    putInt32(bmp, 2, 54 + 16);
    putInt32(bmp, 10, 54);
    putInt32(bmp, 14, 40);
    putInt32(bmp, 18, 2);
    // A positive height means that the bottom row is stored first, which is the order the tool has
    // to turn round.
    putInt32(bmp, 22, 2);
    bmp[26] = 1;
    bmp[28] = 24;
    putInt32(bmp, 34, 16);
    bmp += std::string("\xff\x00\x00\xff\xff\xff\0\0", 8);  // blue, white (B, G, R)
    bmp += std::string("\x00\x00\xff\x00\xff\x00\0\0", 8);  // red, green
    ToolRun run = tool({"bitmap", file("tiny.bmp", bmp), "--ppm", work.path + "tiny.ppm"});
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    // PPM holds R, G, B from the top row down without padding, so the 16 stored bytes become 12:
    // red, green, blue, white. The length is explicit because the pixels contain NUL bytes.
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

// A shell line's exit status, with a time limit: what waits on a FIFO would never end.
int statusOf(const std::string& line) {
    // The line goes to the shell as it is, so callers must quote their paths. When the time runs
    // out, timeout exits with 124, which matches neither status the tests expect.
    int status = std::system(("timeout 20 " + line + " > /dev/null 2>&1").c_str());
    // std::system returns a wait status, from which the exit code has to be extracted. A shell
    // that did not exit normally gives -1, which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ToolTest, PackNeverReplacesWhatIsNotAnArchiveToBe) {
    std::string input = file("a.pfc", "aaaa");
    ASSERT_EQ(mkfifo((work.path + "fifo").c_str(), 0600), 0);
    ASSERT_EQ(symlink(input.c_str(), (work.path + "link.dat").c_str()), 0);
    ASSERT_EQ(std::system(("mkdir '" + work.path + "dir'").c_str()), 0);
    // The last case spells the input as directory/../directory/a.pfc. Comparing path strings would
    // miss it, so the tool has to recognise the file itself. The link also points to the input but
    // must be refused for being a link.
    const struct {
        const char* what;
        std::string out;
        const char* says;
    } cases[] = {
        {"a FIFO", work.path + "fifo", "exists and is not a regular file"},
        {"a link", work.path + "link.dat", "exists and is not a regular file"},
        {"a directory", work.path + "dir", "exists and is not a regular file"},
        {"its own input", input, "is one of the files to pack"},
        {"its input by another name", work.path + "../" + std::filesystem::path(work.path).parent_path().filename().string() +
                                          "/a.pfc", "is one of the files to pack"},
    };
    for (const auto& c : cases) {
        ToolRun run = tool({"pack", c.out, input});
        EXPECT_EQ(run.exitStatus, 1) << c.what;
        EXPECT_NE(run.errorOutput.find(c.says), std::string::npos) << c.what << ": " << run.errorOutput;
        // The output is checked before the temporary file is opened, so a refusal leaves none
        // behind.
        EXPECT_FALSE(std::filesystem::exists(c.out + ".part")) << c.what;
    }
    EXPECT_EQ(readWholeFile(input), "aaaa");
    EXPECT_TRUE(std::filesystem::is_fifo(work.path + "fifo"));
    // Renaming over a link replaces the link and leaves its target alone, so the input's unchanged
    // content would not reveal that.
    EXPECT_TRUE(std::filesystem::is_symlink(work.path + "link.dat"));
    // A regular file is replaced whole.
    std::string old = file("old.dat", "old");
    EXPECT_EQ(tool({"pack", old, input}).exitStatus, 0);
    EXPECT_NE(readWholeFile(old), "old");
}

TEST_F(ToolTest, EveryCommandReadsRegularFilesOnly) {
    ASSERT_EQ(mkfifo((work.path + "fifo.pfc").c_str(), 0600), 0);
    // The links carry model file names but lead to an endless device: the tool has to judge what a
    // path leads to, not its name.
    ASSERT_EQ(symlink("/dev/zero", (work.path + "zero.pfc").c_str()), 0);
    ASSERT_EQ(symlink("/dev/zero", (work.path + "zero.fac").c_str()), 0);
    file("a.txt", "a");
    std::string t = "'" + builtTool() + "' ";
    std::string fifo = "'" + work.path + "fifo.pfc' ";
    const std::string lines[] = {
        t + "list " + fifo,
        t + "unpack " + fifo + "'" + work.path + "out'",
        t + "bitmap " + fifo + "--ppm '" + work.path + "x.ppm'",
        t + "inspect " + fifo,
        t + "inspect '" + work.path + "zero.pfc'",
        t + "inspect '" + work.path + "zero.fac'",
        t + "pack '" + work.path + "o.dat' " + fifo,
        t + "pack '" + work.path + "o.dat' '@" + work.path + "fifo.pfc'",
        t + "list '" + work.path + "zero.pfc'",
    };
    // The status must be exactly 1. A command that hung on the FIFO or read the device without end
    // would be stopped with 124.
    for (const std::string& line : lines) EXPECT_EQ(statusOf(line), 1) << line;
    EXPECT_FALSE(std::filesystem::exists(work.path + "o.dat"));
    EXPECT_FALSE(std::filesystem::exists(work.path + "out"));
}

TEST_F(ToolTest, UnpackNeverWritesThroughALinkInItsDirectory) {
    std::string a = file("a.txt", "new");
    std::string b = file("b.txt", "bb");
    ASSERT_EQ(tool({"pack", work.path + "two.dat", a, b}).exitStatus, 0);
    ScratchDirectory into;
    std::string victim = file("victim", "keep");
    ASSERT_EQ(symlink(victim.c_str(), (into.path + "a.txt").c_str()), 0);
    // This link's target does not exist. Opening the link for writing in the ordinary way would
    // create that target outside the directory, which the check on "nothing-yet" would catch.
    ASSERT_EQ(symlink((work.path + "nothing-yet").c_str(), (into.path + "b.txt").c_str()), 0);
    ToolRun run = tool({"unpack", work.path + "two.dat", into.path});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.errorOutput.find("cannot create " + into.path + "a.txt"), std::string::npos) << run.errorOutput;
    EXPECT_EQ(readWholeFile(victim), "keep");
    EXPECT_FALSE(std::filesystem::exists(work.path + "nothing-yet"));
    EXPECT_TRUE(std::filesystem::is_symlink(into.path + "a.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink(into.path + "b.txt"));
    // A regular file in the way is replaced, as the demo's unpacking always did.
    ScratchDirectory again;
    // The old content is longer on purpose: written over it without truncation, "new" would leave
    // "newer and longer".
    writeWholeFile(again.path + "a.txt", "older and longer");
    EXPECT_EQ(tool({"unpack", work.path + "two.dat", again.path}).exitStatus, 0);
    EXPECT_EQ(readWholeFile(again.path + "a.txt"), "new");
}

TEST_F(ToolTest, OutputThatCannotBeWrittenEndsWithStatusOne) {
    file("a.txt", "a");
    ASSERT_EQ(tool({"pack", work.path + "one.dat", work.path + "a.txt"}).exitStatus, 0);
    // One triangle with a colour and a normal, enough for inspect to succeed when its output can
    // be written.
    file("m.pfc", "PLANAR_FACE NVERTEX 3 VERTEX 0 0 0 0 VERTEX 1 1 0 0 VERTEX 2 0 1 0 COLOR 1 1 1 1 NORMAL 0 0 1");
    std::string t = "'" + builtTool() + "' ";
    for (const std::string& args : {"list '" + work.path + "one.dat'", std::string("--help"), std::string("--version"),
                                    "inspect '" + work.path + "m.pfc'", std::string("pack --help")}) {
        // Every write to /dev/full fails for lack of space. Buffered output may not meet that
        // error until it is flushed, so the tool has to check the flush as well as its prints.
        int status = std::system((t + args + " > /dev/full 2> /dev/null").c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1) << args;
        // The same command with a working output must succeed, which shows that the 1 above came
        // from the output alone.
        EXPECT_EQ(statusOf(t + args), 0) << args;
    }
}

TEST_F(ToolTest, NamesWindowsWouldTakeOtherwiseAreRefusedEverywhere) {
    for (const char* name : {"NUL", "nul.txt", "AUX", "Con.bmp", "PRN.tar.gz", "COM1", "com9.wav", "LPT1.pfc",
                             "COM0", "lpt0.bmp", "CONIN$", "conout$.txt", "C:evil", "a:stream",
                             "Merivanths.bmp.", "step.wav ", "a<b", "a>b", "a?b", "a*b", "a|b", "a\"b",
                             "tab\tname", "\x1b]0;title\x07", "\x1b[2J.bmp"}) {
        // The file really exists under the odd name, so a refusal cannot be put down to a missing
        // input.
        ScratchDirectory holder;
        writeWholeFile(holder.path + name, "x");
        ToolRun run = tool({"pack", work.path + "names.dat", holder.path + name});
        EXPECT_EQ(run.exitStatus, 1) << name;
        EXPECT_NE(run.errorOutput.find("unusable entry name"), std::string::npos) << name << run.errorOutput;
    }
    // Names near them are names like any other.
    std::vector<std::string> args = {"pack", work.path + "fine.dat"};
    // Each one just misses a rule: a letter too many in NULL, two digits in COM10, no digit in
    // LPT, no dollar sign in CONIN. They are packed together, so status 0 means that all eight
    // were accepted.
    for (const char* name : {"NULL", "aux2.txt", "COM10", "LPT", "con-tenido.bmp", ".hidden", "a.b.c", "CONIN"}) {
        args.push_back(file(name, "x"));
    }
    ToolRun fine = tool(args);
    EXPECT_EQ(fine.exitStatus, 0) << fine.errorOutput;
}

TEST_F(ToolTest, CommandLines) {
    // The test creates none of the files named here, so a 2 shows that the arguments were rejected
    // as such, not the files. Naming no inputs to pack is a usage error, while an empty list file,
    // tested above, gives 1. NaN has a case of its own because it compares false with everything,
    // so a plain "not above zero" test written as <= 0 would let it through.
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
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(tool({"--version"}).output.rfind("merivanth-tool ", 0), 0u);
    ToolRun help = tool({"--help"});
    for (const char* command : {"pack", "list", "unpack", "bitmap"}) {
        // The two leading spaces keep "pack" from being found inside "unpack".
        EXPECT_NE(help.output.find(std::string("  ") + command + " "), std::string::npos) << command;
    }
}

}  // namespace

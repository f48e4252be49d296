// The data archive: unpacking into the run's private directory, refusing damaged or hostile
// archives before writing anything, and cleaning up at quit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "services/archive.h"
#include "demo/start/demo_window.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "support/scratch_directory.h"

namespace {

struct FakeEntry {
    std::string name;
    std::string data;
};

void putInt32(std::string& bytes, size_t at, int32_t value) {
    for (int i = 0; i < 4; i++) bytes[at + i] = char(uint32_t(value) >> (8 * i));
}

// An archive in the demo's format; names are copied as they are, even the ones the demo refuses.
std::string archiveBytes(const std::vector<FakeEntry>& entries) {
    std::string bytes(4 + 104 * entries.size(), '\0');
    putInt32(bytes, 0, int32_t(entries.size()));
    for (size_t i = 0; i < entries.size(); i++) {
        bytes.replace(4 + 104 * i, entries[i].name.size(), entries[i].name);
        putInt32(bytes, 4 + 104 * i + 100, int32_t(entries[i].data.size()));
    }
    for (const FakeEntry& entry : entries) bytes += entry.data;
    return bytes;
}

class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(work.path.empty());
        ASSERT_FALSE(temp.path.empty());
        pointTempAt(temp.path);
        startDirectory = platformCurrentDirectory();
        ASSERT_EQ(platformSetCurrentDirectory(work.path), 0);
        platformSetDialogsEnabled(false);
        platformClearRecordedMessages();
        keepRunning = 1;
    }
    void TearDown() override {
        deleteUnpackedFiles();
        platformSetCurrentDirectory(startDirectory);
        pointTempAt("");
    }
    std::string writeArchive(const std::string& bytes) {
        std::string path = work.path + "merivanth.dat";
        writeWholeFile(path, bytes);
        return path;
    }
    void expectNoMessage() { EXPECT_TRUE(platformRecordedMessages().empty()); }
    void expectOneFailure(int result) {
        EXPECT_EQ(result, -1);
        ASSERT_EQ(platformRecordedMessages().size(), 1u);
        EXPECT_EQ(platformRecordedMessages()[0].text, "Error de puta madre");
        EXPECT_EQ(platformRecordedMessages()[0].caption, "Error");
        EXPECT_EQ(platformRecordedMessages()[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
    }
    // Every regular file below TEMP, wherever it is.
    std::vector<std::string> filesUnderTemp() const {
        std::vector<std::string> files;
        for (const auto& item : std::filesystem::recursive_directory_iterator(temp.path)) {
            if (item.is_regular_file()) files.push_back(item.path().string());
        }
        return files;
    }
    ScratchDirectory work;  // current directory, where the archive lies
    ScratchDirectory temp;  // TEMP
    std::string startDirectory;
};

// Unpacked ahead, on a thread of its own: the start-up's unpacking then finds the files there,
// and a run that never gets to it still leaves nothing.
TEST_F(ArchiveTest, AnUnpackingPreparedAheadIsTakenOverOrRemoved) {
    const std::vector<FakeEntry> entries = {{"sky.bmp", std::string(50000, 's')}, {"a.txt", "a"}};
    const std::string archive = writeArchive(archiveBytes(entries));
    prepareUnpack(archive);
    // What is read ahead waits for the files and finds them where the start-up will.
    std::string ahead;
    std::thread([&] {
        ahead = waitForUnpackAhead();
        if (!ahead.empty()) {
            EXPECT_EQ(readWholeFile(ahead + "a.txt"), "a");
        }
    }).join();
    unpackArchive(archive.c_str());
    expectNoMessage();
    EXPECT_TRUE(unpackedAhead());
    const std::string directory = unpackDirectory();
    EXPECT_EQ(ahead, directory);
    EXPECT_EQ(platformCurrentDirectory(), directory);
    EXPECT_EQ(archiveEntryCount, 2);
    for (const FakeEntry& entry : entries) EXPECT_EQ(readWholeFile(entry.name), entry.data);
    EXPECT_EQ(filesUnderTemp().size(), entries.size());
    deleteUnpackedFiles();
    EXPECT_TRUE(temp.entries().empty());

    ASSERT_EQ(platformSetCurrentDirectory(work.path), 0);
    prepareUnpack(archive);
    deleteUnpackedFiles();  // the window could not be made: no start-up took it over
    EXPECT_TRUE(temp.entries().empty());
    EXPECT_TRUE(filesUnderTemp().empty());

    // Prepared for one archive, asked for another: the other one is unpacked, alone.
    prepareUnpack(archive);
    const std::string other = work.path + "other.dat";
    writeWholeFile(other, archiveBytes({{"b.txt", "bb"}}));
    unpackArchive(other.c_str());
    EXPECT_FALSE(unpackedAhead());  // what was read ahead is not the start-up's
    EXPECT_EQ(archiveEntryCount, 1);
    EXPECT_EQ(readWholeFile("b.txt"), "bb");
    EXPECT_EQ(filesUnderTemp().size(), 1u);
}

TEST_F(ArchiveTest, UnpacksEveryEntryIntoAPrivateDirectoryThatBecomesCurrent) {
    const std::vector<FakeEntry> entries = {
        {"Particle.bmp", std::string("BM\0\x01\x02", 5) + std::string(3000, 'x')},
        {"step.wav", "RIFF....WAVE"},
        {"empty.txt", ""},  // a size 0 entry gives an empty file
        {"muro.pfc", std::string(70000, 'm')},
    };
    unpackArchive(writeArchive(archiveBytes(entries)).c_str());
    expectNoMessage();
    EXPECT_EQ(keepRunning, 1);

    const std::string directory = unpackDirectory();
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.rfind(temp.path + "merivanth-", 0), 0u) << directory;
    EXPECT_EQ(platformCurrentDirectory(), directory);
    EXPECT_EQ(archiveEntryCount, 4);
    for (const FakeEntry& entry : entries) {
        EXPECT_TRUE(platformFileExists(directory + entry.name)) << entry.name;
        EXPECT_EQ(readWholeFile(entry.name), entry.data) << entry.name;  // by bare name
    }
    EXPECT_EQ(filesUnderTemp().size(), entries.size());

    deleteUnpackedFiles();
    EXPECT_FALSE(platformDirectoryExists(directory));
    EXPECT_TRUE(temp.entries().empty());
    deleteUnpackedFiles();  // again, as a second quitDemo would
    EXPECT_TRUE(temp.entries().empty());
}

TEST_F(ArchiveTest, DamagedOrHostileArchivesAreRefusedBeforeAnythingIsWritten) {
    const std::string good = archiveBytes({{"a.bmp", "aaaa"}, {"b.wav", "bbbbbb"}});
    const struct {
        const char* what;
        std::function<std::string()> bytes;
    } cases[] = {
        {"empty file", [] { return std::string(); }},
        {"count cut short", [] { return std::string("\x01\0", 2); }},
        {"negative count", [&] { std::string b = good; putInt32(b, 0, -1); return b; }},
        {"count above 100", [&] { std::string b = good; putInt32(b, 0, 101); return b; }},
        {"directory cut short", [&] { return good.substr(0, 4 + 104 + 50); }},
        {"data one byte short", [&] { return good.substr(0, good.size() - 1); }},
        {"count larger than the directory", [&] { std::string b = good; putInt32(b, 0, 3); return b; }},
        {"negative size", [&] { std::string b = good; putInt32(b, 4 + 104 + 100, -6); return b; }},
        {"size past the end", [&] { std::string b = good; putInt32(b, 4 + 100, 1 << 30); return b; }},
        {"empty name", [] { return archiveBytes({{"a.bmp", "aaaa"}, {"", "x"}}); }},
        {"name with a slash", [] { return archiveBytes({{"../escaped.bmp", "x"}}); }},
        {"absolute name", [] { return archiveBytes({{"/tmp/escaped.bmp", "x"}}); }},
        {"name with a backslash", [] { return archiveBytes({{"..\\escaped.bmp", "x"}}); }},
        {"dot", [] { return archiveBytes({{".", "x"}}); }},
        {"dot dot", [] { return archiveBytes({{"..", "x"}}); }},
        {"name without terminator", [] { return archiveBytes({{std::string(100, 'n'), "x"}}); }},
        // What Windows would take for a device, a drive or a stream, or would quietly rename.
        {"device name", [] { return archiveBytes({{"a.bmp", "aaaa"}, {"NUL", "x"}}); }},
        {"device name with an extension", [] { return archiveBytes({{"aux.wav", "x"}}); }},
        {"port name", [] { return archiveBytes({{"Com7.bmp", "x"}}); }},
        {"drive-relative name", [] { return archiveBytes({{"C:evil", "x"}}); }},
        {"trailing dot", [] { return archiveBytes({{"Merivanths.bmp.", "x"}}); }},
        {"trailing blank", [] { return archiveBytes({{"step.wav ", "x"}}); }},
        {"names that differ only in case", [] { return archiveBytes({{"Sky.bmp", "a"}, {"x", "b"}, {"sky.BMP", "c"}}); }},
        {"accented names that differ only in case", [] { return archiveBytes({{"\xe9t\xe9.wav", "a"}, {"\xc9T\xc9.wav", "b"}}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platformClearRecordedMessages();
        keepRunning = 1;
        std::string bytes = c.bytes();
        ArchiveDirectory directory;
        EXPECT_EQ(readArchiveDirectory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &directory), -1);
        EXPECT_NE(directory.problem, nullptr);

        expectOneFailure(unpackArchive(writeArchive(bytes).c_str()));
        EXPECT_TRUE(filesUnderTemp().empty());
        EXPECT_EQ(work.entries(), std::vector<std::string>{"merivanth.dat"});
        EXPECT_EQ(platformCurrentDirectory(), work.path);
    }
}

// One check for the reader and the writer: a name that becomes the same file on every system.
TEST(ArchiveNames, OnlyNamesEverySystemMakesAsTheSameFileAreSafe) {
    const struct {
        std::string name;
        bool safe;
    } cases[] = {
        {"Merivanths.bmp", true}, {"explosion0019.bmp", true}, {"a.b.c", true}, {".hidden", true},
        {" leading blank", true}, {"\xe9t\xe9.wav", true}, {std::string(99, 'n'), true},
        {"COM10", true}, {"LPT", true}, {"CONIN", true}, {"nul_file.bmp", true}, {"CONSOLE", true},
        {"", false}, {std::string(100, 'n'), false}, {".", false}, {"..", false},
        {"a/b", false}, {"a\\b", false}, {"C:evil", false}, {"a<b", false}, {"a>b", false},
        {"a?b", false}, {"a*b", false}, {"a|b", false}, {"a\"b", false},
        {"tab\tname", false}, {"\x1b[31mred", false}, {"line\nbreak", false}, {"del\x7f", false},
        {"end.", false}, {"end ", false}, {"NUL", false}, {"aux.wav", false}, {"Com7.bmp", false},
        {"COM0", false}, {"lpt0.txt", false}, {"COM\xb9", false}, {"LPT\xb3.bmp", false},
        {"NUL .txt", false}, {"CONIN$", false}, {"conout$.txt", false}, {"con.tar.gz", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isSafeArchiveName(c.name.c_str(), c.name.size()), c.safe);
    }
    EXPECT_TRUE(archiveNamesClash("Sky.bmp", "sKY.Bmp"));
    EXPECT_TRUE(archiveNamesClash("\xe9\x9a\xff.wav", "\xc9\x8a\x9f.wav"));
    EXPECT_FALSE(archiveNamesClash("sky.bmp", "sky.bmp"));  // one file, the later contents
    EXPECT_FALSE(archiveNamesClash("sky.bmp", "sky.bmq"));
    EXPECT_FALSE(archiveNamesClash("\xf7", "\xd7"));  // division and multiplication signs
}

// A directory whose sizes claim more than a file of the kind can need is refused before
// anything is read or written, though the archive (sparse, a few kilobytes on disk) is as long
// as it claims.
TEST_F(ArchiveTest, AnEntryLargerThanItsKindCanNeedIsRefusedFromTheDirectory) {
    const struct {
        std::string name;
        int64_t limit;
    } kinds[] = {
        {"Merivanths.bmp", ARCHIVE_MAX_PICTURE_BYTES}, {"SKY.BMP", ARCHIVE_MAX_PICTURE_BYTES},
        {"step.wav", ARCHIVE_MAX_SOUND_BYTES},         {"muro.pfc", ARCHIVE_MAX_MODEL_BYTES},
        {"piba.fac", ARCHIVE_MAX_MODEL_BYTES},          {"notes.txt", ARCHIVE_MAX_OTHER_BYTES},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        for (int64_t size : {kind.limit, kind.limit + 1}) {
            std::string bytes = archiveBytes({{"a.txt", "a"}, {kind.name, ""}});
            putInt32(bytes, 4 + 104 + 100, int32_t(size));
            ArchiveDirectory directory;
            EXPECT_EQ(readArchiveDirectory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                           bytes.size(), bytes.size() + uint64_t(size), &directory),
                      size > kind.limit ? -1 : 0);
            if (size == kind.limit) continue;
            platformClearRecordedMessages();
            keepRunning = 1;
            std::string archive = writeArchive(bytes);
            std::filesystem::resize_file(archive, bytes.size() + uint64_t(size));
            expectOneFailure(unpackArchive(archive.c_str()));
            EXPECT_TRUE(filesUnderTemp().empty());
        }
    }
    // Four pictures of the largest size a directory can say, as long as they claim.
    std::string bytes = archiveBytes({{"Merivanths.bmp", ""}, {"explosion0000.bmp", ""},
                                      {"explosion0001.bmp", ""}, {"Particle.bmp", ""}});
    for (int i = 0; i < 4; i++) putInt32(bytes, 4 + 104 * i + 100, INT32_MAX);
    std::string archive = writeArchive(bytes);
    std::filesystem::resize_file(archive, bytes.size() + 4 * uint64_t(INT32_MAX));
    platformClearRecordedMessages();
    expectOneFailure(unpackArchive(archive.c_str()));
    EXPECT_TRUE(filesUnderTemp().empty());
}

TEST_F(ArchiveTest, AMissingArchiveIsReported) {
    expectOneFailure(unpackArchive((work.path + "nowhere.dat").c_str()));
    EXPECT_EQ(unpackArchive(""), -1);  // what start-up passes when the archive was found nowhere
    EXPECT_EQ(platformRecordedMessages().size(), 2u);
    EXPECT_TRUE(temp.entries().empty());
}

TEST_F(ArchiveTest, AnEmptyArchiveStillMakesThePrivateDirectoryCurrent) {
    unpackArchive(writeArchive(archiveBytes({})).c_str());
    expectNoMessage();
    EXPECT_EQ(archiveEntryCount, 0);
    ASSERT_FALSE(unpackDirectory().empty());
    EXPECT_EQ(platformCurrentDirectory(), unpackDirectory());
    deleteUnpackedFiles();
    EXPECT_TRUE(temp.entries().empty());
}

TEST_F(ArchiveTest, DuplicateNamesLeaveTheLaterContentsAndAreDeletedOnce) {
    unpackArchive(writeArchive(archiveBytes({{"sky.bmp", "first"}, {"x.txt", "x"}, {"sky.bmp", "second!"}})).c_str());
    expectNoMessage();
    EXPECT_EQ(readWholeFile(unpackDirectory() + "sky.bmp"), "second!");
    EXPECT_EQ(readWholeFile(unpackDirectory() + "x.txt"), "x");
    deleteUnpackedFiles();
    EXPECT_TRUE(temp.entries().empty());
}

TEST_F(ArchiveTest, LaterStartUpsReuseTheDirectoryOrMakeItAgainWhenItWasRemoved) {
    std::string archive = writeArchive(archiveBytes({{"old.txt", "old"}, {"kept.txt", "v1"}}));
    unpackArchive(archive.c_str());
    const std::string first = unpackDirectory();

    // A second start-up (F1) in the same run: the directory is current, the archive is found by
    // its absolute path, and the new contents replace the old.
    writeWholeFile(archive, archiveBytes({{"kept.txt", "v2"}}));
    unpackArchive(archive.c_str());
    expectNoMessage();
    EXPECT_EQ(unpackDirectory(), first);
    EXPECT_EQ(readWholeFile(first + "kept.txt"), "v2");
    EXPECT_FALSE(platformFileExists(first + "old.txt"));

    // After the files and the directory were removed, the next start-up makes a new one.
    deleteUnpackedFiles();
    ASSERT_FALSE(platformDirectoryExists(first));
    unpackArchive(archive.c_str());
    expectNoMessage();
    ASSERT_TRUE(platformDirectoryExists(unpackDirectory()));
    EXPECT_EQ(platformCurrentDirectory(), unpackDirectory());
    EXPECT_EQ(readWholeFile("kept.txt"), "v2");
    deleteUnpackedFiles();
    EXPECT_TRUE(temp.entries().empty());
}

TEST_F(ArchiveTest, AnOutputFileThatCannotBeCreatedIsReportedAndTheRestStayInStep) {
    std::string archive = writeArchive(archiveBytes({{"a.txt", "AAA"}, {"blocked", "BBBB"}, {"c.txt", "CC"}}));
    unpackArchive(archive.c_str());
    expectNoMessage();
    // Something took the name "blocked" as a directory before the next start-up.
    std::string blocked = unpackDirectory() + "blocked";
    platformDeleteFile(blocked);
    ASSERT_TRUE(std::filesystem::create_directory(blocked));
    platformDeleteFile(unpackDirectory() + "c.txt");

    // The entry after it still gets its own bytes.
    static ArchiveDirectory directory;
    std::vector<std::string> problems;
    EXPECT_EQ(extractArchive(archive.c_str(), unpackDirectory(), &directory, &problems), -1);
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_EQ(readWholeFile(unpackDirectory() + "a.txt"), "AAA");
    EXPECT_EQ(readWholeFile(unpackDirectory() + "c.txt"), "CC");

    // At start-up the user sees the message and the run ends.
    expectOneFailure(unpackArchive(archive.c_str()));
    std::filesystem::remove(blocked);
}

TEST_F(ArchiveTest, TheArchiveIsFoundHereThenBesideTheProgramThenInItsInstalledTree) {
    writeWholeFile(work.path + "found-here.dat", "x");
    EXPECT_EQ(resolveArchivePath("found-here.dat"), work.path + "found-here.dat");
    EXPECT_EQ(resolveArchivePath("found-nowhere.dat"), "");
    EXPECT_EQ(resolveArchivePath(""), "");

    // Beside the executable when the current directory has no copy.
    std::string besideExecutable = platformExecutableDirectory() + "archive-test-beside.dat";
    writeWholeFile(besideExecutable, "y");
    EXPECT_EQ(resolveArchivePath("archive-test-beside.dat"), platformAbsolutePath(besideExecutable));
    platformDeleteFile(besideExecutable);

    // An installed tree, wherever it was installed or unpacked: bin/ and share/merivanth/.
    namespace fs = std::filesystem;
    fs::path shared = fs::path(platformExecutableDirectory()) / ".." / "share" / "merivanth";
    bool made = !fs::exists(shared);
    ASSERT_TRUE(fs::exists(shared) || fs::create_directories(shared));
    std::string installed = (shared / "archive-test-installed.dat").string();
    writeWholeFile(installed, "z");
    EXPECT_EQ(resolveArchivePath("archive-test-installed.dat"), platformAbsolutePath(installed));
    platformDeleteFile(installed);
    if (made) {
        std::error_code ignored;
        fs::remove(shared, ignored);
        fs::remove(shared.parent_path(), ignored);  // only when empty: share/ may hold more
    }
}

}  // namespace

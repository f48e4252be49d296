// The whole program, run as users and CI run it: headless, on the virtual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "demo/core/demo_end.h"
#include "support/command_output.h"
#include "support/demo_process.h"

namespace {

std::string archiveInBuild() { return std::string(MERIVANTH_BUILD_DIR) + "merivanth.dat"; }

TEST_F(DemoRunTest, WholeTimelineEndsByItselfAfterTheCreditsAndLeavesNothing) {
    DemoRun result = run({"--headless", "--fps", "60"});
    EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
    EXPECT_EQ(jsonString(result.stats, "exit"), "credits");
    // The end the command line checks times against is the one the run comes to.
    EXPECT_NEAR(jsonNumber(result.stats, "end_demo_time"), demoEndTime(60), 0.0005);
    EXPECT_NEAR(demoEndTime(60), 301.0, 0.1);
    EXPECT_EQ(result.stats.find("\"caption\""), std::string::npos) << result.stats;
    // The progress line, a line every tenth away from a terminal, counts the timeline and comes
    // to its end.
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = result.errorOutput.find('\n', at)) != std::string::npos; at = end + 1) {
        std::string line = result.errorOutput.substr(at, end - at);
        if (line.find(" real time") != std::string::npos) lines.push_back(line);
    }
    ASSERT_FALSE(lines.empty()) << result.errorOutput;
    EXPECT_LE(lines.size(), 10u) << result.errorOutput;
    for (const std::string& line : lines) EXPECT_NE(line.find(" s of 301.0 s ("), std::string::npos) << line;
    EXPECT_EQ(lines.back().find("merivanth: 301.0 s of 301.0 s (100 %)"), 0u) << lines.back();
    EXPECT_TRUE(nothingLeft());
}

TEST_F(DemoRunTest, TogglingTheWindowReRunsStartUpWithoutAMessage) {
    DemoRun result = run({"--headless", "--fps", "60", "--press", "5:F1", "--until", "8"});
    EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
    // The clock restarts at the new window: 5 s, then 8 s more.
    EXPECT_EQ(jsonString(result.stats, "exit"), "until");
    EXPECT_GT(jsonNumber(result.stats, "frames"), (5 + 8) * 60 - 10);
    EXPECT_EQ(result.stats.find("\"caption\""), std::string::npos) << result.stats;
    EXPECT_TRUE(nothingLeft());
}

TEST_F(DemoRunTest, EscapeQuitsWithStatusZero) {
    DemoRun result = run({"--headless", "--fps", "30", "--press", "2:ESC"});
    EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
    EXPECT_EQ(jsonString(result.stats, "exit"), "escape");
    EXPECT_NEAR(jsonNumber(result.stats, "end_demo_time"), 2.0, 0.1);
    EXPECT_TRUE(nothingLeft());
}

TEST_F(DemoRunTest, CorruptedArchiveIsReportedAndEndsWithStatusOne) {
    std::string archive = readWholeFile(archiveInBuild());
    ASSERT_GT(archive.size(), 200u);
    archive.resize(archive.size() / 2);  // data shorter than the directory says
    writeWholeFile(work.path + "merivanth.dat", archive);
    DemoRun result = runDemo({"--headless", "--fps", "60", "--until", "1"}, work.path, temp.path,
                             true);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.errorOutput.find("Error: Error de puta madre"), std::string::npos)
        << result.errorOutput;
    EXPECT_EQ(jsonString(result.stats, "exit"), "startup-failure");
    EXPECT_TRUE(nothingLeft());
    // One box: start-up stops at the step that failed.
    EXPECT_EQ(countOf(result.errorOutput, "Error: "), 1u) << result.errorOutput;
    EXPECT_EQ(countOf(result.stats, "\"caption\""), 1u) << result.stats;
}

// A sparse archive in the current directory, a few kilobytes on disk, whose four pictures claim
// 2 GB each: refused from its directory as any broken archive is, nothing written.
TEST_F(DemoRunTest, AnArchiveClaimingMoreThanItsPicturesCanNeedIsRefusedWithItsOneBox) {
    const char* const pictures[] = {"Merivanths.bmp", "explosion0000.bmp", "logo-principal.bmp",
                                    "Particle.bmp"};
    std::string directory(4 + 104 * 4, '\0');
    directory[0] = 4;
    for (int i = 0; i < 4; i++) {
        directory.replace(4 + 104 * i, std::strlen(pictures[i]), pictures[i]);
        directory.replace(4 + 104 * i + 100, 4, "\xff\xff\xff\x7f");  // 2147483647
    }
    std::string archive = work.path + "merivanth.dat";
    writeWholeFile(archive, directory);
    std::filesystem::resize_file(archive, directory.size() + 4 * uint64_t(INT32_MAX));
    DemoRun result = runDemo({"--headless", "--fps", "60", "--until", "1"}, work.path, temp.path,
                             true);
    EXPECT_EQ(result.exitStatus, 1) << result.errorOutput;
    EXPECT_EQ(countOf(result.errorOutput, "Error: "), 1u) << result.errorOutput;
    EXPECT_EQ(countOf(result.errorOutput, "Error: Error de puta madre\n"), 1u);
    EXPECT_EQ(jsonString(result.stats, "exit"), "startup-failure");
    EXPECT_TRUE(nothingLeft());
}

// The program alone, with no archive beside it, here or installed: one box, not one per load.
TEST_F(DemoRunTest, AMissingArchiveShowsItsBoxOnceAndEndsWithStatusOne) {
    std::string program = work.path + "merivanth";
    std::filesystem::copy_file(std::string(MERIVANTH_BUILD_DIR) + "merivanth", program);
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    DemoRun result = runProgram(program, {"--headless", "--fps", "60", "--until", "1"}, work.path,
                                temp.path, true);
    EXPECT_EQ(result.exitStatus, 1) << result.errorOutput;
    EXPECT_EQ(countOf(result.errorOutput, "Error: "), 1u) << result.errorOutput;
    EXPECT_EQ(countOf(result.errorOutput, "Error: Error de puta madre\n"), 1u);
    EXPECT_EQ(countOf(result.stats, "\"caption\""), 1u) << result.stats;
    EXPECT_EQ(jsonString(result.stats, "exit"), "startup-failure");
    EXPECT_TRUE(nothingLeft());
}

// A picture missing from the archive: its box alone, then the run ends and leaves nothing.
TEST_F(DemoRunTest, AMissingPictureShowsItsOneBoxAndEndsWithStatusOne) {
    std::string archive = readWholeFile(archiveInBuild());
    size_t name = archive.find(std::string("Particle.bmp\0", 13));
    ASSERT_NE(name, std::string::npos);
    archive[name + 11] = 'q';  // the entry is now "Particle.bmq"
    writeWholeFile(work.path + "merivanth.dat", archive);
    DemoRun result = runDemo({"--headless", "--fps", "60", "--until", "1"}, work.path, temp.path,
                             true);
    EXPECT_EQ(result.exitStatus, 1) << result.errorOutput;
    EXPECT_EQ(countOf(result.stats, "\"caption\""), 1u) << result.stats;
    EXPECT_NE(result.stats.find("No he podido cargar la textura CHAOS"), std::string::npos)
        << result.stats;
    EXPECT_EQ(jsonString(result.stats, "exit"), "startup-failure");
    EXPECT_TRUE(nothingLeft());
}

// The bodies and the duel's models are read ahead while the window is made: a file missing from
// the archive shows its boxes, in their order, at its step's turn, as when it is read in turn.
TEST_F(DemoRunTest, AMissingMeshOrModelShowsItsBoxesInOrder) {
    const struct {
        const char* entry;
        int status;  // a model file that fails leaves the duel without it; a mesh ends the run
        std::vector<std::string> texts;
    } cases[] = {
        {"elipsoide.fac", 1, {"No he podido cargar el fichero que define el cuerpo elástico"}},
        {"muro.pfc", 0,
         {"Error al abrir el fichero muro.pfc", "Imposible leer el fichero de geometría",
          "Error al leer el fichero muro.pfc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        std::string archive = readWholeFile(archiveInBuild());
        size_t name = archive.find(std::string(c.entry) + '\0');
        ASSERT_NE(name, std::string::npos);
        archive[name] = 'X';  // the entry is there under another name
        writeWholeFile(work.path + "merivanth.dat", archive);
        DemoRun result = runDemo({"--headless", "--fps", "60", "--until", "1"}, work.path,
                                 temp.path, true);
        EXPECT_EQ(result.exitStatus, c.status) << result.errorOutput;
        EXPECT_EQ(countOf(result.stats, "\"caption\""), c.texts.size()) << result.stats;
        size_t at = 0;
        for (const std::string& text : c.texts) {
            at = result.stats.find("\"" + text + "\"", at);
            ASSERT_NE(at, std::string::npos) << text << "\n" << result.stats;
        }
        EXPECT_TRUE(nothingLeft());
    }
}

TEST_F(DemoRunTest, BadCommandLinesExitWithStatusTwo) {
    const std::vector<std::vector<std::string>> badLines = {
        {"--fps"}, {"--fps", "0"}, {"--fps", "x"}, {"--until", "-1"}, {"--shots", "1,,2"},
        {"--press", "5:F2"}, {"--press", "5"}, {"--frobnicate"}, {"--display-hz", "0"},
        {"--fps", "60", "--display-hz", "144"},
        // Blanks and signs before a number: the shot's file name would carry them.
        {"--fps", " 60"}, {"--fps", "+60"}, {"--until", "\t8"}, {"--shots", " 1"},
        {"--shots", "1, 2"}, {"--shots", "-0"}, {"--press", " 5:ESC"},
        {"--capture"}, {"--capture", "demo.avi"}, {"--capture", "mp4"},
        {"--from"}, {"--from", "-1"}, {"--from", "soon"}, {"--from", " 5"},
        // Times are decimal: strtod alone would read these.
        {"--from", "0x10"}, {"--shots", "0x1p3"}, {"--until", "0X8"}, {"--press", "0x2:ESC"},
        {"--from", "inf"}, {"--until", "nan"}, {"--shots", "1e999"},
        {"--from", "10", "--until", "5"}, {"--from", "10", "--shots", "12,5"},
        {"--from", "10", "--display-hz", "144"},
        {"--size"}, {"--size", "800"}, {"--size", "0x600"}, {"--size", "800x"},
        {"--size", "-800x600"}, {"--size", "800x600x2"}, {"--size", "800 x600"},
        {"--size", "9000x600"}, {"--size", "800x+600"},
        // Frame buffers and a capture's frames that would not fit.
        {"--size", "7680x7680"}, {"--size", "7681x100"}, {"--size", "3840x2161", "--capture", "big.mkv"},
        // Times the run can never reach: it is over by then.
        {"--from", "301"}, {"--from", "400"}, {"--from", "300.983"}, {"--shots", "301"},
        {"--fps", "60", "--shots", "300.99"}, {"--until", "5", "--shots", "4,10"},
        // The value after an equals sign is checked as one after a blank is.
        {"--fps=0"}, {"--fps="}, {"--until=-1"}, {"--stats="}, {"--windowed=yes"}, {"--help=1"},
        {"-x"}, {"--"},
        // A capture places its sound by demo time, which starts again with every pass; a pass
        // that starts after the credits' start would show nothing.
        {"--loop", "--capture", "run.mp4"}, {"--loop", "--from", "290"},
    };
    for (const auto& args : badLines) {
        DemoRun result = run(args, false);
        EXPECT_EQ(result.exitStatus, 2) << args[0] << " '" << (args.size() > 1 ? args[1] : "") << "'";
        EXPECT_NE(result.errorOutput.find("merivanth:"), std::string::npos);
    }
}

TEST_F(DemoRunTest, OptionsTakeTheirValueAfterAnEqualsSignAndHaveShortForms) {
    DemoRun result = run({"--headless", "--fps=20", "--until=1", "--shots=1", "--shot-dir=" + work.path});
    EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
    EXPECT_EQ(jsonString(result.stats, "exit"), "until");
    EXPECT_EQ(jsonNumber(result.stats, "frames"), 21);  // the first frame, then 20 up to 1 s
    EXPECT_FALSE(readWholeFile(work.path + "shot-1.png").empty());
    for (const char* option : {"-h", "-V"}) {
        std::string out = commandOutput("'" + std::string(MERIVANTH_BUILD_DIR) + "merivanth' " + option);
        EXPECT_EQ(out, commandOutput("'" + std::string(MERIVANTH_BUILD_DIR) + "merivanth' " +
                                     (option[1] == 'h' ? "--help" : "--version")));
        EXPECT_NE(out.find(option[1] == 'h' ? "Usage: merivanth" : "merivanth "), std::string::npos) << out;
    }
}

TEST_F(DemoRunTest, AShotTheRunNeverReachedEndsWithStatusThree) {
    DemoRun result = run({"--headless", "--fps", "20", "--press", "1:ESC", "--shots", "0.5,2",
                          "--shot-dir", work.path});
    EXPECT_EQ(result.exitStatus, 3) << result.errorOutput;
    EXPECT_EQ(jsonString(result.stats, "exit"), "escape");
    EXPECT_NE(result.errorOutput.find("merivanth: the run ended at demo time 1.050 s, before the shot at 2 s"),
              std::string::npos)
        << result.errorOutput;
    EXPECT_FALSE(readWholeFile(work.path + "shot-0.5.png").empty());
    EXPECT_TRUE(nothingLeft());
}

TEST_F(DemoRunTest, AFastDisplayShowsTheFramesOfSixtyASecond) {
    DemoRun fixed = run({"--headless", "--fps", "60", "--until", "3"});
    DemoRun fast = run({"--headless", "--display-hz", "144", "--until", "3"});
    EXPECT_EQ(fast.exitStatus, 0) << fast.errorOutput;
    EXPECT_EQ(jsonString(fast.stats, "exit"), "until");
    EXPECT_EQ(jsonNumber(fast.stats, "frames"), jsonNumber(fixed.stats, "frames"));
    EXPECT_EQ(jsonNumber(fast.stats, "end_demo_time"), jsonNumber(fixed.stats, "end_demo_time"));
}

TEST_F(DemoRunTest, ShotsAreWrittenUnderTheTimesAsWritten) {
    DemoRun result = run({"--headless", "--fps", "20", "--until", "2", "--shots", "0.5,1.50",
                          "--shot-dir", work.path});
    EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
    EXPECT_FALSE(readWholeFile(work.path + "shot-0.5.png").empty());
    EXPECT_FALSE(readWholeFile(work.path + "shot-1.50.png").empty());
    EXPECT_GT(jsonNumber(result.stats, "shots_ms"), 0.0) << result.stats;
}

}  // namespace

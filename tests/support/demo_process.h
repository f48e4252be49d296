// Runs the built program as a child process, the way a user or CI does, in a scratch directory.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "support/scratch_directory.h"

struct DemoRun {
    int exitStatus = -1;
    std::string errorOutput;  // standard error
    std::string stats;        // the stats file, when one was asked for
};

// Runs build/merivanth (or the given program) with args, in workingDir, with TEMP set to tempDir.
DemoRun runProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::string& workingDir, const std::string& tempDir,
                   bool withStats = false);
DemoRun runDemo(const std::vector<std::string>& args, const std::string& workingDir,
                const std::string& tempDir, bool withStats = false);

// Starts build/merivanth with args as a child process, in the build folder, on SDL's offscreen
// driver with no sound device, TEMP set to tempDir and standard error into errorsPath, for a test
// that acts on the running process. The child's pid, or -1.
pid_t startDemo(const std::vector<std::string>& args, const std::string& tempDir,
                const std::string& errorsPath);
// The child's side of starting build/merivanth with args, its environment set but for TEMP: never
// returns.
[[noreturn]] void execDemo(const std::vector<std::string>& args, const std::string& tempDir,
                           const std::string& errorsPath);

// The bytes of DIR/shot-LABEL.png, empty when the shot was not written.
std::string shotBytes(const ScratchDirectory& folder, const std::string& label);
// How many times part stands in text (overlaps counted).
size_t countOf(const std::string& text, const std::string& part);

// Minimal readers for the flat values of the stats file.
double jsonNumber(const std::string& json, const std::string& key);
std::string jsonString(const std::string& json, const std::string& key);

// Success when folder holds each of the shots at labels and seen holds the same bytes there;
// else which label was missing or differs.
::testing::AssertionResult sameShots(const ScratchDirectory& seen, const ScratchDirectory& folder,
                                     const std::vector<std::string>& labels);

// A test of whole runs of build/merivanth: a folder for what they write (work) and the one their
// TEMP points at (temp), which every run must leave empty.
class DemoRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(work.path.empty());
        ASSERT_FALSE(temp.path.empty());
    }
    // A run with args from the build folder, where the demo finds its archive; with its stats
    // unless told otherwise.
    DemoRun run(const std::vector<std::string>& args, bool withStats = true) const;
    DemoRun runIn(const std::string& dir, const std::vector<std::string>& args,
                  bool withStats = true) const;
    // Success when the runs left nothing in temp; else what they left.
    ::testing::AssertionResult nothingLeft() const;
    ScratchDirectory work;
    ScratchDirectory temp;
};

/*
 * Runs programs as child processes and reads back what they leave. runProgram goes through the
 * shell, waits, and gathers exit status, standard error and the optional stats file into a
 * DemoRun; runDemo and the fixture's run and runIn narrow that to the built demo. startDemo
 * instead forks and returns at once, so its caller has to wait for the child. The remaining
 * functions search the texts and compare the shots.
 */
#include "demo_process.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

DemoRun runProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::string& workingDir, const std::string& tempDir, bool withStats) {
    DemoRun run;
    ScratchDirectory output;
    std::string errorPath = output.path + "stderr.txt";
    std::string statsPath = output.path + "stats.json";
    // Single quotes keep spaces and $ in the words from the shell, so no word may hold a single
    // quote itself. The variables are set for this one command and leave the test's own
    // environment alone.
    std::string command = "cd '" + workingDir + "' && TEMP='" + tempDir +
                          "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + program + "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    if (withStats) command += " --stats '" + statsPath + "'";
    command += " 2> '" + errorPath + "'";
    int status = std::system(command.c_str());
    // -1 stands for a shell that did not end by exiting.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errorOutput = readWholeFile(errorPath);
    unlink(errorPath.c_str());
    if (withStats) {
        run.stats = readWholeFile(statsPath);
        unlink(statsPath.c_str());
    }
    return run;
}

DemoRun runDemo(const std::vector<std::string>& args, const std::string& workingDir,
                const std::string& tempDir, bool withStats) {
    // The name is joined on directly, so the build folder must end in a slash.
    return runProgram(std::string(MERIVANTH_BUILD_DIR) + "merivanth", args, workingDir, tempDir,
                      withStats);
}

pid_t startDemo(const std::vector<std::string>& args, const std::string& tempDir,
                const std::string& errorsPath) {
    pid_t child = fork();
    // The parent, or a failed fork, leaves here; the lines below run in the child and change its
    // environment only.
    if (child != 0) return child;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execDemo(args, tempDir, errorsPath);
}

void execDemo(const std::vector<std::string>& args, const std::string& tempDir,
              const std::string& errorsPath) {
    setenv("TEMP", tempDir.c_str(), 1);
    // Opened before the chdir, so a relative errorsPath counts from the test's folder.
    int errors = open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(errors, 2);
    // _exit skips the exit handlers and stdio buffers copied from the test process, which exit
    // would run and flush a second time.
    if (chdir(MERIVANTH_BUILD_DIR) != 0) _exit(126);
    std::vector<std::string> line = {std::string(MERIVANTH_BUILD_DIR) + "merivanth"};
    line.insert(line.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of line, which must not change from here on.
    for (std::string& word : line) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails, as success replaces the process.
    _exit(127);
}

std::string shotBytes(const ScratchDirectory& folder, const std::string& label) {
    return readWholeFile(folder.path + "shot-" + label + ".png");
}

size_t countOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    // Moving on by one finds overlaps: "aa" counts twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Reads after the first match of the key, at whatever depth it stands, with no space before the
// colon. The 3 covers two quotes and the colon; -1.0e30 means the key is missing.
double jsonNumber(const std::string& json, const std::string& key) {
    size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos) return -1.0e30;
    return std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

std::string jsonString(const std::string& json, const std::string& key) {
    size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos) return "";
    size_t open = json.find('"', at + key.size() + 3);
    // Without an opening quote, open + 1 wraps to 0; the check below then discards the result.
    size_t close = json.find('"', open + 1);
    if (open == std::string::npos || close == std::string::npos) return "";
    return json.substr(open + 1, close - open - 1);
}

::testing::AssertionResult sameShots(const ScratchDirectory& seen, const ScratchDirectory& folder,
                                     const std::vector<std::string>& labels) {
    for (const std::string& label : labels) {
        const std::string expected = shotBytes(folder, label);
        // Checked before comparing, or a shot missing from both folders would pass as equal.
        if (expected.empty()) return ::testing::AssertionFailure() << "no shot at " << label;
        if (shotBytes(seen, label) != expected) {
            return ::testing::AssertionFailure() << "the frame at " << label << " differs";
        }
    }
    return ::testing::AssertionSuccess();
}

DemoRun DemoRunTest::run(const std::vector<std::string>& args, bool withStats) const {
    return runIn(MERIVANTH_BUILD_DIR, args, withStats);
}

DemoRun DemoRunTest::runIn(const std::string& dir, const std::vector<std::string>& args,
                           bool withStats) const {
    return runDemo(args, dir, temp.path, withStats);
}

::testing::AssertionResult DemoRunTest::nothingLeft() const {
    const std::vector<std::string> left = temp.entries();
    if (left.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult result = ::testing::AssertionFailure() << "left in TEMP:";
    for (const std::string& entry : left) result << " " << entry;
    return result;
}

#include "demo_process.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

ScratchDirectory::ScratchDirectory() {
    const char* base = getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/merivanth-test-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data())) path = std::string(buffer.data()) + "/";
}

ScratchDirectory::~ScratchDirectory() {
    if (path.empty()) return;
    std::string command = "rm -rf '" + path + "'";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", path.c_str());
}

std::vector<std::string> ScratchDirectory::entries() const {
    std::vector<std::string> names;
    DIR* dir = opendir(path.c_str());
    if (!dir) return names;
    while (dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            names.push_back(entry->d_name);
        }
    }
    closedir(dir);
    return names;
}

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

DemoRun runProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::string& workingDir, const std::string& tempDir, bool withStats) {
    DemoRun run;
    ScratchDirectory output;
    std::string errorPath = output.path + "stderr.txt";
    std::string statsPath = output.path + "stats.json";
    std::string command = "cd '" + workingDir + "' && TEMP='" + tempDir +
                          "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + program + "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    if (withStats) command += " --stats '" + statsPath + "'";
    command += " 2> '" + errorPath + "'";
    int status = std::system(command.c_str());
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
    return runProgram(std::string(MERIVANTH_BUILD_DIR) + "merivanth", args, workingDir, tempDir,
                      withStats);
}

double jsonNumber(const std::string& json, const std::string& key) {
    size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos) return -1.0e30;
    return std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

std::string jsonString(const std::string& json, const std::string& key) {
    size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos) return "";
    size_t open = json.find('"', at + key.size() + 3);
    size_t close = json.find('"', open + 1);
    if (open == std::string::npos || close == std::string::npos) return "";
    return json.substr(open + 1, close - open - 1);
}

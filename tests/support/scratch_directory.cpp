/*
 * Gives tests a directory of their own, whole-file reads and writes, and control over the
 * variables that name the temporary directory. The directory lives as long as its object: the
 * constructor either leaves a usable path or aborts the program, so callers need no check, and the
 * destructor deletes the tree. pointTempAt changes the environment of the whole process until it
 * is called with an empty path.
 */
#include "support/scratch_directory.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory() {
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; !error && attempt < 100; ++attempt) {
        fs::path candidate = base / ("merivanth-test-" + std::to_string(random() % 100000000u));
        // false without an error means the directory already exists, so another name is tried; a
        // real error ends the loop and leads to the abort below.
        if (fs::create_directory(candidate, error)) {
            // The system's own separators, so the path compares equal to what the demo is told.
            path = candidate.make_preferred().string() + static_cast<char>(fs::path::preferred_separator);
            return;
        }
    }
    // An empty path would put the test's files in the current directory (once, a build's own
    // archive): nothing is written at all instead.
    std::fprintf(stderr, "no scratch directory could be made under %s\n", base.string().c_str());
    std::abort();
}

ScratchDirectory::~ScratchDirectory() {
    if (path.empty()) return;
    std::error_code error;
    // Failure comes back through error rather than as an exception, which must not leave a
    // destructor.
    fs::remove_all(path, error);
    if (error) std::fprintf(stderr, "could not remove %s\n", path.c_str());
}

std::vector<std::string> ScratchDirectory::entries() const {
    std::vector<std::string> names;
    std::error_code error;
    // A directory that cannot be opened yields an empty list. The order of the names is
    // unspecified.
    for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    // A file that cannot be opened gives an empty string, the same as an empty file.
    out << in.rdbuf();
    return out.str();
}

void writeWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

namespace {

// What TEMP (and, on Windows, TMP) held before the first pointTempAt, "" meaning unset.
struct SavedVariable {
    explicit SavedVariable(const char* variableName) : name(variableName) {}
    virtual ~SavedVariable() = default;
    const char* name;
    bool saved = false;
    bool wasSet = false;
    std::string value;
};

void setVariable(const char* name, const std::string& value, bool set) {
#ifdef _WIN32
    // An empty value makes _putenv_s remove the variable.
    _putenv_s(name, set ? value.c_str() : "");
#else
    if (set) {
        setenv(name, value.c_str(), 1);
    } else {
        unsetenv(name);
    }
#endif
}

}  // namespace

void pointTempAt(const std::string& path) {
#ifdef _WIN32
    // Windows asks TMP before TEMP.
    static SavedVariable variables[] = {SavedVariable("TMP"), SavedVariable("TEMP")};
#else
    static SavedVariable variables[] = {SavedVariable("TEMP")};
#endif
    for (SavedVariable& variable : variables) {
        // Saved on the first call only, as later calls would find a path set here. wasSet tells a
        // variable that was empty from one that was absent.
        if (!variable.saved) {
            const char* value = std::getenv(variable.name);
            variable.saved = true;
            variable.wasSet = value != nullptr;
            variable.value = value ? value : "";
        }
        if (path.empty()) {
            setVariable(variable.name, variable.value, variable.wasSet);
        } else {
            setVariable(variable.name, path, true);
        }
    }
}

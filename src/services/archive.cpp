#include "services/archive.h"

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/threads.h"
#include "platform/message_box.h"

int32_t archiveEntryCount = 0;
ArchiveEntry archiveEntries[ARCHIVE_MAX_ENTRIES];

namespace {

std::string privateDirectory;

// The box says nothing of the cause; standard error says what it was.
void explainArchiveFailure(const char* archivePath, const std::string& problem) {
    bool named = archivePath && archivePath[0];
    std::fprintf(stderr, "merivanth: %s: %s\n", named ? archivePath : "merivanth.dat",
                 problem.c_str());
}

int reportArchiveFailure(const char* archivePath, const std::string& problem) {
    explainArchiveFailure(archivePath, problem);
    platformMessageBox("Error de puta madre", "Error", MB_OK | MB_ICONEXCLAMATION);
    return -1;
}

// The private directory, made on first need and again when something removed it.
bool ensurePrivateDirectory() {
    if (!privateDirectory.empty() && platformDirectoryExists(privateDirectory)) return true;
    privateDirectory = platformMakePrivateTempDir();
    return !privateDirectory.empty();
}

// Where the data is looked for, in order: the current directory, beside the program, where an
// installed tree keeps it relative to the program (so a tree moved or installed under any prefix
// works), and the place the build was configured for. Empty entries are places not known.
std::vector<std::string> archivePlaces() {
    std::string programDirectory = platformExecutableDirectory();
    std::string installedBeside =
        programDirectory.empty() ? std::string() : programDirectory + "../share/merivanth/";
    return {platformCurrentDirectory(), programDirectory, installedBeside,
            platformInstalledDataDirectory()};
}

void deleteFilesOf(int32_t count, const ArchiveEntry* entries) {
    for (int32_t i = 0; i < count; i++) platformDeleteFile(privateDirectory + entries[i].name);
}

// An unpacking started ahead of the start-up, on a thread of its own, while the window and its
// GL context are made. Never destroyed: the detached thread may outlive main on an early exit.
struct PreparedUnpack {
    std::mutex lock;
    std::condition_variable finished;
    bool running = false;
    bool waiting = false;  // done or running, and not yet taken by unpackArchive
    std::string archivePath;
    std::string directoryPath;
    ArchiveDirectory directory;
    std::vector<std::string> problems;
    bool wroteEverything = false;  // by the last one that finished
};

PreparedUnpack* prepared = nullptr;
bool tookUnpackAhead = false;

// Waits for a prepared unpacking; true when one was waiting, which is then the caller's.
bool takePrepared() {
    if (!prepared) return false;
    std::unique_lock<std::mutex> hold(prepared->lock);
    prepared->finished.wait(hold, [] { return !prepared->running; });
    bool waiting = prepared->waiting;
    prepared->waiting = false;
    return waiting;
}

void startUnpackThread() {
    std::thread([] {
        std::vector<std::string> problems;
        extractArchive(prepared->archivePath.c_str(), prepared->directoryPath,
                       &prepared->directory, &problems);
        std::lock_guard<std::mutex> hold(prepared->lock);
        prepared->problems = problems;
        prepared->wroteEverything = problems.empty();
        prepared->running = false;
        prepared->finished.notify_all();
    }).detach();
}

}  // namespace

void prepareUnpack(const std::string& archivePath) {
    // Without threads the unpacking waits for unpackArchive.
    if (archivePath.empty() || platformWorkerThreads() == 0 || takePrepared()) return;
    if (!prepared) prepared = new PreparedUnpack;
    {
        std::lock_guard<std::mutex> hold(prepared->lock);
        prepared->wroteEverything = false;
    }
    std::string problem;
    // What unpackArchive would refuse it finds out again for itself, and reports.
    if (readArchiveFileDirectory(archivePath.c_str(), &prepared->directory, &problem) != 0 ||
        !ensurePrivateDirectory()) {
        return;
    }
    prepared->archivePath = archivePath;
    prepared->directoryPath = privateDirectory;
    prepared->problems.clear();
    prepared->running = true;
    prepared->waiting = true;
    try {
        startUnpackThread();
    } catch (const std::exception&) {
        // No thread or memory to spare (system_error, bad_alloc): unpackArchive unpacks it all.
        std::lock_guard<std::mutex> hold(prepared->lock);
        prepared->running = false;
        prepared->waiting = false;
    }
}

const std::string& unpackDirectory() { return privateDirectory; }

std::string waitForUnpackAhead() {
    if (!prepared) return "";
    std::unique_lock<std::mutex> hold(prepared->lock);
    prepared->finished.wait(hold, [] { return !prepared->running; });
    return prepared->wroteEverything ? prepared->directoryPath : std::string();
}

bool unpackedAhead() { return tookUnpackAhead; }

int unpackArchive(const char* archivePath) {
    tookUnpackAhead = false;
    if (takePrepared()) {
        if (archivePath && prepared->archivePath == archivePath &&
            prepared->directoryPath == privateDirectory &&
            platformDirectoryExists(privateDirectory)) {
            deleteFilesOf(archiveEntryCount, archiveEntries);
            archiveEntryCount = prepared->directory.count;
            memcpy(archiveEntries, prepared->directory.entries, sizeof archiveEntries);
            platformSetCurrentDirectory(privateDirectory);
            const std::vector<std::string>& problems = prepared->problems;
            tookUnpackAhead = problems.empty();
            if (problems.empty()) return 0;
            for (size_t i = 0; i + 1 < problems.size(); ++i) {
                explainArchiveFailure(archivePath, problems[i]);
            }
            return reportArchiveFailure(archivePath, problems.back());
        }
        deleteFilesOf(prepared->directory.count, prepared->directory.entries);
    }
    // Read the directory before anything else: a refused archive leaves no trace.
    static ArchiveDirectory directory;
    std::string problem;
    if (!archivePath || archivePath[0] == '\0') {
        std::string places;
        for (const std::string& place : archivePlaces()) {
            if (!place.empty()) places += (places.empty() ? "" : ", ") + place;
        }
        return reportArchiveFailure(archivePath, "not found in " + places);
    }
    if (readArchiveFileDirectory(archivePath, &directory, &problem) != 0) {
        return reportArchiveFailure(archivePath, problem);
    }
    if (!ensurePrivateDirectory()) {
        return reportArchiveFailure(archivePath,
                                    "cannot make a private directory in the temporary one");
    }
    // A new archive replaces what an earlier start-up of this run unpacked.
    deleteFilesOf(archiveEntryCount, archiveEntries);
    archiveEntryCount = directory.count;
    memcpy(archiveEntries, directory.entries, sizeof archiveEntries);

    std::vector<std::string> problems;
    extractArchive(archivePath, privateDirectory, &directory, &problems);
    platformSetCurrentDirectory(privateDirectory);
    // Every file that could not be written is named; the box comes once.
    if (problems.empty()) return 0;
    for (size_t i = 0; i + 1 < problems.size(); ++i) {
        explainArchiveFailure(archivePath, problems[i]);
    }
    return reportArchiveFailure(archivePath, problems.back());
}

void deleteUnpackedFiles() {
    if (takePrepared()) deleteFilesOf(prepared->directory.count, prepared->directory.entries);
    if (privateDirectory.empty()) return;
    deleteFilesOf(archiveEntryCount, archiveEntries);
    platformRemoveDirectory(privateDirectory);
}

std::string resolveArchivePath(const char* name) {
    if (name == nullptr || name[0] == '\0') return "";
    if (platformIsAbsolutePath(name)) {
        return platformFileExists(name) ? std::string(name) : std::string();
    }
    for (const std::string& place : archivePlaces()) {
        if (place.empty()) continue;
        std::string path = place + name;
        if (platformFileExists(path)) return platformAbsolutePath(path);
    }
    return "";
}

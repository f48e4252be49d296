// POSIX: video files (platform/video.h) through the video module, loaded the first time a capture
// asks for it, so that a run without one never loads FFmpeg's libraries. It lies beside the
// program in the build tree and in ../lib/merivanth/ relative to it once installed.
//   DEPENDENCIES: dlopen; the module merivanth-capture.so (ffmpeg/).
//   LIMITATIONS: without the module, or with one of another build, --capture is refused with one
//   line on standard error.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/common/video_module.h"
#include "platform/posix/address_space.h"

namespace {

// What loading the module maps, FFmpeg's libraries and theirs with it: 186 MB measured on
// Debian 12, most of it the libraries' files. Short of it, the dynamic loader refuses one
// library or, midway, ends the process itself.
const std::size_t moduleAddressSpace = 200 * 1024 * 1024;

const PlatformVideoModule* module = nullptr;
bool loadTried = false;
std::string loadFailure;  // why the module could not be loaded

std::string programDirectory() {
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "";
    path[length] = '\0';
    std::string text(path);
    return text.substr(0, text.rfind('/') + 1);
}

// The places the module is looked for, in order.
std::vector<std::string> modulePlaces() {
    std::string program = programDirectory();
    if (program.empty()) return {};
    return {program, program + "../lib/merivanth/"};
}

const PlatformVideoModule* loadModule(std::string* why) {
    std::string file;
    std::string looked;
    for (const std::string& place : modulePlaces()) {
        std::string candidate = place + PLATFORM_VIDEO_MODULE_FILE;
        if (access(candidate.c_str(), F_OK) == 0) {
            file = candidate;
            break;
        }
        looked += (looked.empty() ? "" : " nor in ") + place;
    }
    if (file.empty()) {
        *why = std::string(PLATFORM_VIDEO_MODULE_FILE) + " is missing (not in " + looked + ")";
        return nullptr;
    }
    if (!addressSpaceLeft(moduleAddressSpace)) {
        *why = "not enough memory left to load the encoders (" +
               std::to_string(moduleAddressSpace / (1024 * 1024)) + " MB)";
        return nullptr;
    }
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        *why = dlerror();  // names the library that could not be found or loaded
        return nullptr;
    }
    auto entry = reinterpret_cast<PlatformVideoModuleEntry>(
        dlsym(library, PLATFORM_VIDEO_MODULE_ENTRY));
    const PlatformVideoModule* table = entry ? entry() : nullptr;
    if (!table || table->version != PLATFORM_VIDEO_MODULE_VERSION) {
        *why = file + " is not this program's video module";
        dlclose(library);
        return nullptr;
    }
    return table;  // stays loaded until the process ends
}

const PlatformVideoModule* loadedModule() {
    if (!loadTried) {
        loadTried = true;
        module = loadModule(&loadFailure);
    }
    return module;
}

}  // namespace

int platformVideoAvailable() {
    if (loadedModule()) return 0;
    std::fprintf(stderr, "merivanth: capture is not available: %s\n", loadFailure.c_str());
    return -1;
}

PlatformVideo* platformVideoCreate(const char* fileName, int kind, int fps, int audioRate) {
    if (platformVideoAvailable() != 0) return nullptr;
    return module->create(fileName, kind, fps, audioRate);
}

int platformVideoAddFrame(PlatformVideo* video, const unsigned char* bgra, int width, int height,
                          const int16_t* samples, int sampleFrames) {
    if (!module) return -1;
    return module->addFrame(video, bgra, width, height, samples, sampleFrames);
}

void platformVideoPictureRead(PlatformVideo* video) {
    if (module) module->pictureRead(video);
}

int platformVideoFinish(PlatformVideo* video, PlatformVideoReport* report) {
    if (!module) return -1;
    return module->finish(video, report);
}

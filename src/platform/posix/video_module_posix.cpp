// Platform: the video module, loaded from beside the running program the first time a capture
// asks for it, so that a run without one never loads FFmpeg's libraries.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "platform/common/video_module.h"

namespace {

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

const PlatformVideoModule* loadModule(std::string* why) {
    std::string file = programDirectory() + PLATFORM_VIDEO_MODULE_FILE;
    if (access(file.c_str(), F_OK) != 0) {
        *why = file + " is missing";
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

int platformVideoFinish(PlatformVideo* video, PlatformVideoReport* report) {
    if (!module) return -1;
    return module->finish(video, report);
}

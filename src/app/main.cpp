// merivanth: plays the demo. See README.md for the options.
#include <cstdio>

#include "app/archive.h"
#include "app/entry.h"
#include "app/options.h"
#include "app/quit_reason.h"
#include "app/run_controls.h"
#include "app/stats.h"
#include "app/text.h"
#include "app/timeline.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "platform/window.h"

namespace {

// The demo moves into its private directory, so paths from the command line are fixed first.
std::string absoluteFromStart(const std::string& path) {
    if (path.empty() || platformIsAbsolutePath(path)) return path;
    return platformCurrentDirectory() + path;
}

}  // namespace

int main(int argc, char** argv) {
    RunOptions options;
    if (parseOptions(argc, argv, &options) != 0) return 2;
    if (options.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("merivanth %s\n", MERIVANTH_VERSION);
        return 0;
    }
    options.shotDir = absoluteFromStart(options.shotDir);
    options.statsPath = absoluteFromStart(options.statsPath);
    if (!options.shots.empty() && !platformDirectoryExists(options.shotDir)) {
        std::fprintf(stderr, "merivanth: --shot-dir %s: no such directory\n", options.shotDir.c_str());
        return 2;
    }

    platformUseVirtualClock(options.fps);
    platformSetDialogsEnabled(!options.headless);
    if (!options.statsPath.empty()) statsEnable();
    setRunOptions(&options);

    prepareOutlineFont();
    // A failure here shows up as the window that cannot be made.
    platformInitVideo(options.headless);
    platformOpenAudioInBackground(options.headless);

    int entryResult = runDemo(options.windowed);
    deleteUnpackedFiles();  // whatever way the run ended, it leaves nothing behind

    if (!options.statsPath.empty() &&
        statsWrite(options.statsPath, quitReasonName(quitReason), demoTime) != 0) {
        std::fprintf(stderr, "merivanth: could not write %s\n", options.statsPath.c_str());
    }
    platformCloseAudio();
    platformShutdownVideo();
    return entryResult != 0 || quitReason == QUIT_STARTUP_FAILURE ? 1 : 0;
}

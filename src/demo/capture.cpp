#include "demo/capture.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "demo/stats.h"
#include "demo/timeline.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/frame_reader.h"
#include "platform/gl.h"
#include "platform/sound.h"
#include "platform/video.h"

namespace {

PlatformVideo* video = nullptr;
PlatformFrameReader* reader = nullptr;
std::string capturePath;
int captureKind = PLATFORM_VIDEO_UNKNOWN;
int captureFps = 0;
bool videoFailed = false;
int64_t framesMixed = 0;
int64_t samplesMixed = 0;
// The sound of each frame whose picture is still being read: the reader holds two frames at most,
// so two buffers, kept from frame to frame, take turns.
std::vector<int16_t> pendingSound[2];
int oldestPending = 0;
int pendingCount = 0;
double startMs = 0.0;
double readbackMs = 0.0;
double handOffMs = 0.0;

// Sound frames up to the end of frame n: the running total is exact, so frames of a rate that
// does not divide the sound rate differ by one sample at most and never drift.
int64_t samplesUntilFrame(int64_t n) { return n * CAPTURE_SOUND_RATE / captureFps; }

// Takes the oldest frame being read and hands it, with its sound, to the encoder.
void handOnOldest() {
    double start = platformProcessMilliseconds();
    int width = 0;
    int height = 0;
    const unsigned char* pixels = platformFrameReaderTake(reader, &width, &height);
    double mapped = platformProcessMilliseconds();
    readbackMs += mapped - start;
    const std::vector<int16_t>& sound = pendingSound[oldestPending];
    oldestPending = (oldestPending + 1) % 2;
    pendingCount--;
    if (pixels && !videoFailed) {
        int frames = static_cast<int>(sound.size() / 2);
        if (platformVideoAddFrame(video, pixels, width, height, sound.data(), frames) != 0) {
            videoFailed = true;
        }
    } else if (!pixels && !videoFailed) {
        std::fprintf(stderr, "merivanth: a frame of the capture could not be read back\n");
        videoFailed = true;
    }
    platformFrameReaderRelease(reader);
    handOffMs += platformProcessMilliseconds() - mapped;
}

void handOnAll() {
    while (reader && platformFrameReaderPending(reader) && pendingCount > 0) handOnOldest();
    pendingCount = 0;
}

}  // namespace

int captureStart(const std::string& path, int fps) {
    captureKind = platformVideoKindOf(path.c_str());
    captureFps = fps;
    platformSetMixRate(CAPTURE_SOUND_RATE);
    video = platformVideoCreate(path.c_str(), captureKind, fps, CAPTURE_SOUND_RATE);
    if (!video) return -1;
    capturePath = path;
    startMs = platformProcessMilliseconds();
    return 0;
}

bool captureActive() { return video != nullptr; }

void captureAfterFrame(WindowState* state) {
    if (!video || timeline.frameScene < 0 || !state->window) return;
    double start = platformProcessMilliseconds();
    if (!reader) reader = platformFrameReaderCreate();
    int width = 0;
    int height = 0;
    platformClientSize(state->window, &width, &height);

    // The sounds this frame started begin on its first sample.
    int64_t until = samplesUntilFrame(framesMixed + 1);
    std::vector<int16_t>& sound = pendingSound[(oldestPending + pendingCount) % 2];
    sound.assign(static_cast<size_t>(2 * (until - samplesMixed)), 0);
    platformMixAudio(sound.data(), static_cast<int>(until - samplesMixed));
    samplesMixed = until;
    framesMixed++;

    // The frame's own GL work is drawing: finished here, the readback below is the copy alone.
    double finishing = platformProcessMilliseconds();
    glFinish();
    double reading = platformProcessMilliseconds();
    platformFrameReaderStart(reader, width, height);
    readbackMs += platformProcessMilliseconds() - reading;
    pendingCount++;
    // Two reads in flight: the older one has had a whole frame to arrive.
    if (pendingCount >= 2) handOnOldest();
    statsExcludeFromFrame(platformProcessMilliseconds() - start - (reading - finishing));
}

void captureWindowClosing() {
    if (!video) return;
    handOnAll();
    platformFrameReaderDestroy(reader);
    reader = nullptr;
}

int captureFinish() {
    if (!video) return 0;
    handOnAll();
    PlatformVideoReport report;
    int result = platformVideoFinish(video, &report);
    video = nullptr;
    if (videoFailed) result = -1;
    // A file written whole into a directory that was removed meanwhile is gone with it.
    if (result == 0 && !platformFileExists(capturePath)) {
        std::fprintf(stderr, "merivanth: the capture %s is gone: its directory was removed while it was written\n",
                     capturePath.c_str());
        result = -1;
    }
    double wallMs = platformProcessMilliseconds() - startMs;

    CaptureStats stats;
    stats.file = capturePath;
    stats.codec = platformVideoCodecs(captureKind);
    stats.frames = report.frames;
    stats.samples = report.samples;
    stats.wallSeconds = wallMs / 1000.0;
    double captured = static_cast<double>(report.frames) / captureFps;
    stats.speed = wallMs > 0.0 ? captured / (wallMs / 1000.0) : 0.0;
    stats.readbackSeconds = readbackMs / 1000.0;
    stats.waitSeconds = report.waitMs / 1000.0;
    stats.drawSeconds = (wallMs - readbackMs - handOffMs) / 1000.0;
    stats.convertSeconds = report.convertMs / 1000.0;
    stats.encodeSeconds = report.encodeMs / 1000.0;
    statsRecordCapture(stats);
    return result;
}

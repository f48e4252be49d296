#include "demo/output/capture.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "demo/output/stats.h"
#include "demo/core/timeline.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/frame_reader.h"
#include "platform/gl.h"
#include "platform/sound.h"
#include "platform/video.h"

namespace {

// This file's part of the run state.
Capture& capture() { return runState().capture; }


// Sound frames up to the end of frame n: the running total is exact, so frames of a rate that
// does not divide the sound rate differ by one sample at most and never drift.
int64_t samplesUntilFrame(int64_t n) { return n * CAPTURE_SOUND_RATE / capture().captureFps; }

// Gives the reader back the picture the video was reading, once it has been read.
void releaseHandedPicture() {
    if (!capture().pictureMapped) return;
    double start = platformProcessMilliseconds();
    platformVideoPictureRead(capture().video);
    platformFrameReaderRelease(capture().reader);
    capture().pictureMapped = false;
    capture().handOffMs += platformProcessMilliseconds() - start;
}

// Takes the oldest frame being read and hands it, with its sound, to the encoder.
void handOnOldest() {
    releaseHandedPicture();
    double start = platformProcessMilliseconds();
    int width = 0;
    int height = 0;
    const unsigned char* pixels = platformFrameReaderTake(capture().reader, &width, &height);
    double mapped = platformProcessMilliseconds();
    capture().readbackMs += mapped - start;
    const std::vector<int16_t>& sound = capture().pendingSound[capture().oldestPending];
    capture().oldestPending = (capture().oldestPending + 1) % 2;
    capture().pendingCount--;
    if (pixels && !capture().videoFailed) {
        int frames = static_cast<int>(sound.size() / 2);
        if (platformVideoAddFrame(capture().video, pixels, width, height, sound.data(),
                                  frames) != 0) {
            capture().videoFailed = true;
        } else {
            capture().pictureMapped = true;
        }
    } else if (!pixels && !capture().videoFailed) {
        std::fprintf(stderr, "merivanth: a frame of the capture could not be read back\n");
        capture().videoFailed = true;
    }
    if (!capture().pictureMapped) platformFrameReaderRelease(capture().reader);
    capture().handOffMs += platformProcessMilliseconds() - mapped;
}

void handOnAll() {
    while (capture().reader && platformFrameReaderPending(capture().reader) &&
           capture().pendingCount > 0) {
        handOnOldest();
    }
    releaseHandedPicture();
    capture().pendingCount = 0;
}

}  // namespace

int captureStart(const std::string& path, int fps) {
    capture().captureKind = platformVideoKindOf(path.c_str());
    capture().captureFps = fps;
    platformSetMixRate(CAPTURE_SOUND_RATE);
    capture().video =
        platformVideoCreate(path.c_str(), capture().captureKind, fps, CAPTURE_SOUND_RATE);
    if (!capture().video) return -1;
    capture().capturePath = path;
    capture().startMs = platformProcessMilliseconds();
    return 0;
}

bool captureActive() { return capture().video != nullptr; }

void captureAfterFrame(WindowState* state) {
    if (!capture().video || timeline.frameScene < 0 || !state->window) return;
    double start = platformProcessMilliseconds();
    if (!capture().reader) capture().reader = platformFrameReaderCreate();
    int width = 0;
    int height = 0;
    platformClientSize(state->window, &width, &height);

    // The sounds this frame started begin on its first sample.
    int64_t until = samplesUntilFrame(capture().framesMixed + 1);
    int next = (capture().oldestPending + capture().pendingCount) % 2;
    std::vector<int16_t>& sound = capture().pendingSound[next];
    sound.assign(static_cast<size_t>(2 * (until - capture().samplesMixed)), 0);
    platformMixAudio(sound.data(), static_cast<int>(until - capture().samplesMixed));
    capture().samplesMixed = until;
    capture().framesMixed++;

    // The frame's own GL work is drawing: finished here, the readback below is the copy alone.
    double finishing = platformProcessMilliseconds();
    glFinish();
    double reading = platformProcessMilliseconds();
    releaseHandedPicture();  // its buffer is the one this read goes into
    platformFrameReaderStart(capture().reader, width, height);
    capture().readbackMs += platformProcessMilliseconds() - reading;
    capture().pendingCount++;
    // Two reads in flight: the older one has had a whole frame to arrive.
    if (capture().pendingCount >= 2) handOnOldest();
    statsExcludeFromFrame(platformProcessMilliseconds() - start - (reading - finishing));
}

void captureWindowClosing() {
    if (!capture().video) return;
    handOnAll();
    platformFrameReaderDestroy(capture().reader);
    capture().reader = nullptr;
}

int captureFinish() {
    if (!capture().video) return 0;
    handOnAll();
    PlatformVideoReport report;
    int result = platformVideoFinish(capture().video, &report);
    capture().video = nullptr;
    if (capture().videoFailed) result = -1;
    // A file written whole into a directory that was removed meanwhile is gone with it.
    if (result == 0 && !platformFileExists(capture().capturePath)) {
        std::fprintf(stderr, "merivanth: the capture %s is gone: its directory was removed while it was written\n",
                     capture().capturePath.c_str());
        result = -1;
    }
    double wallMs = platformProcessMilliseconds() - capture().startMs;

    CaptureStats stats;
    stats.file = capture().capturePath;
    stats.codec = platformVideoCodecs(capture().captureKind);
    stats.frames = report.frames;
    stats.samples = report.samples;
    stats.wallSeconds = wallMs / 1000.0;
    double captured = static_cast<double>(report.frames) / capture().captureFps;
    stats.speed = wallMs > 0.0 ? captured / (wallMs / 1000.0) : 0.0;
    stats.readbackSeconds = capture().readbackMs / 1000.0;
    stats.waitSeconds = report.waitMs / 1000.0;
    stats.drawSeconds = (wallMs - capture().readbackMs - capture().handOffMs) / 1000.0;
    stats.convertSeconds = report.convertMs / 1000.0;
    stats.encodeSeconds = report.encodeMs / 1000.0;
    statsRecordCapture(stats);
    return result;
}

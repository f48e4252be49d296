// Platform: video files through FFmpeg's libraries (libavformat, libavcodec, libswscale,
// libswresample, libavutil), linked into the video module, never run as a command. The module
// hands the program its entry table and keeps every other symbol to itself.
//
// DEPENDENCIES: FFmpeg 5.1 or later with libx264 (Debian's builds have it); FFV1, FLAC and AAC
//   are FFmpeg's own encoders.
// LIMITATIONS: two containers only, chosen by the file's extension; the sound is 16-bit stereo.
//   One video at a time is what the demo needs, though nothing here is shared between videos.
// POSSIBLE IMPROVEMENTS: convert pictures straight from the mapped GL buffer instead of copying
//   them first (the copy is off the drawing's thread, but still costs memory bandwidth); a
//   hardware H.264 encoder where one is present.
#include "platform/common/video_module.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <new>
#include <thread>
#include <vector>
#include <sys/resource.h>
#include <unistd.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/log.h>
}

#include "platform/ffmpeg/video_encoder.h"

namespace {

// Enough to ride out a slow frame of either thread, few enough to keep memory small.
const size_t rawQueueLength = 6;
const size_t convertedQueueLength = 4;

const char* const ranOutOfMemory = "ran out of memory";

struct QueuedFrame {
    std::vector<unsigned char> pixels;
    int width = 0;
    int height = 0;
    std::vector<int16_t> samples;
};

struct ConvertedFrame {
    AVFrame* picture = nullptr;
    std::vector<int16_t> samples;
};

}  // namespace

// A picture goes from the caller's memory to the reading thread, which copies it while the
// caller draws the next one, then to the converting thread and on to the encoding thread, each
// through a short queue; one lock and one condition guard them all.
struct PlatformVideo {
    VideoEncoder encoder;
    std::thread reader;
    std::thread converter;
    std::thread writer;
    std::mutex lock;
    std::condition_variable changed;
    const unsigned char* incoming = nullptr;  // the picture added and not yet read
    QueuedFrame incomingFrame;                // its size and sound
    std::deque<QueuedFrame> raw;
    std::vector<QueuedFrame> spare;  // frames already converted, kept for their buffers
    std::deque<ConvertedFrame> converted;
    bool ending = false;             // no more frames will be added
    bool readerDone = false;         // no more pictures will be read
    bool converterDone = false;      // no more frames will be converted
    std::atomic<bool> failed{false};
    std::string why;                 // the first failure, under the lock
    double waitMs = 0.0;

    virtual ~PlatformVideo() {}

    // Until the reader has copied the picture last added, counted as time spent waiting.
    void waitForPictureRead(std::unique_lock<std::mutex>& held) {
        auto start = std::chrono::steady_clock::now();
        changed.wait(held, [this] { return !incoming; });
        waitMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                      .count();
    }

    void noteFailureHeld(const std::string& error) {
        if (!failed) why = error;
        failed = true;
    }

    void noteFailure(const std::string& error) {
        std::lock_guard<std::mutex> held(lock);
        noteFailureHeld(error);
    }

    // Runs a step that allocates: short of memory, the video fails and the frames go on through
    // the queues unworked, instead of the process ending. False when it failed. lockHeld says
    // whether the caller holds the lock.
    template <typename Step>
    bool withMemory(Step step, bool lockHeld = false) {
        try {
            step();
            return true;
        } catch (const std::bad_alloc&) {
            if (lockHeld) {
                noteFailureHeld(ranOutOfMemory);
            } else {
                noteFailure(ranOutOfMemory);
            }
            return false;
        }
    }

    void readPictures() {
        for (;;) {
            QueuedFrame frame;
            const unsigned char* pixels = nullptr;
            {
                std::unique_lock<std::mutex> held(lock);
                changed.wait(held, [this] { return ending || incoming; });
                if (!incoming) {
                    readerDone = true;
                    break;
                }
                pixels = incoming;
                frame = std::move(incomingFrame);
                if (!spare.empty()) {
                    frame.pixels.swap(spare.back().pixels);
                    spare.pop_back();
                }
            }
            const size_t bytes = static_cast<size_t>(frame.width) * frame.height * 4;
            if (!failed) withMemory([&] { frame.pixels.assign(pixels, pixels + bytes); });
            {
                std::unique_lock<std::mutex> held(lock);
                incoming = nullptr;
                changed.notify_all();
                changed.wait(held, [this] { return raw.size() < rawQueueLength; });
                withMemory([&] { raw.push_back(std::move(frame)); }, true);
            }
            changed.notify_all();
        }
        changed.notify_all();
    }

    void convertFrames() {
        for (;;) {
            QueuedFrame frame;
            {
                std::unique_lock<std::mutex> held(lock);
                changed.wait(held, [this] { return readerDone || !raw.empty(); });
                if (raw.empty()) {
                    converterDone = true;
                    break;
                }
                frame = std::move(raw.front());
                raw.pop_front();
            }
            changed.notify_all();
            ConvertedFrame out;
            std::string error;
            if (!failed) {
                withMemory([&] {
                    if (encoder.convertPicture(frame.pixels.data(), frame.width, frame.height,
                                               &out.picture, &error) != 0) {
                        noteFailure(error);
                    }
                });
            }
            out.samples.swap(frame.samples);
            {
                std::unique_lock<std::mutex> held(lock);
                withMemory([&] { spare.push_back(std::move(frame)); }, true);
                changed.wait(held, [this] { return converted.size() < convertedQueueLength; });
                const bool queued = out.picture &&
                                    withMemory([&] { converted.push_back(std::move(out)); }, true);
                if (!queued) av_frame_free(&out.picture);
            }
            changed.notify_all();
        }
        changed.notify_all();
    }

    void encodeFrames() {
        for (;;) {
            ConvertedFrame frame;
            {
                std::unique_lock<std::mutex> held(lock);
                changed.wait(held, [this] { return converterDone || !converted.empty(); });
                if (converted.empty()) return;
                frame = std::move(converted.front());
                converted.pop_front();
            }
            changed.notify_all();
            std::string error;
            bool ok = false;
            const int sampleFrames = static_cast<int>(frame.samples.size() / 2);
            if (!failed) {
                withMemory([&] {
                    ok = encoder.encodePicture(&frame.picture, &error) == 0 &&
                         encoder.addSamples(frame.samples.data(), sampleFrames, &error) == 0;
                });
            }
            av_frame_free(&frame.picture);
            if (!ok && !failed) noteFailure(error);
        }
    }
};

namespace {

// The drawing (this process's main thread and the GL's own threads) sets a capture's pace; the
// encoders, behind their queues, take the cores it leaves. The encoder's threads, started from
// these, inherit their priority. At full HD the drawing alone slows by a third when the two
// compete as equals.
void yieldToTheDrawing() { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10); }

// Starts the video's three threads; false, with none left running, when one could not start.
bool startThreads(PlatformVideo* video) {
    try {
        video->reader = std::thread([video] { video->readPictures(); });
        video->converter = std::thread([video] {
            yieldToTheDrawing();
            video->convertFrames();
        });
        video->writer = std::thread([video] {
            yieldToTheDrawing();
            video->encodeFrames();
        });
        return true;
    } catch (const std::exception&) {
        // No thread or memory to spare (system_error, bad_alloc): those started end at once.
        {
            std::lock_guard<std::mutex> held(video->lock);
            video->ending = true;
        }
        video->changed.notify_all();
        for (std::thread* started : {&video->reader, &video->converter, &video->writer}) {
            if (started->joinable()) started->join();
        }
        return false;
    }
}

PlatformVideo* createVideo(const char* fileName, int kind, int fps, int audioRate) {
    if (!fileName || kind == PLATFORM_VIDEO_UNKNOWN || fps < 1 || audioRate < 1) return nullptr;
    av_log_set_level(AV_LOG_ERROR);  // the encoders' chatter is not the demo's
    auto* video = new (std::nothrow) PlatformVideo;
    if (!video) {
        std::fprintf(stderr, "merivanth: the capture %s cannot be made: not enough memory left\n",
                     fileName);
        return nullptr;
    }
    std::string why;
    bool made = video->encoder.create(fileName, kind, fps, audioRate, &why) == 0;
    if (made && !startThreads(video)) {
        made = false;
        const char* shortage = encoderShortage(3);
        why = std::string("cannot be made: ") +
              (shortage ? shortage : "not enough memory left for its threads");
    }
    if (!made) {
        std::fprintf(stderr, "merivanth: the capture %s %s\n", fileName, why.c_str());
        delete video;
        std::remove(fileName);
        return nullptr;
    }
    return video;
}

int addFrame(PlatformVideo* video, const unsigned char* bgra, int width, int height,
             const int16_t* samples, int sampleFrames) {
    if (!video || !bgra || width <= 0 || height <= 0) return -1;
    QueuedFrame frame;
    frame.width = width;
    frame.height = height;
    const size_t sampleCount = 2 * static_cast<size_t>(sampleFrames > 0 ? sampleFrames : 0);
    if (!video->withMemory([&] { frame.samples.assign(samples, samples + sampleCount); })) {
        return -1;
    }
    {
        std::unique_lock<std::mutex> held(video->lock);
        video->waitForPictureRead(held);
        if (video->failed) return -1;
        video->incoming = bgra;
        video->incomingFrame = std::move(frame);
    }
    video->changed.notify_all();
    return 0;
}

// The reader copies a picture well within the next frame's drawing: this rarely waits.
void pictureRead(PlatformVideo* video) {
    if (!video) return;
    std::unique_lock<std::mutex> held(video->lock);
    video->waitForPictureRead(held);
}

int finishVideo(PlatformVideo* video, PlatformVideoReport* report) {
    if (!video) return -1;
    {
        std::lock_guard<std::mutex> held(video->lock);
        video->ending = true;
    }
    video->changed.notify_all();
    video->reader.join();
    video->converter.join();
    video->writer.join();
    std::string why = video->why;
    bool ok = !video->failed && video->encoder.finish(&why) == 0;
    if (report) {
        report->frames = video->encoder.framesWritten;
        report->samples = video->encoder.samplesWritten;
        report->convertMs = video->encoder.convertMs;
        report->encodeMs = video->encoder.encodeMs;
        report->waitMs = video->waitMs;
    }
    if (!ok) {
        std::fprintf(stderr, "merivanth: the capture %s %s\n", video->encoder.fileName.c_str(),
                     why.c_str());
    }
    // A file without a single picture is no video: it is not left behind.
    bool empty = video->encoder.framesWritten == 0;
    std::string fileName = video->encoder.fileName;
    delete video;
    if (!ok && empty) std::remove(fileName.c_str());
    return ok ? 0 : -1;
}

const PlatformVideoModule entryTable = {PLATFORM_VIDEO_MODULE_VERSION, createVideo, addFrame,
                                        pictureRead, finishVideo};

}  // namespace

extern "C" __attribute__((visibility("default"))) const PlatformVideoModule* merivanthVideoModule(
    void) {
    return &entryTable;
}

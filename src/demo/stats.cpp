/*
 * Gathers a run's measurements in memory and writes them out as one JSON object at the end.
 * Recording is off until statsEnable. From then on each frame is bracketed by statsBeginFrame and
 * statsEndFrame, and time spent on shots or passed to statsExcludeFromFrame in between is taken
 * off that frame. The samples are kept per scene, so statsWrite can work out medians, percentiles
 * and the slowest frames from the full set. The write helpers each add one member of the object,
 * and their order decides where the commas go.
 */
#include "demo/stats.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "demo/fast_forward.h"
#include "demo/timeline.h"
#include "platform/clock.h"
#include "platform/message_box.h"

namespace {

struct SoundRecord {
    float time;
    std::string sound;
    // Zero or below leaves both hz and ms out of the written record.
    int hz;
    int ms;
};

bool enabled = false;
long frameCount = 0;
double frameStart = 0.0;
// Milliseconds to take off the current frame; statsBeginFrame sets it back to zero.
double frameExcludedMs = 0.0;
bool captureRecorded = false;
CaptureStats capture;
// Negative until the first frame with a valid scene ends.
double startupMs = -1.0;
double shotStart = 0.0;
double shotsMs = 0.0;
// Filled in step with sceneFrameTimes: the same index in both is the same frame.
std::vector<float> sceneFrameMs[SCENE_COUNT];
std::vector<float> sceneFrameTimes[SCENE_COUNT];  // the demo time of each frame above
std::vector<SoundRecord> sounds;

// JSON string contents: quotes, backslashes and control characters escaped; UTF-8 kept.
std::string jsonText(const std::string& text) {
    std::string out;
    // Unsigned, so that UTF-8 bytes from 0x80 up don't turn negative and pass for control
    // characters below 0x20.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Nearest-rank pick, without interpolation. The vector is taken by value because sorting the
// original would break its pairing with sceneFrameTimes.
float percentile(std::vector<float> values, double fraction) {
    if (values.empty()) return 0.0f;
    std::sort(values.begin(), values.end());
    // Adding 0.5 before the cut rounds to the nearest index: with 10 values, 0.5 gives 4.5 + 0.5 =
    // 5, the sixth smallest, and 0.99 gives 8.91 + 0.5, cut to 9, the largest.
    size_t index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

void writeScenes(FILE* file) {
    std::fprintf(file, "  \"scenes\": [");
    bool first = true;
    for (int scene = 0; scene < SCENE_COUNT; ++scene) {
        const std::vector<float>& times = sceneFrameMs[scene];
        // A scene without frames is left out, which also keeps max_element below from
        // dereferencing the end of an empty range.
        if (times.empty()) continue;
        std::fprintf(file,
                     "%s\n    { \"name\": \"%s\", \"frames\": %zu, \"median_ms\": %.3f, "
                     "\"p99_ms\": %.3f, \"max_ms\": %.3f }",
                     first ? "" : ",", sceneName(static_cast<SceneIndex>(scene)), times.size(),
                     percentile(times, 0.5), percentile(times, 0.99),
                     *std::max_element(times.begin(), times.end()));
        first = false;
    }
    std::fprintf(file, "\n  ],\n");
}

// The largest frames of each scene with their demo times, to find what makes a hitch.
void writeSlowestFrames(FILE* file) {
    const size_t perScene = 5;
    std::fprintf(file, "  \"slowest_frames\": [");
    bool first = true;
    for (int scene = 0; scene < SCENE_COUNT; ++scene) {
        const std::vector<float>& times = sceneFrameMs[scene];
        // Indices are sorted instead of the times, so that each one still finds its demo time.
        std::vector<size_t> order(times.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        size_t count = std::min(perScene, order.size());
        std::partial_sort(order.begin(), order.begin() + static_cast<long>(count), order.end(),
                          [&](size_t a, size_t b) { return times[a] > times[b]; });
        for (size_t k = 0; k < count; ++k) {
            std::fprintf(file, "%s\n    { \"scene\": \"%s\", \"at\": %.3f, \"ms\": %.3f }",
                         first ? "" : ",", sceneName(static_cast<SceneIndex>(scene)),
                         sceneFrameTimes[scene][order[k]], times[order[k]]);
            first = false;
        }
    }
    std::fprintf(file, "\n  ],\n");
}

void writeSounds(FILE* file) {
    std::fprintf(file, "  \"sounds\": [");
    for (size_t i = 0; i < sounds.size(); ++i) {
        const SoundRecord& s = sounds[i];
        std::fprintf(file, "%s\n    { \"t\": %.3f, \"sound\": \"%s\"", i ? "," : "", s.time,
                     jsonText(s.sound).c_str());
        if (s.hz > 0) std::fprintf(file, ", \"hz\": %d, \"ms\": %d", s.hz, s.ms);
        std::fprintf(file, " }");
    }
    std::fprintf(file, "\n  ],\n");
}

void writeCapture(FILE* file) {
    // Optional member: it brings its own trailing comma, so the object stays valid with or without
    // it.
    if (!captureRecorded) return;
    std::fprintf(file,
                 "  \"capture\": { \"file\": \"%s\", \"codec\": \"%s\", \"frames\": %lld, "
                 "\"samples\": %lld, \"wall_s\": %.2f, \"speed\": %.2f,\n"
                 "    \"draw_s\": %.2f, \"readback_s\": %.2f, \"wait_s\": %.2f, "
                 "\"convert_s\": %.2f, \"encode_s\": %.2f },\n",
                 jsonText(capture.file).c_str(), jsonText(capture.codec).c_str(), capture.frames,
                 capture.samples, capture.wallSeconds, capture.speed, capture.drawSeconds,
                 capture.readbackSeconds, capture.waitSeconds, capture.convertSeconds,
                 capture.encodeSeconds);
}

void writeMessages(FILE* file) {
    std::fprintf(file, "  \"messages\": [");
    const std::vector<RecordedMessage>& messages = platformRecordedMessages();
    for (size_t i = 0; i < messages.size(); ++i) {
        std::fprintf(file, "%s\n    { \"caption\": \"%s\", \"text\": \"%s\" }", i ? "," : "",
                     jsonText(messages[i].caption).c_str(), jsonText(messages[i].text).c_str());
    }
    // No comma after the bracket: this has to stay the last member written.
    std::fprintf(file, "\n  ]\n");
}

}  // namespace

void statsEnable() { enabled = true; }
bool statsEnabled() { return enabled; }

void statsBeginFrame() {
    if (!enabled) return;
    frameStart = platformProcessMilliseconds();
    frameExcludedMs = 0.0;
}

void statsExcludeFromFrame(double ms) { frameExcludedMs += ms; }

void statsRecordCapture(const CaptureStats& record) {
    capture = record;
    captureRecorded = true;
}

void statsBeginShot() {
    if (enabled) shotStart = platformProcessMilliseconds();
}

void statsEndShot() {
    if (!enabled) return;
    double spent = platformProcessMilliseconds() - shotStart;
    // Counts only if the shot ends before statsEndFrame. A frame from 100 to 130 ms with a shot
    // from 105 to 125 is recorded as 10 ms.
    frameExcludedMs += spent;
    shotsMs += spent;
}

void statsEndFrame(int scene) {
    if (!enabled) return;
    ++frameCount;
    // A frame outside the scenes still counts in the total but leaves no time, so the scenes'
    // frames can add up to less.
    if (scene < 0 || scene >= SCENE_COUNT) return;
    double now = platformProcessMilliseconds();
    if (startupMs < 0.0) startupMs = now;
    sceneFrameMs[scene].push_back(static_cast<float>(now - frameStart - frameExcludedMs));
    sceneFrameTimes[scene].push_back(demoTime);
}

void statsRecordSound(const char* sound, int hz, int ms) {
    if (enabled) sounds.push_back(SoundRecord{demoTime, sound ? sound : "", hz, ms});
}

int statsWrite(const std::string& path, const char* exitReason, float endDemoTime) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return -1;
    std::fprintf(file, "{\n  \"frames\": %ld,\n  \"end_demo_time\": %.3f,\n  \"exit\": \"%s\",\n",
                 frameCount, endDemoTime, exitReason);
    std::fprintf(file, "  \"startup_ms\": %.1f,\n", startupMs < 0.0 ? 0.0 : startupMs);
    std::fprintf(file, "  \"shots_ms\": %.1f,\n", shotsMs);
    std::fprintf(file, "  \"from\": %.3f,\n  \"from_ms\": %.1f,\n", fastForwardFrom(),
                 fastForwardMilliseconds());
    writeScenes(file);
    writeSlowestFrames(file);
    writeSounds(file);
    writeCapture(file);
    writeMessages(file);
    std::fprintf(file, "}\n");
    // Closing flushes what is still buffered, so a failure there is reported as well.
    return std::fclose(file) == 0 ? 0 : -1;
}

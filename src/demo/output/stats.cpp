/*
 * Gathers a run's figures in one StatsRecord and writes them as a JSON object. statsBeginFrame and
 * statsEndFrame bracket a frame, and time reported in between as not its own is subtracted before
 * its length is stored. Each scene has three parallel lists, for length, demo time and CPU time;
 * they must grow and shrink together, since one index stands for the same frame in all three.
 * statsRecordStall may take the newest entry back. statsEnable starts from an empty record, so
 * whatever was recorded before it is dropped.
 */
#include "demo/output/stats.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "demo/core/run_state.h"
#include "demo/core/timeline.h"
#include "demo/output/sound_route.h"
#include "platform/clock.h"
#include "platform/cpu_time.h"
#include "platform/message_box.h"
#include "services/sounds.h"

namespace {

// This file's part of the run state.
StatsRecord& stats() { return runState().stats; }



// JSON string contents: quotes, backslashes and control characters escaped; UTF-8 kept.
std::string jsonText(const std::string& text) {
    std::string out;
    // The bytes are read as unsigned: where char is signed, UTF-8 bytes from 0x80 up would be
    // negative and fall into the control character branch.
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

// Picks the nearest rank without interpolating. With 10 values, 0.5 gives 0.5 * 9 + 0.5 = 5, the
// sixth smallest, and 0.99 gives 9.41, cut to 9, the largest. The vector is taken by value because
// sorting the caller's list would break its match with the two parallel lists.
float percentile(std::vector<float> values, double fraction) {
    if (values.empty()) return 0.0f;
    std::sort(values.begin(), values.end());
    size_t index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

void writeScenes(FILE* file) {
    std::fprintf(file, "  \"scenes\": [");
    // Scenes without frames are skipped, so the comma depends on what has been written and not on
    // the scene number.
    bool first = true;
    for (int scene = 0; scene < SCENE_COUNT; ++scene) {
        const std::vector<float>& times = stats().sceneFrameMs[scene];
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
        const std::vector<float>& times = stats().sceneFrameMs[scene];
        std::vector<size_t> order(times.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        size_t count = std::min(perScene, order.size());
        // Indices are sorted instead of the times, so that each one still leads to the same
        // frame's demo time and CPU time. Only the first count places are put in order, the
        // longest frame first; an empty scene has a count of 0 and writes nothing.
        std::partial_sort(order.begin(), order.begin() + static_cast<long>(count), order.end(),
                          [&](size_t a, size_t b) { return times[a] > times[b]; });
        for (size_t k = 0; k < count; ++k) {
            std::fprintf(file,
                         "%s\n    { \"scene\": \"%s\", \"at\": %.3f, \"ms\": %.3f, "
                         "\"cpu_ms\": %.3f }",
                         first ? "" : ",", sceneName(static_cast<SceneIndex>(scene)),
                         stats().sceneFrameTimes[scene][order[k]], times[order[k]],
                         stats().sceneFrameCpuMs[scene][order[k]]);
            first = false;
        }
    }
    std::fprintf(file, "\n  ],\n");
}

void writeSounds(FILE* file) {
    std::fprintf(file, "  \"sounds\": [");
    for (size_t i = 0; i < stats().sounds.size(); ++i) {
        const StatsSound& s = stats().sounds[i];
        std::fprintf(file, "%s\n    { \"t\": %.3f, \"sound\": \"%s\"", i ? "," : "", s.time,
                     jsonText(s.sound).c_str());
        // Sounds recorded with an hz of 0 leave out both fields.
        if (s.hz > 0) std::fprintf(file, ", \"hz\": %d, \"ms\": %d", s.hz, s.ms);
        std::fprintf(file, " }");
    }
    std::fprintf(file, "\n  ],\n");
}

void writeCapture(FILE* file) {
    if (!stats().captureRecorded) return;
    const CaptureStats& capture = stats().capture;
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
    std::fprintf(file, "\n  ]\n");
}

}  // namespace

void statsEnable() {
    stats() = StatsRecord{};
    stats().enabled = true;
    routeDemoSounds(statsRecordSound);
}
bool statsEnabled() { return stats().enabled; }

void statsBeginFrame() {
    if (!stats().enabled) return;
    stats().frameStart = platformProcessMilliseconds();
    stats().frameCpuStart = platformThreadCpuMilliseconds();
    // Time excluded after the previous frame ended is forgotten here and does not shorten this
    // one.
    stats().frameExcludedMs = 0.0;
}

void statsExcludeFromFrame(double ms) { stats().frameExcludedMs += ms; }

void statsRecordCapture(const CaptureStats& record) {
    stats().capture = record;
    stats().captureRecorded = true;
}

void statsBeginShot() {
    if (stats().enabled) stats().shotStart = platformProcessMilliseconds();
}

// The time goes to two places: frameExcludedMs, which statsEndFrame subtracts, and shotsMs, the
// total for the whole run.
void statsEndShot() {
    if (!stats().enabled) return;
    double spent = platformProcessMilliseconds() - stats().shotStart;
    stats().frameExcludedMs += spent;
    stats().shotsMs += spent;
}

void statsEndFrame(int scene) {
    if (!stats().enabled) return;
    ++stats().frameCount;
    // Cleared before the early returns, so that a stall after a frame that stored nothing finds no
    // entry to remove.
    stats().lastFrameScene = -1;
    if (scene < 0 || scene >= SCENE_COUNT) return;
    double now = platformProcessMilliseconds();
    // A frame that took 50 ms, 30 of them spent writing a shot, counts as 20 ms.
    double frameMs = now - stats().frameStart - stats().frameExcludedMs;
    // A negative startupMs means no scene has been drawn yet. This first frame is kept out of the
    // lists, and lastFrameScene stays -1 with it.
    if (stats().startupMs < 0.0) {
        stats().startupMs = now;
        stats().firstFrameMs = frameMs;
        return;
    }
    stats().sceneFrameMs[scene].push_back(static_cast<float>(frameMs));
    stats().sceneFrameTimes[scene].push_back(demoClock.demoTime);
    stats().sceneFrameCpuMs[scene].push_back(
        static_cast<float>(platformThreadCpuMilliseconds() - stats().frameCpuStart));
    stats().lastFrameScene = scene;
}

void statsRecordPause() { ++stats().pauses; }
void statsRecordJump() { ++stats().jumps; }

void statsRecordStall(int ms) {
    if (!stats().enabled) return;
    ++stats().stalls;
    stats().stalledMs += ms;
    const int scene = stats().lastFrameScene;
    // One frame can be taken back only once: a second stall before the next stored frame still
    // adds to the totals but removes nothing.
    stats().lastFrameScene = -1;
    // A scene of 0 or above means the last frame was stored there, so back() has an entry to read.
    // The test for a negative scene must come first.
    if (scene < 0 || stats().sceneFrameMs[scene].back() <= static_cast<float>(stallThresholdMs)) {
        return;
    }
    // All three lists lose their last entry together, or later indices would pair one frame's
    // length with another's times.
    stats().sceneFrameMs[scene].pop_back();
    stats().sceneFrameTimes[scene].pop_back();
    stats().sceneFrameCpuMs[scene].pop_back();
}

void statsRecordSound(const char* sound, int hz, int ms) {
    if (!stats().enabled) return;
    // The sound is stamped with the demo time of the moment it starts, and a null name is stored
    // as empty text.
    stats().sounds.push_back(StatsSound{demoClock.demoTime, sound ? sound : "", hz, ms});
}

int statsWrite(const std::string& path, const char* exitReason, float endDemoTime,
               const char* signalName, int signalNumber) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return -1;
    std::fprintf(file, "{\n  \"frames\": %ld,\n  \"end_demo_time\": %.3f,\n  \"exit\": \"%s\",\n",
                 stats().frameCount, endDemoTime, exitReason);
    if (signalName) {
        std::fprintf(file, "  \"signal\": \"%s\",\n  \"signal_number\": %d,\n", signalName,
                     signalNumber);
    }
    // A run that ended before drawing a scene still holds the negative marker, which is written as
    // 0.
    const double startupMs = stats().startupMs < 0.0 ? 0.0 : stats().startupMs;
    std::fprintf(file, "  \"startup_ms\": %.1f,\n", startupMs);
    std::fprintf(file, "  \"first_frame_ms\": %.1f,\n", stats().firstFrameMs);
    std::fprintf(file, "  \"shots_ms\": %.1f,\n", stats().shotsMs);
    const FastForward& fastForward = runState().fastForward;
    std::fprintf(file, "  \"from\": %.3f,\n  \"from_ms\": %.1f,\n", fastForward.startTime,
                 fastForward.reachedAfterMs);
    std::fprintf(file, "  \"pauses\": %ld,\n  \"jumps\": %ld,\n", stats().pauses,
                 stats().jumps);
    std::fprintf(file, "  \"stalls\": %ld,\n  \"stalled_ms\": %.1f,\n", stats().stalls,
                 stats().stalledMs);
    // Each section brings its own trailing comma, and writeCapture may write nothing at all, so
    // writeMessages, which ends without a comma, has to stay last.
    writeScenes(file);
    writeSlowestFrames(file);
    writeSounds(file);
    writeCapture(file);
    writeMessages(file);
    std::fprintf(file, "}\n");
    // Closing writes out what is still buffered, so a full disk may show up only here; its result
    // therefore decides the return value.
    return std::fclose(file) == 0 ? 0 : -1;
}

// Web: Web Audio plays the shared mixer. The page's thread mixes ahead, after each animation
// frame and from a timer, and posts the frames to an AudioWorklet, which plays them out on the
// audio thread: a quarter of a second stays queued, so a frame of 100 ms leaves no gap. When the
// demo changes a sound, what was queued past the play position and a small margin is taken back
// and mixed again with the change (the mixer keeps a mark at each chunk), so a sound is heard
// within a chunk and the margin of the frame that started it, not a queue later. The worklet's
// code is made here, as a Blob, so the page serves no file for it. Browsers start sound only
// after a click or key, so the page opens it in its "click to play" handler, which is where main
// runs. A master gain (Module._merivanthSetVolume) is the page's volume and mute.
//   DEPENDENCIES: Web Audio (AudioContext, AudioWorklet, GainNode).
//   LIMITATIONS: where the page has no AudioWorklet (an address other than localhost without
//   HTTPS), the frames are scheduled as buffers instead, still on the audio thread, and taken
//   back the same way by stopping them.
#include "platform/sound.h"

#include <emscripten.h>

#include <deque>
#include <vector>

#include "platform/common/sound_service.h"
#include "platform/web/web_page.h"

namespace {

struct ChunkMark {
    double frame;  // where the chunk starts in the frames posted since the sound opened
    SoundMixerMark mark;
};

bool deviceOpen = false;
float masterVolume = 1.0f;
std::vector<int16_t> pulled;
std::deque<ChunkMark> marks;  // one at the start of each chunk that may still be taken back
double mixedFrames = 0.0;     // where the next chunk starts
SoundMixerMark seen;          // the voices and the pause at the last look

EM_JS(int, webOpenAudio, (int rate, float volume), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var context;
    try {
        context = new Context({sampleRate: rate});
    } catch (e) {
        return 0;
    }
    var gain = context.createGain();
    gain.gain.value = volume;
    gain.connect(context.destination);
    var chunkFrames = 256;  // the grain at which queued frames are taken back
    var aheadFrames = Math.round(rate * 0.25);
    // Between the play position and the first frame taken back: the new frames must reach the
    // audio thread before it plays there, and it renders a few quanta at a time; a buffer needs
    // the lead it is always started with.
    var lead = context.audioWorklet ? 0.012 : 0.02;
    var marginFrames = Math.round(rate * lead);
    var audio = {context: context, gain: gain, node: null, sent: 0, reported: 0, reportedAt: 0,
                 nextStart: 0, scheduled: [], frameStart: -1, timer: 0, open: true};
    // What the page can tell of it: whether the browser let it play, the loudest sample the
    // audio thread played, the render quanta it found nothing queued for once started, the
    // audio clock's times at which the demo changed a sound and at which a sound began after
    // silence (without a worklet: at which the frames mixed after a change start), and how often
    // frames taken back had already begun to play.
    Module.merivanthAudioStates = [context.state];
    Module.merivanthAudioPeak = 0;
    Module.merivanthAudioStarved = 0;
    Module.merivanthSoundAsks = [];
    Module.merivanthAudioOnsets = [];
    Module.merivanthAudioLate = 0;
    context.onstatechange = function() { Module.merivanthAudioStates.push(context.state); };

    // The frame the audio thread plays now: the worklet's last report carried on by the audio
    // clock, or without a worklet, found from the buffers' start times.
    function playPosition() {
        if (audio.node) {
            var since = Math.max(0, context.currentTime * rate - audio.reportedAt);
            return Math.min(audio.sent, audio.reported + since);
        }
        var now = context.currentTime;
        while (audio.scheduled.length && now >= audio.scheduled[0].at + audio.scheduled[0].frames / rate) {
            audio.scheduled.shift();
        }
        if (!audio.scheduled.length) return audio.sent;
        var first = audio.scheduled[0];
        return first.start + Math.max(0, (now - first.at) * rate);
    }
    function mix(chunks) {
        var out = new Float32Array(chunks * chunkFrames * 2);
        for (var c = 0; c < chunks; c++) {
            var at = Module._webPullAudio(chunkFrames) >> 1;
            var samples = HEAP16;
            var base = c * chunkFrames * 2;
            for (var i = 0; i < chunkFrames * 2; i++) out[base + i] = samples[at + i] / 32768;
        }
        return out;
    }
    // Without a worklet: each batch a buffer of its own, started where the one before ends.
    function schedule(start, samples) {
        var frames = samples.length / 2;
        var buffer = context.createBuffer(2, frames, rate);
        var left = buffer.getChannelData(0), right = buffer.getChannelData(1);
        var peak = Module.merivanthAudioPeak;
        for (var i = 0; i < frames; i++) {
            left[i] = samples[2 * i];
            right[i] = samples[2 * i + 1];
            peak = Math.max(peak, Math.abs(left[i]) * 32768, Math.abs(right[i]) * 32768);
        }
        Module.merivanthAudioPeak = peak;
        var source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(gain);
        audio.nextStart = Math.max(audio.nextStart, context.currentTime + lead);
        source.start(audio.nextStart);
        audio.scheduled.push({start: start, at: audio.nextStart, frames: frames, source: source});
        audio.nextStart += frames / rate;
    }
    // Without a worklet: the buffers from frame from on are stopped, the one it falls in there.
    function unschedule(from) {
        audio.scheduled = audio.scheduled.filter(function(s) {
            if (s.start + s.frames <= from) return true;
            if (s.start >= from) {
                if (s.start === from) audio.nextStart = s.at;
                s.source.disconnect();
                return false;
            }
            audio.nextStart = s.at + (from - s.start) / rate;
            s.source.stop(audio.nextStart);
            s.frames = from - s.start;
            return true;
        });
    }
    function topUp() {
        if (!audio.open || context.state !== 'running') return;
        if (!audio.node && context.audioWorklet) return;  // its module still loading
        var position = playPosition();
        var from = Module._webTakeBackAudio(position + marginFrames);
        if (from >= 0) {
            var late = audio.frameStart < 0 ? 0 : (performance.now() - audio.frameStart) / 1000;
            Module.merivanthSoundAsks.push(context.currentTime - late);
            if (from < audio.sent) {
                if (!audio.node) unschedule(from);
                audio.sent = from;
            }
        }
        var chunks = Math.ceil((aheadFrames - (audio.sent - position)) / chunkFrames);
        if (chunks <= 0) return;
        var start = audio.sent;
        var samples = mix(chunks);
        audio.sent += chunks * chunkFrames;
        // The worklet replaces what it has queued from start on, if anything, with these.
        if (audio.node) {
            audio.node.port.postMessage({start: start, samples: samples}, [samples.buffer]);
        } else {
            schedule(start, samples);
            if (from >= 0) Module.merivanthAudioOnsets.push(audio.scheduled[audio.scheduled.length - 1].at);
        }
    }
    // Right after the demo's turns, so that a sound a frame starts is mixed in at once.
    audio.afterFrame = function(frameStart) {
        audio.frameStart = frameStart;
        topUp();
        audio.frameStart = -1;
    };
    audio.timer = setInterval(topUp, 20);

    if (context.audioWorklet) {
        var processor = [
            "class MerivanthFeed extends AudioWorkletProcessor {",
            "  constructor() {",
            "    super();",
            "    this.chunks = []; this.at = 0; this.position = 0; this.peak = 0; this.starved = 0;",
            "    this.quanta = 0; this.quiet = 0; this.onsets = []; this.late = 0;",
            "    this.port.onmessage = (e) => this.take(e.data);",
            "  }",
            "  take(m) {",
            "    const q = this.chunks;",
            "    if (this.position > m.start) this.late++;",
            "    while (q.length) {",
            "      const c = q[q.length - 1], end = c.start + c.samples.length / 2;",
            "      if (end <= m.start) break;",
            "      if (c.start < m.start) { c.samples = c.samples.subarray(0, (m.start - c.start) * 2); break; }",
            "      q.pop();",
            "    }",
            "    if (q.length && this.at >= q[0].samples.length) q.shift();",
            "    if (!q.length) this.at = 0;",
            "    q.push(m);",
            "  }",
            "  process(inputs, outputs) {",
            "    const out = outputs[0], left = out[0], right = out[1] || out[0], n = left.length;",
            "    let i = 0;",
            "    while (i < n && this.chunks.length) {",
            "      const c = this.chunks[0], s = c.samples;",
            "      for (; i < n && this.at < s.length; i++, this.at += 2) {",
            "        const l = s[this.at], r = s[this.at + 1], a = Math.max(Math.abs(l), Math.abs(r));",
            "        left[i] = l; right[i] = r;",
            "        if (a > this.peak) this.peak = a;",
            "        if (a < 0.001) { this.quiet++; continue; }",
            "        if (this.quiet >= sampleRate / 10) this.onsets.push((currentFrame + i) / sampleRate);",
            "        this.quiet = 0;",
            "      }",
            "      this.position = c.start + this.at / 2;",
            "      if (this.at >= s.length) { this.chunks.shift(); this.at = 0; }",
            "    }",
            "    if (i < n && this.position > 0) this.starved++;",
            "    this.quiet += n - i;",
            "    for (; i < n; i++) left[i] = right[i] = 0;",
            "    if (++this.quanta % 4 === 0) {",
            "      this.port.postMessage({position: this.position, frame: currentFrame + n, peak: this.peak,",
            "                             starved: this.starved, late: this.late, onsets: this.onsets});",
            "      this.onsets = [];",
            "    }",
            "    return true;",
            "  }",
            "}",
            "registerProcessor('merivanth-feed', MerivanthFeed);"
        ].join("\n");
        var url = URL.createObjectURL(new Blob([processor], {type: 'application/javascript'}));
        context.audioWorklet.addModule(url).then(function() {
            URL.revokeObjectURL(url);
            if (!audio.open) return;
            var node = new AudioWorkletNode(context, 'merivanth-feed',
                                            {numberOfInputs: 0, outputChannelCount: [2]});
            node.port.onmessage = function(e) {
                var d = e.data;
                audio.reported = d.position;
                audio.reportedAt = d.frame;
                Module.merivanthAudioPeak = Math.max(Module.merivanthAudioPeak, d.peak * 32768);
                Module.merivanthAudioStarved = d.starved;
                Module.merivanthAudioLate = d.late;
                Array.prototype.push.apply(Module.merivanthAudioOnsets, d.onsets);
            };
            node.connect(gain);
            audio.node = node;
            topUp();
        }).catch(function(e) {
            console.error('merivanth: the sound worklet did not load (' + e + ')');
        });
    }
    if (context.resume) context.resume().then(topUp);
    Module.merivanthAudio = audio;
    return 1;
});

EM_JS(void, webTopUpAfterFrame, (double frameStart), {
    var audio = Module.merivanthAudio;
    if (audio) audio.afterFrame(frameStart);
});

EM_JS(void, webSetGain, (float volume), {
    var audio = Module.merivanthAudio;
    if (audio) audio.gain.gain.setTargetAtTime(volume, audio.context.currentTime, 0.01);
});

EM_JS(void, webCloseAudio, (), {
    var audio = Module.merivanthAudio;
    if (!audio) return;
    audio.open = false;
    clearInterval(audio.timer);
    if (audio.node) audio.node.disconnect();
    audio.gain.disconnect();
    audio.context.close();
    Module.merivanthAudio = null;
});

}  // namespace

// Called by the page's feeder: marks where the mixer stands, mixes the next frames and says
// where they are.
extern "C" EMSCRIPTEN_KEEPALIVE int16_t* webPullAudio(int frames) {
    marks.push_back({mixedFrames, markSoundMixer()});
    pulled.resize(static_cast<size_t>(frames) * 2);
    pullSoundMixer(pulled.data(), frames);
    mixedFrames += frames;
    return pulled.data();
}

// Called by the feeder before it mixes, with the first frame it could still replace. -1 when the
// demo has changed no sound since the last call; otherwise where mixing goes on: the first chunk
// at or after that frame, the mixer rewound to its mark (the change applied from there), or the
// end of what was mixed when nothing queued lies that far.
extern "C" EMSCRIPTEN_KEEPALIVE double webTakeBackAudio(double fromFrame) {
    while (!marks.empty() && marks.front().frame < fromFrame) marks.pop_front();
    const SoundMixerMark now = markSoundMixer();
    const bool changed = now.waveSerial != seen.waveSerial || now.toneSerial != seen.toneSerial ||
                         now.paused != seen.paused;
    seen = now;
    if (!changed) return -1.0;
    if (!marks.empty()) {
        rewindSoundMixer(marks.front().mark);
        mixedFrames = marks.front().frame;
        marks.clear();
    }
    return mixedFrames;
}

// The page's volume, 0 (mute) to 1, at any time after the module has loaded: kept for a sound
// opened later.
extern "C" EMSCRIPTEN_KEEPALIVE void merivanthSetVolume(float volume) {
    masterVolume = volume >= 0.0f ? (volume > 1.0f ? 1.0f : volume) : 0.0f;  // NaN too
    if (deviceOpen) webSetGain(masterVolume);
}

int platformOpenAudio(bool headless) {
    if (deviceOpen) return 1;
    if (headless) return 0;
    marks.clear();
    mixedFrames = 0.0;
    seen = SoundMixerMark();
    deviceOpen = webOpenAudio(platformMixRate(), masterVolume) == 1;
    return deviceOpen ? 1 : 0;
}

void platformOpenAudioInBackground(bool headless) { platformOpenAudio(headless); }

// The page says nothing when it has no device.
void platformAudioHeard() {}

void topUpSoundAfterFrame(double frameStartMs) {
    if (deviceOpen) webTopUpAfterFrame(frameStartMs);
}

void platformCloseAudio() {
    if (!deviceOpen) return;
    webCloseAudio();
    deviceOpen = false;
}

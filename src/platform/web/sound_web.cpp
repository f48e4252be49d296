// Web: Web Audio plays the shared mixer. The page's thread mixes ahead, at each animation frame
// and from a timer, and posts the frames in chunks to an AudioWorklet, which plays them out on
// the audio thread: a quarter of a second stays queued, so a frame of 100 ms leaves no gap. The
// worklet's code is made here, as a Blob, so the page serves no file for it. Browsers start
// sound only after a click or key, so the page opens it in its "click to play" handler, which is
// where main runs. A master gain (Module._merivanthSetVolume) is the page's volume and mute.
//   DEPENDENCIES: Web Audio (AudioContext, AudioWorklet, GainNode).
//   LIMITATIONS: a sound is heard as late as the queue is long (a quarter of a second); where the
//   page has no AudioWorklet (an address other than localhost without HTTPS), the chunks are
//   scheduled as buffers instead, still on the audio thread.
#include "platform/sound.h"

#include <emscripten.h>

#include <vector>

#include "platform/common/sound_service.h"

namespace {

bool deviceOpen = false;
float masterVolume = 1.0f;
std::vector<int16_t> pulled;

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
    var chunkFrames = 512;
    var aheadFrames = Math.round(rate * 0.25);
    var audio = {context: context, gain: gain, node: null, sent: 0, played: 0, nextStart: 0,
                 timer: 0, open: true};
    // What the page can tell of it: whether the browser let it play, the loudest sample the
    // audio thread played, the render quanta it found nothing queued for once started.
    Module.merivanthAudioStates = [context.state];
    Module.merivanthAudioPeak = 0;
    Module.merivanthAudioStarved = 0;
    context.onstatechange = function() { Module.merivanthAudioStates.push(context.state); };

    function queuedFrames() {
        if (audio.node) return audio.sent - audio.played;
        return Math.max(0, (audio.nextStart - context.currentTime) * rate);
    }
    function nextChunk() {
        var at = Module._webPullAudio(chunkFrames) >> 1;
        var samples = HEAP16;
        var chunk = new Float32Array(chunkFrames * 2);
        for (var i = 0; i < chunk.length; i++) chunk[i] = samples[at + i] / 32768;
        return chunk;
    }
    // Without a worklet: each chunk a buffer of its own, started where the one before ends.
    function schedule(chunk) {
        var frames = chunk.length / 2;
        var buffer = context.createBuffer(2, frames, rate);
        var left = buffer.getChannelData(0), right = buffer.getChannelData(1);
        var peak = Module.merivanthAudioPeak;
        for (var i = 0; i < frames; i++) {
            left[i] = chunk[2 * i];
            right[i] = chunk[2 * i + 1];
            peak = Math.max(peak, Math.abs(chunk[2 * i]) * 32768, Math.abs(chunk[2 * i + 1]) * 32768);
        }
        Module.merivanthAudioPeak = peak;
        var source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(gain);
        audio.nextStart = Math.max(audio.nextStart, context.currentTime + 0.02);
        source.start(audio.nextStart);
        audio.nextStart += frames / rate;
    }
    function topUp() {
        if (!audio.open || context.state !== 'running') return;
        if (!audio.node && context.audioWorklet) return;  // its module still loading
        while (queuedFrames() < aheadFrames) {
            var chunk = nextChunk();
            if (audio.node) {
                audio.node.port.postMessage(chunk, [chunk.buffer]);
                audio.sent += chunkFrames;
            } else {
                schedule(chunk);
            }
        }
    }
    function eachFrame() {
        if (!audio.open) return;
        topUp();
        requestAnimationFrame(eachFrame);
    }
    audio.topUp = topUp;
    audio.timer = setInterval(topUp, 20);
    requestAnimationFrame(eachFrame);

    if (context.audioWorklet) {
        var processor = [
            "class MerivanthFeed extends AudioWorkletProcessor {",
            "  constructor() {",
            "    super();",
            "    this.chunks = []; this.at = 0; this.played = 0; this.peak = 0; this.starved = 0;",
            "    this.quanta = 0;",
            "    this.port.onmessage = (e) => { this.chunks.push(e.data); };",
            "  }",
            "  process(inputs, outputs) {",
            "    const out = outputs[0], left = out[0], right = out[1] || out[0], n = left.length;",
            "    let i = 0;",
            "    while (i < n && this.chunks.length) {",
            "      const c = this.chunks[0];",
            "      for (; i < n && this.at < c.length; i++, this.at += 2) {",
            "        left[i] = c[this.at]; right[i] = c[this.at + 1];",
            "        this.peak = Math.max(this.peak, Math.abs(left[i]), Math.abs(right[i]));",
            "      }",
            "      if (this.at >= c.length) { this.chunks.shift(); this.at = 0; }",
            "    }",
            "    if (i < n && this.played > 0) this.starved++;",
            "    this.played += i;",
            "    for (; i < n; i++) left[i] = right[i] = 0;",
            "    if (++this.quanta % 4 === 0) {",
            "      this.port.postMessage({played: this.played, peak: this.peak, starved: this.starved});",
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
                audio.played = e.data.played;
                Module.merivanthAudioPeak = Math.max(Module.merivanthAudioPeak, e.data.peak * 32768);
                Module.merivanthAudioStarved = e.data.starved;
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

// Called by the page's feeder: mixes the next frames and says where they are.
extern "C" EMSCRIPTEN_KEEPALIVE int16_t* webPullAudio(int frames) {
    pulled.resize(static_cast<size_t>(frames) * 2);
    pullSoundMixer(pulled.data(), frames);
    return pulled.data();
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
    deviceOpen = webOpenAudio(platformMixRate(), masterVolume) == 1;
    return deviceOpen ? 1 : 0;
}

void platformOpenAudioInBackground(bool headless) { platformOpenAudio(headless); }

// The page says nothing when it has no device.
void platformAudioHeard() {}

void platformCloseAudio() {
    if (!deviceOpen) return;
    webCloseAudio();
    deviceOpen = false;
}

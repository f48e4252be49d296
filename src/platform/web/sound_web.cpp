// Web: Web Audio plays the shared mixer: a script processor asks for the next frames as it
// needs them. Browsers start sound only after a click or key, so the page opens it in its
// "click to play" handler, which is where main runs.
//   DEPENDENCIES: Web Audio (AudioContext, ScriptProcessorNode).
//   LIMITATIONS: the processor runs on the page's thread: a long frame can make the sound stutter.
#include "platform/sound.h"

#include <emscripten.h>

#include <vector>

#include "platform/common/sound_service.h"

namespace {

bool deviceOpen = false;
std::vector<int16_t> pulled;

EM_JS(int, webOpenAudio, (int rate), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var context;
    try {
        context = new Context({sampleRate: rate});
    } catch (e) {
        return 0;
    }
    var frames = 2048;
    var node = context.createScriptProcessor(frames, 0, 2);
    node.onaudioprocess = function(event) {
        var left = event.outputBuffer.getChannelData(0);
        var right = event.outputBuffer.getChannelData(1);
        var n = left.length;
        var at = Module._webPullAudio(n) >> 1;
        var samples = HEAP16;
        var peak = 0;
        for (var i = 0; i < n; i++) {
            var l = samples[at + 2 * i], r = samples[at + 2 * i + 1];
            left[i] = l / 32768;
            right[i] = r / 32768;
            peak = Math.max(peak, Math.abs(l), Math.abs(r));
        }
        // The loudest sample so far, for the page's tests.
        Module.merivanthAudioPeak = Math.max(Module.merivanthAudioPeak || 0, peak);
    };
    node.connect(context.destination);
    // What the page can tell of it: whether the browser let it play.
    Module.merivanthAudioStates = [context.state];
    context.onstatechange = function() { Module.merivanthAudioStates.push(context.state); };
    if (context.resume) context.resume();
    Module.merivanthAudio = {context: context, node: node};
    return 1;
});

EM_JS(void, webCloseAudio, (), {
    var audio = Module.merivanthAudio;
    if (!audio) return;
    audio.node.disconnect();
    audio.context.close();
    Module.merivanthAudio = null;
});

}  // namespace

// Called by the page's audio processor: mixes the next frames and says where they are.
extern "C" EMSCRIPTEN_KEEPALIVE int16_t* webPullAudio(int frames) {
    pulled.resize(static_cast<size_t>(frames) * 2);
    pullSoundMixer(pulled.data(), frames);
    return pulled.data();
}

int platformOpenAudio(bool headless) {
    if (deviceOpen) return 1;
    if (headless) return 0;
    deviceOpen = webOpenAudio(platformMixRate()) == 1;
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

"""The browser build's sound off the page's thread: played by an AudioWorklet, never by the
deprecated ScriptProcessorNode (nor its console warning), with no gap when the page's thread is
held for 100 ms at a time, each beep heard soon after the frame that started it though a quarter
of a second is queued, and a master volume the page can set and the page's mute sets; where the
page has no AudioWorklet, played all the same, still without a ScriptProcessorNode, and its
beeps' buffers still start soon after their frames.
Usage: sound_tests.py WEB_BUILD_DIR"""
import json
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser  # noqa: E402
from page_runs import Checks, PageRun, Server  # noqa: E402

# Counts the script processors made, whichever way, before the page's own script runs.
WATCH_SCRIPT_PROCESSORS = """(function() {
  window.scriptProcessorsMade = 0;
  var C = window.AudioContext || window.webkitAudioContext;
  var make = C.prototype.createScriptProcessor;
  C.prototype.createScriptProcessor = function() {
    window.scriptProcessorsMade++;
    return make.apply(this, arguments);
  };
  if (window.ScriptProcessorNode) {
    var Node = window.ScriptProcessorNode;
    window.ScriptProcessorNode = function() {
      window.scriptProcessorsMade++;
      return Reflect.construct(Node, arguments, new.target || Node);
    };
  }
})();"""

STARVED = "typeof Module.merivanthAudioStarved === 'number' ? Module.merivanthAudioStarved : null"
# As on an address other than localhost without HTTPS, where browsers give no AudioWorklet.
HIDE_WORKLET = """Object.defineProperty(BaseAudioContext.prototype, 'audioWorklet',
                                     {get: function() { return undefined; }});"""
HOLD_PAGE = "(function(){var t=performance.now();while(performance.now()-t<100){}})()"
LONG_FRAMES = 6
# Between the frame that starts a beep and the audio clock's time of its first sample: a chunk
# and a margin, not the queue (a quarter of a second); wide for a busy machine.
MOST_LAG = 0.060
BEEPS = 7  # of the beeps at 1 to 10 s
# The audio clock's times at which the demo changed a sound and at which a sound began after a
# silence, and the output's own latency.
TIMES = """JSON.stringify({asks: Module.merivanthSoundAsks, onsets: Module.merivanthAudioOnsets,
    late: Module.merivanthAudioLate, output: Module.merivanthAudio.context.outputLatency || 0,
    base: Module.merivanthAudio.context.baseLatency || 0})"""

check = Checks("sound")


def mentions_script_processor(event):
    params = event.get("params", {})
    if event.get("method") == "Log.entryAdded":
        return "ScriptProcessor" in params.get("entry", {}).get("text", "")
    if event.get("method") == "Runtime.consoleAPICalled":
        return any("ScriptProcessor" in str(a.get("value", "")) for a in params.get("args", []))
    if event.get("method") == "Audits.issueAdded":
        return "ScriptProcessor" in str(params)
    return False


def beep_lags(times):
    """For each sound begun after a silence (without a worklet: the frames mixed after a change),
    the audio clock's time from the last change before it."""
    if not times:
        return []
    lags = []
    for onset in times["onsets"]:
        asked = [a for a in times["asks"] if a <= onset]
        if asked:
            lags.append(onset - asked[-1])
    print("beeps %s ms after their frames (output latency %.0f ms, base %.0f ms, %d late cuts)" % (
        [round(1000 * lag) for lag in lags], 1000 * times["output"], 1000 * times["base"], times["late"]),
        flush=True)
    return lags


def main():
    web = os.path.abspath(sys.argv[1])
    if not os.path.exists(os.path.join(web, "index.html")) and os.path.exists(os.path.join(web, "site")):
        web = os.path.join(web, "site")
    server = Server(web)
    browser = Browser()
    seen = {}
    try:
        browser.call("Log.enable")
        browser.call("Audits.enable")
        browser.call("Page.addScriptToEvaluateOnNewDocument", source=WATCH_SCRIPT_PROCESSORS)

        def hold_the_page(b):
            b.wait_for("merivanth.state === 'playing'", 60)
            seen["worklet"] = b.wait_for("!!(Module.merivanthAudio && Module.merivanthAudio.node)", 10)
            seen["heard"] = b.wait_for("(Module.merivanthAudioPeak || 0) > 1000", 10)
            time.sleep(0.5)
            before = b.evaluate(STARVED)
            for _ in range(LONG_FRAMES):
                b.evaluate(HOLD_PAGE)
                time.sleep(0.15)
            time.sleep(0.3)
            after = b.evaluate(STARVED)
            seen["starved"] = None if before is None or after is None else after - before
            b.wait_for("Module.merivanthAudioOnsets.length >= %d" % BEEPS, 15)
            seen["times"] = json.loads(b.evaluate(TIMES))
            seen["muted gain"] = b.evaluate("""(function(){if (!Module._merivanthSetVolume) return null;
                Module._merivanthSetVolume(0); return true})()""") and b.wait_for(
                "Module.merivanthAudio.gain.gain.value < 0.01", 2)
            b.evaluate("Module._merivanthSetVolume(1)")
            b.wait_for("Module.merivanthAudio.gain.gain.value > 0.99", 2)
            b.press("m", 77)
            seen["m mutes"] = b.wait_for("Module.merivanthAudio.gain.gain.value < 0.01", 2)
            b.press("m", 77)
            seen["m unmutes"] = b.wait_for("Module.merivanthAudio.gain.gain.value > 0.99", 2)
            b.press("Escape", 27)

        print("== sound through an AudioWorklet, held page, volume", flush=True)
        run = PageRun(browser, server.url("?until=20"), 60, during=hold_the_page)
        check(run.ready and run.ended, "the run did not play to its end")
        check(not run.problems(), "script errors: %s" % run.problems())
        check(run.status == 0, "exit status %s" % run.status)
        check(seen.get("worklet"), "no AudioWorkletNode plays the sound")
        check(seen.get("heard"), "the worklet played no sound (peak %s)" % run.page["audioPeak"])
        check(browser.evaluate("window.scriptProcessorsMade") == 0, "a ScriptProcessorNode was made")
        warned = [e for e in browser.events if mentions_script_processor(e)]
        check(not warned, "the page was warned of the ScriptProcessorNode: %s" % warned[:1])
        check(seen.get("starved") == 0, "%s render quanta found nothing queued after %d frames of 100 ms" % (
            seen.get("starved"), LONG_FRAMES))
        check(seen.get("muted gain"), "Module._merivanthSetVolume(0) did not bring the gain to 0")
        check(seen.get("m mutes") and seen.get("m unmutes"), "M did not mute and unmute the module's gain")
        lags = beep_lags(seen.get("times"))
        check(len(lags) >= BEEPS, "%d beeps heard after the frames that started them, not %d" % (len(lags), BEEPS))
        if lags:
            check(statistics.median(lags) < MOST_LAG, "a beep is heard %.0f ms (median) after its frame" % (
                1000 * statistics.median(lags)))

        print("== sound without an AudioWorklet: scheduled buffers, still no ScriptProcessorNode", flush=True)
        browser.call("Page.addScriptToEvaluateOnNewDocument", source=HIDE_WORKLET)

        def listen(b):
            b.wait_for("merivanth.state === 'playing'", 60)
            seen["heard without"] = b.wait_for("(Module.merivanthAudioPeak || 0) > 1000", 10)
            seen["scheduled"] = b.evaluate("!!Module.merivanthAudio && !Module.merivanthAudio.node")
            b.wait_for("Module.merivanthAudioOnsets.length >= %d" % BEEPS, 15)
            seen["times without"] = json.loads(b.evaluate(TIMES))
            b.press("Escape", 27)

        run = PageRun(browser, server.url("?until=20"), 60, during=listen)
        check(run.ready and run.ended and run.status == 0, "without a worklet: the run did not play to its end")
        check(not run.problems(), "without a worklet: script errors: %s" % run.problems())
        check(seen.get("scheduled"), "without a worklet: the sound did not take the scheduled buffers")
        check(seen.get("heard without"), "without a worklet: no sound played (peak %s)" % run.page["audioPeak"])
        check(browser.evaluate("window.scriptProcessorsMade") == 0, "without a worklet: a ScriptProcessorNode was made")
        lags = beep_lags(seen.get("times without"))
        check(len(lags) >= BEEPS, "without a worklet: %d beeps started after their frames, not %d" % (len(lags), BEEPS))
        if lags:
            check(statistics.median(lags) < MOST_LAG, "without a worklet: a beep starts %.0f ms (median) after its frame" % (
                1000 * statistics.median(lags)))
    finally:
        browser.close()
        server.close()
    return check.status()


if __name__ == "__main__":
    sys.exit(main())

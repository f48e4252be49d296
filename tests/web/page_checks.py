"""The page around the demo, in headless Chromium: a phone's viewport with touch, a resize, a seek
from the bar against the frame --from draws, a hidden page, a shared link's parameters, every
failure's card, a lost WebGL context and the end card's way to play again."""
import json
import os
import shutil
import time

from page_runs import PageRun, Server
from shots_compare import rms_difference

# A seek lands on the frames a --from run draws: the same build, the same frames.
SEEK_LIMIT = 0.001

STATE = """JSON.stringify({state: merivanth.state, status: merivanth.exitStatus, failure: merivanth.failure,
    time: merivanth.loadedAt !== null ? Module._merivanthShownTime() : null,
    paused: merivanth.loadedAt !== null ? Module._merivanthPaused() : null,
    windows: Module.merivanthWindows || 0, card: document.getElementById('card').innerText,
    cardShown: !document.getElementById('card').hidden, errors: merivanth.errors, lines: merivanth.lines,
    canvas: (function(c) { if (!c) return null; var r = c.getBoundingClientRect();
        return {width: c.width, height: c.height, left: r.left, top: r.top, cssWidth: r.width,
                cssHeight: r.height}; })(document.getElementById('canvas')),
    controls: document.getElementById('controls').className})"""

LOSE_CONTEXT = """(function() { var c = document.getElementById('canvas');
    var gl = c.getContext('webgl2') || c.getContext('webgl');
    gl.getExtension('WEBGL_lose_context').loseContext(); })()"""


def state(browser):
    return json.loads(browser.evaluate(STATE))


def centre(browser, selector):
    return browser.evaluate("""(function(){var r=document.querySelector(%r).getBoundingClientRect();
        return [r.x+r.width/2,r.y+r.height/2]})()""" % selector)


def tap(browser, x, y):
    for kind in ("touchStart", "touchEnd"):
        points = [{"x": x, "y": y}] if kind == "touchStart" else []
        browser.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)


def open_and_play(browser, url, click=True):
    browser.open(url)
    ready = browser.wait_for("typeof merivanth !== 'undefined' && merivanth.state !== 'loading'", 60)
    if ready and click:
        x, y = centre(browser, "#card")
        browser.click(x, y)
        browser.wait_for("merivanth.state !== 'ready'", 30)
    return ready


def fits(canvas, width, height):
    """The picture at 4:3 inside the viewport, as wide or as high as it is."""
    inside = (canvas["left"] >= -0.5 and canvas["top"] >= -0.5 and
              canvas["left"] + canvas["cssWidth"] <= width + 0.5 and
              canvas["top"] + canvas["cssHeight"] <= height + 0.5)
    filled = abs(canvas["cssWidth"] - width) < 1 or abs(canvas["cssHeight"] - height) < 1
    shape = abs(canvas["width"] * 3 - canvas["height"] * 4) == 0
    return inside and filled and shape


def phone_and_resize(browser, server, check):
    print("== a phone's viewport with touch: the picture fits, turning the phone is a resize", flush=True)
    browser.call("Emulation.setDeviceMetricsOverride", width=390, height=844, deviceScaleFactor=3, mobile=True)
    browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    try:
        browser.open(server.url())
        browser.wait_for("typeof merivanth !== 'undefined' && merivanth.state === 'ready'", 60)
        x, y = centre(browser, "#playStart")
        tap(browser, x, y)
        check(browser.wait_for("merivanth.state === 'playing'", 30), "phone: a tap on Play did not start the demo")
        browser.wait_for("Module._merivanthShownTime() > 1", 30)
        portrait = state(browser)
        check(fits(portrait["canvas"], 390, 844), "phone: the picture does not fit: %s" % portrait["canvas"])
        check(portrait["canvas"]["width"] >= 390 * 3 - 4,
              "phone: the canvas has %d pixels across, not the device's" % portrait["canvas"]["width"])
        x, y = centre(browser, "#canvas")
        tap(browser, x, y)
        check(browser.wait_for("document.getElementById('controls').className === ''", 5),
              "phone: a tap does not show the controls")
        x, y = centre(browser, "#playButton")
        tap(browser, x, y)
        check(browser.wait_for("Module._merivanthPaused() === 1", 5), "phone: a tap on the pause button did not pause")
        tap(browser, x, y)
        check(browser.wait_for("Module._merivanthPaused() === 0", 5), "phone: a second tap did not play on")

        browser.call("Emulation.setDeviceMetricsOverride", width=844, height=390, deviceScaleFactor=3, mobile=True)
        check(browser.wait_for("document.getElementById('canvas').height === %d" % (390 * 3), 10),
              "landscape: the canvas did not follow the new size")
        before = state(browser)["time"]
        time.sleep(1.0)
        landscape = state(browser)
        check(fits(landscape["canvas"], 844, 390), "landscape: the picture does not fit: %s" % landscape["canvas"])
        check(landscape["windows"] == 1 and landscape["state"] == "playing",
              "resize: %d windows, %s: the demo started again" % (landscape["windows"], landscape["state"]))
        check(landscape["time"] > before > portrait["time"],
              "resize: the demo time did not go on (%s, %s, %s)" % (portrait["time"], before, landscape["time"]))
        check(not landscape["errors"], "phone: script errors %s" % landscape["errors"])
    finally:
        browser.call("Emulation.setTouchEmulationEnabled", enabled=False)
        browser.call("Emulation.clearDeviceMetricsOverride")


def seek_from_bar(browser, server, work, check):
    print("== a seek from the bar lands on the frame --from draws", flush=True)
    moment = "150"
    run = PageRun(browser, server.url("?size=800x600&fps=60&from=%s&until=%s&shots=%s" % (moment, moment, moment)), 600)
    reference = run.read("/shot-%s.png" % moment)

    def seek(b):
        b.wait_for("merivanth.state === 'playing'", 60)
        b.evaluate("""(function(){var s=document.getElementById('seek'); s.value=%s;
            s.dispatchEvent(new Event('input')); s.dispatchEvent(new Event('change'))})()""" % moment)

    run = PageRun(browser, server.url("?size=800x600&fps=60&until=%s&shots=%s&stats=/stats.json" % (moment, moment)),
                  600, during=seek)
    shot = run.read("/shot-%s.png" % moment)
    stats = run.read("/stats.json")
    if not check(reference is not None and shot is not None and stats is not None,
                 "seek: a shot or the stats were not written"):
        return
    check(json.loads(stats)["jumps"] == 1, "seek: %s jumps, not one" % json.loads(stats)["jumps"])
    paths = []
    for name, data in (("from", reference), ("seek", shot)):
        paths.append(os.path.join(work, "seek-%s.png" % name))
        with open(paths[-1], "wb") as f:
            f.write(data)
    rms = rms_difference(paths[0], paths[1])
    print("seek to %s: RMS difference from the --from shot %.4f" % (moment, rms), flush=True)
    check(rms <= SEEK_LIMIT, "seek: the shot differs from --from's by %.4f" % rms)


def hidden_page(browser, server, check):
    print("== a hidden page (another tab in front) pauses and comes back at the moment it left", flush=True)
    found = {}

    def hide(b):
        b.wait_for("merivanth.state === 'playing' && Module._merivanthShownTime() > 1.5", 60)
        tab = b.call("Target.createTarget", url="about:blank")
        found["visibility"] = b.wait_for("document.visibilityState === 'hidden' && 'hidden'", 5)
        found["left"] = state(b)["time"]
        time.sleep(2.0)
        found["hidden"] = state(b)
        b.call("Target.closeTarget", targetId=tab["targetId"])
        b.call("Page.bringToFront")
        b.wait_for("Module._merivanthPaused() === 0", 5)
        found["back"] = state(b)["time"]
        time.sleep(0.5)
        found["later"] = state(b)["time"]
        b.press("Escape", 27)

    run = PageRun(browser, server.url("?size=800x600&stats=/stats.json"), 60, during=hide)
    check(run.status == 0, "hidden page: exit status %s" % run.status)
    check(found["visibility"] == "hidden", "hidden page: the page was never hidden")
    check(found["hidden"]["paused"] == 1 and found["hidden"]["time"] <= found["left"] + 0.05,
          "hidden page: the demo went on while hidden (%s to %s)" % (found["left"], found["hidden"]["time"]))
    check(found["left"] <= found["back"] < found["left"] + 0.5 and found["later"] > found["back"],
          "hidden page: left at %s, back at %s, then %s" % (found["left"], found["back"], found["later"]))
    stats = run.read("/stats.json")
    check(stats is not None and json.loads(stats)["pauses"] == 1, "hidden page: not one pause in the stats")


def shared_link_and_end(browser, server, check):
    print("== a shared link's parameters are left out, t= is from=; the end card plays again", flush=True)
    run = PageRun(browser, server.url("?fbclid=IwAR0abc&utm_source=twitter&t=299&fps=60&stats=/stats.json"), 120)
    check(run.status == 0 and not run.problems(), "shared link: status %s, %s" % (run.status, run.problems()))
    check(any("ignored" in line and "fbclid, utm_source" in line for line in run.page["lines"]),
          "shared link: no line about the parameters left out: %s" % run.page["lines"])
    stats = run.read("/stats.json")
    check(stats is not None and json.loads(stats)["frames"] < 300,
          "shared link: t=299 did not start at 299 (%s)" % (stats and json.loads(stats)["frames"]))
    check("Play again" in run.page["card"], "end: the card does not offer to play again: %r" % run.page["card"])
    x, y = browser.evaluate("""(function(){var b=[].filter.call(document.querySelectorAll('#card button'),
        function(b){return b.textContent==='Play again'})[0];var r=b.getBoundingClientRect();
        return [r.x+r.width/2,r.y+r.height/2]})()""")
    browser.click(x, y)
    ready = browser.wait_for("typeof merivanth !== 'undefined' && merivanth.state === 'ready' && "
                             "document.activeElement && document.activeElement.id === 'playStart'", 60)
    check(ready, "end: Play again did not bring the page back ready, its Play button focused")
    if ready:
        # A key with its text, as typed: a button takes Enter from its keypress.
        for kind in ("keyDown", "keyUp"):
            browser.call("Input.dispatchKeyEvent", type=kind, key="Enter", code="Enter", text="\r",
                         windowsVirtualKeyCode=13, nativeVirtualKeyCode=13)
        check(browser.wait_for("merivanth.state === 'playing'", 30), "end: Enter on Play did not start the demo")
        again = state(browser)
        check(again["time"] < 10 and "t=" not in browser.evaluate("location.search"),
              "end: played again at %s (%s)" % (again["time"], browser.evaluate("location.search")))


def failure_cards(browser, server, web, work, check, servers):
    print("== every failure in a card: no WebGL, file://, missing module, bad address, help, version", flush=True)
    folder = os.path.join(work, "page-no-module")
    os.mkdir(folder)
    for name in ("index.html", "index.js", "merivanth.dat"):
        shutil.copy(os.path.join(web, name), folder)
    no_module = Server(folder)
    servers.append(no_module)
    no_webgl = "HTMLCanvasElement.prototype.getContext = function() { return null; };"
    cases = [
        ("no WebGL", server.url(), no_webgl, False, "webgl", "no WebGL"),
        ("file://", "file://" + os.path.join(web, "index.html"), None, False, "file",
         "python3 -m http.server -d build-web/site"),
        ("missing module", no_module.url(), None, False, "module", "index.wasm"),
        ("bad address", server.url("?%zz"), None, False, "address", "malformed"),
        ("help", server.url("?help"), None, True, None, "Usage: merivanth"),
        ("version", server.url("?version"), None, True, None, "merivanth "),
    ]
    for what, url, script, click, failure, words in cases:
        added = browser.call("Page.addScriptToEvaluateOnNewDocument", source=script) if script else None
        try:
            open_and_play(browser, url, click)
            ended = browser.wait_for("merivanth.state === 'ended'", 60)
            found = state(browser)
            fetched = browser.evaluate("performance.getEntriesByType('resource').map(function(e){return e.name})")
        finally:
            if added:
                browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=added["identifier"])
        check(ended and found["cardShown"] and words in found["card"],
              "%s: the card says %r" % (what, found["card"]))
        check(found["failure"] == failure, "%s: the page's failure is %s" % (what, found["failure"]))
        check("ended (" not in found["card"], "%s: a bare exit status on the page" % what)
        if what == "no WebGL":
            check(not [name for name in fetched if "merivanth.dat" in name], "no WebGL: the archive was fetched")

    browser.call("Emulation.setScriptExecutionDisabled", value=True)
    try:
        browser.open(server.url())
        time.sleep(1.0)
        text = browser.evaluate("document.body.innerText")
    finally:
        browser.call("Emulation.setScriptExecutionDisabled", value=False)
    check("JavaScript is off" in (text or ""), "JavaScript off: the page says %r" % text)


def lost_context(browser, server, check):
    print("== a lost WebGL context: a new window, back at the moment it was lost", flush=True)
    found = {}

    def lose(b):
        b.wait_for("merivanth.state === 'playing' && Module._merivanthShownTime() > 3", 60)
        found["lost"] = state(b)["time"]
        b.evaluate(LOSE_CONTEXT)
        found["rebuilt"] = bool(b.wait_for("Module.merivanthWindows === 2", 20))
        found["back"] = bool(b.wait_for("Module._merivanthShownTime() > %f" % (found["lost"] + 0.5), 30))
        found["after"] = state(b)
        b.press("Escape", 27)

    run = PageRun(browser, server.url("?size=800x600"), 120, during=lose)
    check(found["rebuilt"] and found["back"], "context lost: no new window playing on (%s)" % found.get("after"))
    check(found["after"]["time"] < found["lost"] + 10,
          "context lost: lost at %s, now at %s" % (found["lost"], found["after"]["time"]))
    check(run.status == 0 and not run.problems(), "context lost: status %s, %s" % (run.status, run.problems()))

    # No context to be had any more: the card says why.
    def lose_for_good(b):
        b.wait_for("merivanth.state === 'playing' && Module._merivanthShownTime() > 1", 60)
        b.evaluate("HTMLCanvasElement.prototype.getContext = function() { return null; }; " + LOSE_CONTEXT)

    run = PageRun(browser, server.url("?size=800x600"), 60, during=lose_for_good)
    check(run.status == 1 and run.page["failure"] == "startup" and "lost its WebGL context" in run.page["card"],
          "context lost for good: status %s, the card says %r" % (run.status, run.page["card"]))


def escape_leaves_full_screen(browser, server, check):
    print("== F is the page's full screen and Escape leaves it; Escape out of F1's full screen keeps F1 in"
          " step; then Escape ends the demo", flush=True)
    found = {}

    def full_screen(b):
        b.wait_for("merivanth.state === 'playing'", 60)
        b.press("f", 70)
        found["full"] = bool(b.wait_for("document.fullscreenElement !== null", 10))
        b.press("Escape", 27)
        found["left"] = bool(b.wait_for("document.fullscreenElement === null", 10))
        time.sleep(0.5)
        found["after"] = state(b)
        # F1's full screen is a new window; leaving it by Escape is the new window F1 would make.
        b.press("F1", 112)
        found["f1"] = bool(b.wait_for("Module.merivanthWindows === 2 && document.fullscreenElement !== null", 10))
        time.sleep(0.5)
        b.press("Escape", 27)
        found["f1 left"] = bool(b.wait_for("Module.merivanthWindows === 3 && document.fullscreenElement === null", 10))
        time.sleep(0.5)
        b.press("F1", 112)
        found["f1 again"] = bool(b.wait_for("Module.merivanthWindows === 4 && document.fullscreenElement !== null", 10))
        time.sleep(0.5)
        b.press("Escape", 27)
        b.wait_for("document.fullscreenElement === null && Module.merivanthWindows === 5", 10)
        time.sleep(0.5)
        b.press("Escape", 27)

    run = PageRun(browser, server.url("?size=800x600"), 60, during=full_screen)
    check(found["f1"] and found["f1 left"] and found["f1 again"],
          "full screen: F1, Escape and F1 again out of step (%s)" % found)
    check(found["full"] and found["left"], "full screen: F did not enter it or Escape did not leave it")
    check(found["after"]["state"] == "playing" and found["after"]["windows"] == 1,
          "full screen: Escape in full screen ended the demo or made a window (%s)" % found["after"])
    check(run.status == 0, "full screen: the second Escape did not end the demo (%s)" % run.status)


def run_all(browser, server, web, work, check, servers, figures):
    phone_and_resize(browser, server, check)
    seek_from_bar(browser, server, work, check)
    hidden_page(browser, server, check)
    shared_link_and_end(browser, server, check)
    failure_cards(browser, server, web, work, check, servers)
    lost_context(browser, server, check)
    escape_leaves_full_screen(browser, server, check)

"""The browser tests of the web build: the page served on 127.0.0.1 and played in headless
Chromium, against the native build's runs of the same moments.
Usage: web_tests.py NATIVE_BUILD_DIR WEB_BUILD_DIR [--quick]  (--quick: not the whole timeline)"""
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser  # noqa: E402
from page_runs import Checks, PageRun, Server  # noqa: E402
from shots_compare import rms_difference  # noqa: E402
import page_checks  # noqa: E402

# The largest RMS difference (0 to 1) a shot may have from the Linux build's of the same moment:
# measured at most 0.021 (the credits' text, which differs by a pixel at stroke edges); the
# countdown's wide lines and the helix's smooth ones, which WebGL has not and the layer draws as
# Mesa does, 0.007.
SHOT_LIMIT = 0.03
LATE_MOMENTS = ["75", "90", "154", "195", "216", "250", "284"]
# A second of frames before each shot: the words' sphere and the duel's sky and corridor, given the
# same frame after frame, are drawn by then from the buffers the GL layer keeps for them.
KEPT_MOMENTS = [("154", "155"), ("245", "246")]
EARLY_SHOTS = ["3", "25.3", "40"]

check = Checks("browser")

# The site's files: what is served, and only that.
SITE_FILES = sorted(
    [name + suffix for name in ("index.html", "index.js", "index.wasm", "merivanth.dat")
     for suffix in ("", ".br", ".gz")] + ["favicon.ico", "icon-32.png", "icon-256.png", "stills.jpg"])
# The page follows its window's size; shots compared with the native build's are at its size.
NATIVE_SIZE = "size=800x600&"




def native_run(native, args, work):
    done = subprocess.run([os.path.join(native, "merivanth"), "--headless"] + args,
                          cwd=work, capture_output=True, text=True,
                          env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    return done


def page_ok(run, what):
    check(run.ready, what + ": the page did not get ready")
    check(run.ended, what + ": the run did not end (%.0f s)" % run.seconds)
    check(not run.problems(), what + ": script errors: %s" % run.problems())
    unsupported = [line for line in run.page["lines"] if "does not support" in line]
    check(not unsupported, what + ": the GL layer met calls it does not support: %s" % unsupported)


def compare_shot(run, native_dir, label, work, figures):
    png = run.read("/shot-%s.png" % label)
    if not check(png is not None, "shot %s: the page wrote no shot" % label):
        return
    web_png = os.path.join(work, "web-%s.png" % label)
    with open(web_png, "wb") as f:
        f.write(png)
    rms = rms_difference(web_png, os.path.join(native_dir, "shot-%s.png" % label))
    figures["shot_rms"][label] = rms
    print("shot %s: RMS difference %.4f" % (label, rms), flush=True)
    check(rms <= SHOT_LIMIT, "shot %s: RMS difference %.4f above %.3f" % (label, rms, SHOT_LIMIT))


def glyph_lists_increments(path):
    data = open(path, "rb").read()
    at = 4 + 4 * 4
    (name_length,) = struct.unpack_from("<i", data, at)
    at += 4 + name_length
    (solids,) = struct.unpack_from("<i", data, at)
    at += 4
    increments = []
    for _ in range(solids):
        metrics = struct.unpack_from("<6f", data, at)
        at += 24 + 4
        (caps,) = struct.unpack_from("<i", data, at)
        at += 4 + caps * 8
        (sides,) = struct.unpack_from("<i", data, at)
        at += 4 + sides * 24
        increments.append(metrics[4])
    codes = struct.unpack_from("<255i", data, at)
    return [increments[i] for i in codes]


def main():
    native = os.path.abspath(sys.argv[1])
    web = os.path.join(os.path.abspath(sys.argv[2]), "site")
    full = "--quick" not in sys.argv[3:]
    work = tempfile.mkdtemp(prefix="merivanth-web-")
    figures = {"shot_rms": {}}
    browser = None
    servers = []
    try:
        print("== the archive: the native build's, byte for byte", flush=True)
        check(open(os.path.join(native, "merivanth.dat"), "rb").read() ==
              open(os.path.join(web, "merivanth.dat"), "rb").read(), "merivanth.dat differs from the native build's")

        print("== the outline font: the glyph lists' cell increments against the native build's", flush=True)
        table = subprocess.run([os.path.join(native, "tests", "glyph_table")], capture_output=True, text=True,
                               env=dict(os.environ, SDL_VIDEODRIVER="offscreen"))
        lists = glyph_lists_increments(os.path.join(native, "merivanth-glyphs.bin"))
        if check(table.returncode == 0, "glyph_table failed: " + table.stderr.strip()):
            native_table = table.stdout.split("\n")
            web_table = ["%d %.7f" % (code, inc) for code, inc in enumerate(lists)]
            check(native_table[:255] == web_table, "the glyph lists' cell increments differ from the native build's")

        print("== the site: what is served and only that, with compressed copies", flush=True)
        check(sorted(os.listdir(web)) == SITE_FILES, "the site holds %s" % sorted(os.listdir(web)))
        for name in ("index.html", "index.js", "index.wasm", "merivanth.dat"):
            raw = open(os.path.join(web, name), "rb").read()
            for suffix, tool in ((".br", ["brotli", "-dc"]), (".gz", ["gzip", "-dc"])):
                unpacked = subprocess.run(tool + [os.path.join(web, name + suffix)], capture_output=True).stdout
                check(unpacked == raw, "%s%s does not unpack to %s" % (name, suffix, name))
        page_text = open(os.path.join(web, "index.html")).read()
        check("@BUILD_KEY@" not in page_text and "index.js?v=" in page_text,
              "the page's addresses carry no build key")
        figures["bundle_bytes"] = {name: os.path.getsize(os.path.join(web, name))
                                   for name in ("index.html", "index.js", "index.wasm", "merivanth.dat")}
        figures["bundle_gzip_bytes"] = {name: os.path.getsize(os.path.join(web, name + ".gz"))
                                        for name in figures["bundle_bytes"]}
        figures["bundle_brotli_bytes"] = {name: os.path.getsize(os.path.join(web, name + ".br"))
                                          for name in figures["bundle_bytes"]}

        server = Server(web)
        servers.append(server)
        browser = Browser()

        print("== options from the address: refused as on the command line", flush=True)
        for query, args in [("?fps=0", ["--fps", "0"]), ("?until=abc", ["--until", "abc"]),
                            ("?size=0x0", ["--size", "0x0"])]:
            run = PageRun(browser, server.url(query), 60)
            native_done = native_run(native, args, work)
            page_ok(run, query)
            check(run.status == native_done.returncode == 2,
                  "%s: exit status %s, the native build's %s" % (query, run.status, native_done.returncode))
            first = native_done.stderr.split("\n")[0]
            check(first in run.page["lines"], "%s: the page did not say %r" % (query, first))

        print("== 45 s at 60 fps: the same sounds at the same times, shots at 3, 25.3 and 40 s", flush=True)
        shots = ",".join(EARLY_SHOTS)
        native_dir = os.path.join(work, "native-early")
        os.mkdir(native_dir)
        native_done = native_run(native, ["--fps", "60", "--until", "45", "--shots", shots, "--shot-dir",
                                          native_dir, "--stats", os.path.join(native_dir, "stats.json")], work)
        check(native_done.returncode == 0, "the native run failed: " + native_done.stderr)
        native_stats = json.load(open(os.path.join(native_dir, "stats.json")))
        run = PageRun(browser, server.url("?%sfps=60&until=45&shots=%s&stats=/stats.json" % (NATIVE_SIZE, shots)), 600)
        page_ok(run, "45 s")
        check(run.status == 0, "45 s: exit status %s" % run.status)
        stats_bytes = run.read("/stats.json")
        if check(stats_bytes is not None, "45 s: the page wrote no stats"):
            stats = json.loads(stats_bytes)
            check(stats["exit"] == "until", "45 s: ended by %s" % stats["exit"])
            check(stats["frames"] == native_stats["frames"],
                  "45 s: %d frames, the native build %d" % (stats["frames"], native_stats["frames"]))
            check(stats["sounds"] == native_stats["sounds"],
                  "45 s: sounds %s, the native build's %s" % (stats["sounds"], native_stats["sounds"]))
            check(not stats["messages"], "45 s: messages %s" % stats["messages"])
            figures["early_run_seconds"] = run.seconds
            figures["startup_ms_page"] = stats["startup_ms"]
            figures["click_to_first_frame_ms"] = stats["startup_ms"] - run.page["clickedAt"]
            figures["load_to_ready_ms"] = run.page["loadedAt"]
            figures["scenes_web"] = stats["scenes"]
        for label in EARLY_SHOTS:
            compare_shot(run, native_dir, label, work, figures)

        print("== later moments reached with from", flush=True)
        for moment in LATE_MOMENTS:
            native_dir = os.path.join(work, "native-" + moment)
            os.mkdir(native_dir)
            native_run(native, ["--fps", "60", "--from", moment, "--until", moment, "--shots", moment,
                                "--shot-dir", native_dir], work)
            run = PageRun(browser, server.url("?%sfps=60&from=%s&until=%s&shots=%s" % (NATIVE_SIZE, moment, moment, moment)), 600)
            page_ok(run, "from " + moment)
            check(run.status == 0, "from %s: exit status %s" % (moment, run.status))
            compare_shot(run, native_dir, moment, work, figures)

        print("== geometry given again each frame, drawn from kept buffers", flush=True)
        for start, moment in KEPT_MOMENTS:
            native_dir = os.path.join(work, "native-" + moment)
            os.mkdir(native_dir)
            native_run(native, ["--fps", "60", "--from", start, "--until", moment, "--shots", moment,
                                "--shot-dir", native_dir], work)
            run = PageRun(browser, server.url("?%sfps=60&from=%s&until=%s&shots=%s" % (NATIVE_SIZE, start, moment, moment)), 600)
            page_ok(run, "from %s to %s" % (start, moment))
            check(run.status == 0, "from %s to %s: exit status %s" % (start, moment, run.status))
            check(browser.evaluate("Module.merivanthKeptMade || 0") > 0,
                  "from %s to %s: the GL layer kept no primitive" % (start, moment))
            compare_shot(run, native_dir, moment, work, figures)

        print("== keys on the page: F1 to full screen and back, each a new window, Escape ends it; the beeps heard", flush=True)

        def f1_then_escape(b):
            b.wait_for("merivanth.state === 'playing'", 60)
            # The first beep, at 1 s, from the mixer through Web Audio.
            b.wait_for("(Module.merivanthAudioPeak || 0) > 1000", 10)
            b.press("F1", 112)
            check(b.wait_for("(Module.merivanthWindows || 0) >= 2 && document.fullscreenElement &&"
                             " document.fullscreenElement.id === 'stage'", 30),
                  "F1 and Escape: F1 did not bring the page to full screen")
            time.sleep(0.5)
            b.press("F1", 112)
            check(b.wait_for("(Module.merivanthWindows || 0) >= 3 && !document.fullscreenElement", 30),
                  "F1 and Escape: the second F1 did not leave full screen")
            time.sleep(0.5)
            b.press("Escape", 27)

        run = PageRun(browser, server.url("?stats=/stats.json"), 120, during=f1_then_escape)
        page_ok(run, "F1 and Escape")
        check(run.status == 0, "F1 and Escape: exit status %s" % run.status)
        check(run.page["windows"] == 3, "F1 and Escape: %s windows, not 3" % run.page["windows"])
        check("running" in run.page["audio"], "F1 and Escape: the sound never ran (%s)" % run.page["audio"])
        check(run.page["audioPeak"] > 1000, "F1 and Escape: Web Audio got no sound (peak %s)" % run.page["audioPeak"])
        stats_bytes = run.read("/stats.json")
        if check(stats_bytes is not None, "F1 and Escape: the page wrote no stats"):
            check(json.loads(stats_bytes)["exit"] == "escape", "F1 and Escape: not ended by Escape")

        print("== a broken or missing archive: \"Error de puta madre\" on the page", flush=True)
        for kind in ("missing", "broken"):
            folder = os.path.join(work, "page-" + kind)
            os.mkdir(folder)
            for name in ("index.html", "index.js", "index.wasm"):
                shutil.copy(os.path.join(web, name), folder)
            if kind == "broken":
                with open(os.path.join(folder, "merivanth.dat"), "wb") as f:
                    f.write(struct.pack("<i", 3) + b"Merivanths.bmp".ljust(100, b"\0"))
            broken_server = Server(folder)
            servers.append(broken_server)
            run = PageRun(browser, broken_server.url("?fps=60&until=5"), 120)
            page_ok(run, kind + " archive")
            check("Error de puta madre" in run.page["messages"],
                  "%s archive: the page shows %r" % (kind, run.page["messages"]))
            check(run.status == 1, "%s archive: exit status %s" % (kind, run.status))
            check(run.page["failure"] == "startup", "%s archive: the page's failure is %s" % (kind, run.page["failure"]))
            if kind == "missing":
                check("merivanth.dat, could not be fetched" in run.page["card"],
                      "missing archive: the card does not say so: %r" % run.page["card"])

        page_checks.run_all(browser, server, web, work, check, servers, figures)

        if full:
            print("== the whole timeline to the credits, with the native build's sounds", flush=True)
            native_done = native_run(native, ["--fps", "60", "--stats", os.path.join(work, "native-full.json")], work)
            run = PageRun(browser, server.url("?%sfps=60&stats=/stats.json" % NATIVE_SIZE), 3600)
            page_ok(run, "whole timeline")
            check(run.status == 0, "whole timeline: exit status %s" % run.status)
            stats_bytes = run.read("/stats.json")
            if check(stats_bytes is not None, "whole timeline: the page wrote no stats"):
                stats = json.loads(stats_bytes)
                native_stats = json.load(open(os.path.join(work, "native-full.json")))
                check(stats["exit"] == "credits", "whole timeline: ended by %s" % stats["exit"])
                check(not stats["messages"], "whole timeline: messages %s" % stats["messages"])
                check(stats["sounds"] == native_stats["sounds"], "whole timeline: the sounds differ from the native build's")
                figures["full_run_seconds"] = run.seconds
                figures["full_scenes_web"] = stats["scenes"]
                figures["full_scenes_native"] = native_stats["scenes"]
    finally:
        if browser:
            browser.close()
        for server in servers:
            server.close()
        figures_path = os.environ.get("MERIVANTH_WEB_FIGURES")
        if figures_path:
            with open(figures_path, "w") as f:
                json.dump(figures, f, indent=1)
        shutil.rmtree(work, ignore_errors=True)
    return check.status()


if __name__ == "__main__":
    sys.exit(main())

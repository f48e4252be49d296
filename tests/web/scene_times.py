"""Figures, not a test: wall milliseconds per frame of each scene at --fps 60, in headless
Chromium (the web build) and natively (the Linux build, --headless), side by side in one run.
Each scene is one run of each build from its start to its end (--from, --until, --stats): the
wall time from its first drawn frame (the stats' startup_ms) to the run's end, over its frames,
so neither the start-up nor the way to --from counts. Both runs end on a shot of their last
frame: reading its pixels waits for all the drawing asked for before, which a browser's GPU
process may do long after the page asked (WebGL's glFinish does not wait there). Each side's figure is the lowest of
--repeat runs (a busy machine only ever adds time); the in-frame median of the stats is beside it.
Usage: scene_times.py NATIVE_BUILD_DIR WEB_BUILD_DIR [--repeat N] [--scenes a,b,...]"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser  # noqa: E402
from page_runs import PageRun, Server  # noqa: E402

SCENES = [("countdown", 0, 21), ("logo", 21, 29), ("presents", 29, 45), ("chaos", 45, 106),
          ("words", 106, 215), ("title", 215, 217), ("duel", 217, 280), ("credits", 280, 300)]
# Where the web build's figures are asked to be, against the Linux build's.
RATIO_LIMIT = 1.5


def frames_and_median(stats, scene):
    medians = [s["median_ms"] for s in stats["scenes"] if s["name"] == scene]
    return stats["frames"], medians[0] if medians else 0.0


def page_run(browser, server, scene, start, end):
    query = "?fps=60&until=%g&shots=%g&stats=/stats.json" % (end, end) + ("&from=%g" % start if start > 0 else "")
    run = PageRun(browser, server.url(query), 900)
    if run.status != 0:
        raise RuntimeError("the page's run %s ended with %s: %s" % (query, run.status, run.page["lines"]))
    stats = json.loads(run.read("/stats.json"))
    frames, median = frames_and_median(stats, scene)
    # The page's clock and the demo's process clock are both performance.now().
    return (run.page["endedAt"] - stats["startup_ms"]) / (frames - 1), median


def native_run(native, scene, start, end, work):
    stats_path = os.path.join(work, "stats.json")
    args = [os.path.join(native, "merivanth"), "--headless", "--fps", "60", "--until", "%g" % end,
            "--shots", "%g" % end, "--shot-dir", work, "--stats", stats_path]
    if start > 0:
        args += ["--from", "%g" % start]
    began = time.monotonic()
    subprocess.run(args, check=True, capture_output=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    wall = (time.monotonic() - began) * 1000.0
    stats = json.load(open(stats_path))
    frames, median = frames_and_median(stats, scene)
    return (wall - stats["startup_ms"]) / (frames - 1), median


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("native")
    parser.add_argument("web")
    parser.add_argument("--repeat", type=int, default=1)
    parser.add_argument("--scenes", default="")
    options = parser.parse_args()
    web = options.web
    if not os.path.exists(os.path.join(web, "index.html")) and os.path.exists(os.path.join(web, "site")):
        web = os.path.join(web, "site")
    wanted = [name for name in options.scenes.split(",") if name]
    server = Server(web)
    browser = Browser()
    work = tempfile.mkdtemp(prefix="merivanth-times-")
    worst = 0.0
    try:
        print("| scene | frames | Chromium ms/frame | Linux ms/frame | ratio | in-frame median, Chromium / Linux |")
        print("| --- | --- | --- | --- | --- | --- |")
        for name, start, end in SCENES:
            if wanted and name not in wanted:
                continue
            web_runs, native_runs = [], []
            for _ in range(options.repeat):
                web_runs.append(page_run(browser, server, name, start, end))
                native_runs.append(native_run(options.native, name, start, end, work))
            web_ms, web_median = min(web_runs)
            linux_ms, linux_median = min(native_runs)
            ratio = web_ms / linux_ms if linux_ms > 0 else float("inf")
            worst = max(worst, ratio)
            print("| %s | %d | %.2f | %.2f | %.2f | %.2f / %.2f |" % (
                name, (end - start) * 60 + 1, web_ms, linux_ms, ratio, web_median, linux_median), flush=True)
    finally:
        browser.close()
        server.close()
        shutil.rmtree(work, ignore_errors=True)
    print("largest ratio %.2f (asked: at most %.1f)" % (worst, RATIO_LIMIT))


if __name__ == "__main__":
    main()

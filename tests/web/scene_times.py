"""Figures, not a test: wall milliseconds per frame of each scene at --fps 60, in headless
Chromium (the web build) and natively (the Linux build, --headless), each measured as the
difference between a run to the scene's end and a run to its start, both reached with --from.
Usage: scene_times.py NATIVE_BUILD_DIR WEB_BUILD_DIR"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser  # noqa: E402
from page_runs import PageRun, Server  # noqa: E402

SCENES = [("countdown", 0, 21), ("logo", 21, 29), ("presents", 29, 45), ("chaos", 45, 106),
          ("words", 106, 215), ("title", 215, 217), ("duel", 217, 280), ("credits", 280, 300)]


def page_ms(browser, server, start, end):
    query = "?fps=60&until=%g" % end + ("&from=%g" % start if start > 0 else "")
    run = PageRun(browser, server.url(query), 900)
    return run.page["endedAt"] - run.page["clickedAt"]


def native_ms(native, start, end):
    args = [os.path.join(native, "merivanth"), "--headless", "--fps", "60", "--until", "%g" % end]
    if start > 0:
        args += ["--from", "%g" % start]
    began = time.time()
    subprocess.run(args, check=True, capture_output=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    return (time.time() - began) * 1000.0


def main():
    native, web = sys.argv[1], sys.argv[2]
    server = Server(web)
    browser = Browser()
    try:
        print("| scene | frames | Chromium ms/frame | Linux ms/frame |")
        print("| --- | --- | --- | --- |")
        for name, start, end in SCENES:
            frames = (end - start) * 60
            first = start + 1.0 / 60.0
            web_ms = (page_ms(browser, server, start, end) - page_ms(browser, server, start, first)) / frames
            linux_ms = (native_ms(native, start, end) - native_ms(native, start, first)) / frames
            print("| %s | %d | %.2f | %.2f |" % (name, frames, web_ms, linux_ms), flush=True)
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main()

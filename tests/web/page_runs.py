"""Runs the web build's page in headless Chromium: serves a folder on 127.0.0.1, opens the page
with options in its address, clicks the card and waits for the run's end, then hands back what
the page knows (state, exit status, console lines, script errors) and files from its memory."""
import base64
import functools
import http.server
import json
import threading
import time

from devtools import free_port


class Checks:
    """A test script's checks: each failure said as it comes; the ending line and status from them."""

    def __init__(self, kind):
        self.kind = kind
        self.failures = []

    def __call__(self, condition, what):
        if not condition:
            self.failures.append(what)
            print("FAIL: " + what, flush=True)
        return condition

    def status(self):
        if self.failures:
            print("%d %s test(s) failed" % (len(self.failures), self.kind))
            return 1
        print("all %s tests passed" % self.kind)
        return 0


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Server:
    """python3 -m http.server, in a thread of the harness: any static server would do."""

    def __init__(self, folder):
        self.port = free_port()
        handler = functools.partial(QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, query=""):
        return "http://127.0.0.1:%d/index.html%s" % (self.port, query)

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


READ_FILE = """(function(){try{var d=Module.FS.readFile(%r);var s='';
for(var i=0;i<d.length;i+=32768)s+=String.fromCharCode.apply(null,d.subarray(i,i+32768));
return btoa(s)}catch(e){return null}})()"""


class PageRun:
    def __init__(self, browser, url, timeout, during=None):
        self.browser = browser
        self.url = url
        started = time.time()
        browser.open(url)
        self.ready = bool(browser.wait_for(
            "typeof merivanth !== 'undefined' && merivanth.state !== 'loading'", 60))
        self.ended = False
        if self.ready:
            x, y = browser.evaluate("""(function(){var c=document.getElementById('card');
                var r=c.getBoundingClientRect();return [r.x+r.width/2,r.y+r.height/2]})()""")
            browser.click(x, y)
            if during:
                during(browser)
            self.ended = bool(browser.wait_for("merivanth.state === 'ended'", timeout, poll=0.5))
        self.seconds = time.time() - started
        page = browser.evaluate("""JSON.stringify({state: merivanth.state, status: merivanth.exitStatus,
            errors: merivanth.errors, lines: merivanth.lines, loadedAt: merivanth.loadedAt,
            clickedAt: merivanth.clickedAt, endedAt: merivanth.endedAt,
            messages: document.getElementById('messages').innerText,
            failure: merivanth.failure, card: document.getElementById('card').innerText,
            windows: Module.merivanthWindows || 0, audio: Module.merivanthAudioStates || [],
            audioPeak: Module.merivanthAudioPeak || 0})""")
        self.page = json.loads(page)
        self.exceptions = browser.exceptions()

    @property
    def status(self):
        return self.page["status"]

    def read(self, path):
        data = self.browser.evaluate(READ_FILE % path)
        return None if data is None else base64.b64decode(data)

    def problems(self):
        """Script errors and exceptions the page saw."""
        found = list(self.page["errors"])
        found += [str(e.get("exception", {}).get("description", e.get("text"))) for e in self.exceptions]
        return found

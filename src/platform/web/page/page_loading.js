// Loading: the checks made before anything is fetched, then the module and the archive side
// by side, and the demo's script's hooks.
// One of the page's scripts (shell.html): they share one scope, in the order the build joins them.

function fetchCounting(name, expected, onBytes) {
  return fetch(served(name)).then(function(response) {
    if (!response.ok) throw new Error('HTTP ' + response.status);
    if (!response.body || !response.body.getReader) {
      return response.arrayBuffer().then(function(bytes) { onBytes(bytes.byteLength); return bytes; });
    }
    var reader = response.body.getReader();
    var chunks = [];
    var length = 0;
    function next() {
      return reader.read().then(function(step) {
        if (step.done) return;
        chunks.push(step.value);
        length += step.value.length;
        onBytes(length);
        return next();
      });
    }
    return next().then(function() {
      var bytes = new Uint8Array(length);
      var at = 0;
      chunks.forEach(function(chunk) { bytes.set(chunk, at); at += chunk.length; });
      return bytes.buffer;
    });
  });
}

var loaded = {wasm: 0, data: 0};
function showLoading() {
  var total = build.wasmBytes + build.dataBytes;
  var done = loaded.wasm + loaded.data;
  var share = total > 0 ? Math.min(1, done / total) : 0;
  var bar = $('progressBar');
  if (bar) bar.style.width = (100 * share) + '%';
  var text = $('progressText');
  if (text) {
    text.textContent = 'Loading ' + (done / 1e6).toFixed(1) + ' of ' +
                       (total ? (total / 1e6).toFixed(1) : '?') + ' MB…';
  }
}

function introduction() {
  return element('p', 'A real-time 3D demo of about five minutes, with sound. ' +
                 'It has flashing light.');
}

function startCard(ready) {
  var bar = element('div');
  bar.id = 'progress';
  var fill = element('div');
  fill.id = 'progressBar';
  bar.appendChild(fill);
  var text = element('p', '', 'note');
  text.id = 'progressText';
  var play = button(ready ? 'Play' : 'Loading…', play_, true);
  play.id = 'playStart';
  play.disabled = !ready;
  var keys = element('p', 'Space or K pauses, Left and Right jump 10 s, F is full screen, ' +
                     'M mutes, Escape ends the demo; or use the controls on the picture.', 'note');
  showCard([introduction(), bar, text, play, keys]);
  showLoading();
  if (ready) {
    text.textContent = 'Ready: the demo and its data are loaded.';
    fill.style.width = '100%';
  }
}

function earlyFailure() {
  if (location.protocol === 'file:') {
    return ['file', 'This page must be served', [
      'Opened from a file, the browser will not let the page load the demo\'s module and data. ' +
      'Serve the folder with any static web server and open its address, for example:'],
      ['python3 -m http.server -d build-web/site', 'then open http://localhost:8000/']];
  }
  if (address === null) {
    return ['address', 'This address is malformed', [
      'Part of the address after "?" is not valid URL encoding (a "%" must be followed by two ' +
      'hexadecimal digits). Remove it, or open the page without it.'], [location.search]];
  }
  var probe = document.createElement('canvas');
  var gl = null;
  try { gl = probe.getContext('webgl2') || probe.getContext('webgl'); } catch (e) { gl = null; }
  if (!gl) {
    return ['webgl', 'This browser gives the page no WebGL', [
      'The demo draws with WebGL, which this browser has turned off or does not have. ' +
      'Turn hardware acceleration on in its settings, or try another browser.']];
  }
  var lose = gl.getExtension('WEBGL_lose_context');
  if (lose) lose.loseContext();
  return null;
}

var wasmBytes = null, dataBytes = null, dataError = null;
var early = earlyFailure();
if (early) {
  fail(early[0], early[1], early[2], early[3]);
  Module.instantiateWasm = function() { return {}; };  // nothing fetched
} else {
  startCard(false);
  wasmBytes = fetchCounting('index.wasm', build.wasmBytes, function(n) { loaded.wasm = n; showLoading(); });
  dataBytes = fetchCounting('merivanth.dat', build.dataBytes, function(n) { loaded.data = n; showLoading(); });
  // Caught here, so that neither is an unhandled rejection while the other is still coming.
  wasmBytes.catch(function(e) {
    fail('module', 'The demo\'s module could not be loaded', [
      'index.wasm, the demo itself, could not be fetched (' + e.message + '). The folder served ' +
      'must hold every file make web puts in build-web/site.']);
  });
  dataBytes.catch(function(e) { dataError = e; });
}

Module.noInitialRun = true;
Module.print = function(text) { note(text, false); };
Module.printErr = function(text) { note(text, true); };
Module.locateFile = function(path) { return served(path); };
Module.instantiateWasm = Module.instantiateWasm || function(imports, receive) {
  wasmBytes.then(function(bytes) {
    return WebAssembly.instantiate(bytes, imports);
  }).then(function(result) {
    receive(result.instance, result.module);
  }, function(e) {
    if (merivanth.failure) return;
    fail('module', 'The demo\'s module could not be started', [
      'index.wasm was fetched but this browser could not compile it (' + e.message + ').']);
  });
  return {};
};
Module.preRun = [function() {
  Module.addRunDependency('merivanth.dat');
  dataBytes.then(function(bytes) {
    Module.FS.writeFile('/merivanth.dat', new Uint8Array(bytes));
  }, function(e) {
    // The demo finds no archive and says so as it does anywhere else.
    note('merivanth: merivanth.dat could not be fetched (' + e.message + ')', true);
  }).finally(function() { Module.removeRunDependency('merivanth.dat'); });
}];
Module.onRuntimeInitialized = function() {
  merivanth.loadedAt = performance.now();
  readScenes();
  if (dataError) {
    // Nothing to wait for: the demo starts, finds no archive and gives its own box.
    merivanth.state = 'ready';
    run();
    return;
  }
  merivanth.state = 'ready';
  startCard(true);
  $('card').addEventListener('click', function(e) { if (merivanth.state === 'ready') play_(); });
};
Module.merivanthLooping = function() {
  merivanth.state = 'playing';
  merivanth.pausedAt = null;
  layout();
  requestAnimationFrame(controlsLoop);
  showControls();
};
Module.merivanthEnded = function(status) { ended(status); };
Module.onExit = function(status) { ended(status); };

// A lost WebGL context: a new window in a new context, as F1 makes, back at the moment it was.
var contextLost = null;
Module.merivanthContextLost = function() {
  if (merivanth.state !== 'playing') return;
  contextLost = {at: Module._merivanthShownTime(), windows: Module.merivanthWindows};
  note('merivanth: the page lost its WebGL context at ' + contextLost.at.toFixed(2) +
       ' s; the demo starts again in a new one', true);
  Module._merivanthRebuildWindow();
  Module._merivanthSeek(contextLost.at);
};

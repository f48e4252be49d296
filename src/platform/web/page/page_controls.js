// The player's controls over the picture, the page's keys, and the pause of a hidden page.
// One of the page's scripts (shell.html): they share one scope, in the order the build joins them.

var scenes = [];  // {name, start}
var demoLength = 0;
var seeking = false;

function clock(seconds) {
  seconds = Math.max(0, Math.floor(seconds));
  var s = seconds % 60;
  return Math.floor(seconds / 60) + ':' + (s < 10 ? '0' : '') + s;
}

function paused() { return merivanth.state === 'playing' && Module._merivanthPaused() === 1; }

function sceneAtTime(t) {
  var name = '';
  scenes.forEach(function(scene) { if (t >= scene.start) name = scene.name; });
  return name;
}

function readScenes() {
  var count = Module._merivanthSceneCount();
  for (var i = 0; i < count; ++i) {
    scenes.push({name: Module.UTF8ToString(Module._merivanthSceneName(i)), start: Module._merivanthSceneStart(i)});
  }
  demoLength = Module._merivanthDemoLength();
  $('seek').max = demoLength;
  var chapters = $('chapters');
  scenes.forEach(function(scene) {
    var mark = element('span');
    mark.style.left = (100 * scene.start / demoLength) + '%';
    mark.title = scene.name;
    chapters.appendChild(mark);
  });
}

var hideTimer = null;
function hideControls(now) {
  clearTimeout(hideTimer);
  hideTimer = null;
  var controls = $('controls');
  if (now || merivanth.state !== 'playing') {
    controls.className = 'hidden';
    return;
  }
  // Kept while paused, and while a key has brought the focus into them.
  var focused = document.activeElement;
  if (paused() || controls.contains(focused) && focused.matches(':focus-visible')) return;
  controls.className = 'hidden';
  $('stage').classList.add('idle');
}
function showControls() {
  if (merivanth.state !== 'playing') return;
  $('controls').className = '';
  $('stage').classList.remove('idle');
  clearTimeout(hideTimer);
  hideTimer = setTimeout(function() { hideControls(false); }, 2500);
}
['mousemove', 'pointerdown', 'touchstart'].forEach(function(kind) {
  $('stage').addEventListener(kind, showControls, {passive: true});
});
$('controls').addEventListener('focusin', showControls);

var lastPaused = false;
function updateControls() {
  if (merivanth.state !== 'playing') return;
  var isPaused = paused();
  var t = Module._merivanthShownTime();
  if (merivanth.firstFrameAt === null && t > 0) merivanth.firstFrameAt = performance.now();
  if (!seeking) $('seek').value = t;
  var shown = seeking ? Number($('seek').value) : t;
  $('time').textContent = clock(shown) + ' / ' + clock(demoLength) +
                          (sceneAtTime(shown) ? ' · ' + sceneAtTime(shown) : '');
  if ($('playButton').merivanthIcon !== isPaused) {
    $('playButton').merivanthIcon = isPaused;
    setIcon($('playButton'), isPaused ? 'play' : 'pause');
  }
  $('playButton').setAttribute('aria-label', isPaused ? 'Play' : 'Pause');
  if (isPaused !== lastPaused) {
    lastPaused = isPaused;
    // Copying the address while paused shares the moment.
    history.replaceState(null, '', isPaused ? addressAt(t) : addressAt(null) + '');
    if (isPaused) showControls(); else if (resizeWaiting) layout();
  }
  if (isPaused && Math.abs(t - (merivanth.pausedAt || -1)) > 0.05) {
    merivanth.pausedAt = t;
    history.replaceState(null, '', addressAt(t));
  }
  if (!isPaused) merivanth.pausedAt = null;
}
function controlsLoop() {
  updateControls();
  if (merivanth.state === 'playing') requestAnimationFrame(controlsLoop);
}

function togglePause() { if (merivanth.state === 'playing') Module._merivanthTogglePause(); }
function seekTo(t) {
  if (merivanth.state !== 'playing') return;
  Module._merivanthSeek(Math.max(0, Math.min(t, demoLength - 0.05)));
}
merivanth.seek = seekTo;  // the tests' way to the bar's jump

setIcon($('playButton'), 'pause');
setIcon($('fullButton'), 'full');
applyVolume();
$('playButton').addEventListener('click', togglePause);
$('muteButton').addEventListener('click', toggleMute);
$('volume').addEventListener('input', function() {
  sound.volume = Number($('volume').value);
  sound.muted = false;
  applyVolume();
});
$('seek').addEventListener('input', function() { seeking = true; updateControls(); });
$('seek').addEventListener('change', function() {
  seeking = false;
  seekTo(Number($('seek').value));
});

function toggleFullScreen() {
  if (document.fullscreenElement) document.exitFullscreen().catch(function() {});
  else if ($('stage').requestFullscreen) $('stage').requestFullscreen().catch(function() {});
}
$('fullButton').addEventListener('click', toggleFullScreen);
document.addEventListener('fullscreenchange', function() {
  $('fullButton').setAttribute('aria-label', document.fullscreenElement ? 'Leave full screen' : 'Full screen');
  setIcon($('fullButton'), document.fullscreenElement ? 'leave' : 'full');
  if (!document.fullscreenElement && merivanth.state === 'playing') Module._merivanthFullScreenLeft();
  layout();
});

// The page's keys, before the demo's own (Space, Left, Right, Home, Escape, F1).
window.addEventListener('keydown', function(e) {
  var onControl = e.target && e.target.closest && e.target.closest('button, input, select');
  if (onControl && (e.key === ' ' || e.key === 'Enter')) {
    e.stopImmediatePropagation();  // the control's own, not the demo's
    return;
  }
  if (e.key === 'Escape' && document.fullscreenElement) {
    e.stopImmediatePropagation();
    e.preventDefault();
    document.exitFullscreen().catch(function() {});
    return;
  }
  if (merivanth.state !== 'playing' || e.ctrlKey || e.metaKey || e.altKey) return;
  var key = e.key.toLowerCase();
  var action = {k: togglePause, f: toggleFullScreen, m: toggleMute}[key];
  if (action) {
    e.preventDefault();
    if (!e.repeat) action();
    showControls();
  }
}, true);

// A hidden page pauses as Space does, and goes on from that moment when shown.
document.addEventListener('visibilitychange', function() {
  if (merivanth.state === 'playing') Module._merivanthPageHidden(document.hidden ? 1 : 0);
});

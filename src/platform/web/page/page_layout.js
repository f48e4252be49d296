// The picture at 4:3 (or at --size's shape) in the space the page gives it, and the page's mute
// and volume.
// One of the page's scripts (shell.html): they share one scope, in the order the build joins them.

function stageBox() {
  var r = $('stage').getBoundingClientRect();
  return {width: Math.max(1, r.width), height: Math.max(1, r.height)};
}

function fittedCss(aspect) {
  var box = stageBox();
  var width = Math.min(box.width, box.height * aspect);
  var height = width / aspect;
  return {width: width, height: height, left: (box.width - width) / 2, top: (box.height - height) / 2};
}

// The canvas's pixels for the space it has: 4:3, a multiple of 4 wide, within --size's limits.
function fittedPixels() {
  var css = fittedCss(4 / 3);
  var ratio = window.devicePixelRatio || 1;
  var width = Math.round(css.width * ratio / 4) * 4;
  var most = Math.min(Module._merivanthMaxSide(), Math.sqrt(Module._merivanthMaxPixels() * 4 / 3));
  most = Math.floor(most / 4) * 4;
  width = Math.max(4, Math.min(width, most));
  return [width, width * 3 / 4];
}

Module.merivanthFittedSize = function() { return fixedSize ? null : fittedPixels(); };
Module.merivanthPlaceCanvas = function(canvas) {
  var css = fittedCss(canvas.width / canvas.height);
  canvas.style.width = css.width + 'px';
  canvas.style.height = css.height + 'px';
  canvas.style.left = css.left + 'px';
  canvas.style.top = css.top + 'px';
};

var resizeWaiting = false;  // a paused picture is scaled; its pixels follow when it plays
function layout() {
  var canvas = $('canvas');
  if (!canvas) return;
  if (!fixedSize && merivanth.state === 'playing') {
    var size = fittedPixels();
    if (size[0] !== canvas.width || size[1] !== canvas.height) {
      if (paused()) {
        resizeWaiting = true;
      } else {
        resizeWaiting = false;
        canvas.width = size[0];
        canvas.height = size[1];
        Module._merivanthResize(size[0], size[1]);
      }
    }
  }
  Module.merivanthPlaceCanvas(canvas);
}
window.addEventListener('resize', layout);
if (window.ResizeObserver) new ResizeObserver(layout).observe($('stage'));

// ---- mute and volume: the module's master gain, kept for a sound opened later ----

var sound = {volume: 1, muted: false};
function applyVolume() {
  var level = sound.muted ? 0 : sound.volume;
  if (Module._merivanthSetVolume) Module._merivanthSetVolume(level);
  setIcon($('muteButton'), sound.muted || sound.volume === 0 ? 'muted' : 'sound');
  $('muteButton').setAttribute('aria-pressed', sound.muted ? 'true' : 'false');
  $('muteButton').setAttribute('aria-label', sound.muted ? 'Unmute' : 'Mute');
  $('volume').value = sound.muted ? 0 : sound.volume;
}
function toggleMute() { sound.muted = !sound.muted; applyVolume(); }

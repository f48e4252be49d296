// The page's helpers (its build key, its elements, the console) and its one card, a failure's among them.
// One of the page's scripts (shell.html): they share one scope, in the order the build joins them.

// Written by the site's assembly: a key that changes with the content, and the raw sizes.
var build = {key: '@BUILD_KEY@', wasmBytes: Number('@WASM_BYTES@') || 0,
             dataBytes: Number('@DATA_BYTES@') || 0};
function served(name) { return build.key.charAt(0) === '@' ? name : name + '?v=' + build.key; }

function $(id) { return document.getElementById(id); }

// The controls' pictures, drawn in a 24 x 24 box.
var icons = {
  play: 'M7 4v16l13-8z',
  pause: 'M6 4h4v16H6zM14 4h4v16h-4z',
  sound: 'M3 9v6h4l5 5V4L7 9zm13.5 3a4.5 4.5 0 0 0-2.5-4v8a4.5 4.5 0 0 0 2.5-4z',
  muted: 'M3 9v6h4l5 5V4L7 9zm13 0 5 6m0-6-5 6',
  full: 'M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5',
  leave: 'M9 4v5H4M20 9h-5V4M15 20v-5h5M4 15h5v5'
};
function setIcon(target, name) {
  var filled = name === 'play' || name === 'pause' || name === 'sound';
  target.innerHTML = '<svg width="20" height="20" viewBox="0 0 24 24" aria-hidden="true"><path d="' +
      icons[name] + '" fill="' + (filled ? 'currentColor' : 'none') +
      '" stroke="currentColor" stroke-width="' + (filled ? 0 : 2.2) + '"/></svg>';
}

function note(line, isError) {
  merivanth.lines.push(line);
  if (isError) console.error(line); else console.log(line);
}

function element(tag, text, className) {
  var e = document.createElement(tag);
  if (text) e.textContent = text;
  if (className) e.className = className;
  return e;
}

function button(text, action, primary) {
  var b = element('button', text, primary ? 'primary' : '');
  b.type = 'button';
  b.addEventListener('click', action);
  return b;
}

// The one card: its body replaced by what the page says now.
function showCard(parts, failure, wide) {
  var card = $('card');
  var body = $('cardBody');
  body.textContent = '';
  parts.forEach(function(part) { if (part) body.appendChild(part); });
  card.className = 'card' + (failure ? ' failure' : '') + (wide ? ' wide' : '');
  card.hidden = false;
  var first = card.querySelector('button:not(:disabled)');
  if (first) first.focus({preventScroll: true});
}

// The page's address without any option: what a bad one can be mended to.
function plainAddress() { return location.pathname; }

function fail(kind, heading, sentences, details) {
  merivanth.failure = kind;
  if (merivanth.state !== 'ended') {
    merivanth.state = 'ended';
    merivanth.endedAt = performance.now();
  }
  var parts = [element('h2', heading)];
  sentences.forEach(function(s) { parts.push(element('p', s)); });
  if (details && details.length) parts.push(element('pre', details.join('\n')));
  parts.push($('messages'));  // the demo's own boxes, as they said it
  if (kind === 'option' || kind === 'address') {
    parts.push(button('Open the page without options', function() { location.href = plainAddress(); }));
  } else if (kind !== 'file') {
    parts.push(button('Load the page again', function() { location.reload(); }));
  }
  showCard(parts, true);
  hideControls(true);
}

// The run and its end: the card after it, whatever way it ended.
// One of the page's scripts (shell.html): they share one scope, in the order the build joins them.

function run() {
  merivanth.clickedAt = performance.now();
  merivanth.lines = [];
  $('card').hidden = true;
  applyVolume();  // the module is in now: its gain takes the volume before the sound opens
  var status = Module.callMain(optionsFromAddress(address));
  // main returned before playing: a refused option, --help, --version.
  if (merivanth.state !== 'playing') ended(status);
}
function play_() {
  if (merivanth.state !== 'ready') return;
  run();
}

function again(from) {
  location.href = addressAt(from);
}

function endCard() {
  var parts = [element('h2', 'The end'), element('p', 'Thank you for watching.'),
               button('Play again', function() { again(null); }, true),
               element('p', 'Or watch from a scene:', 'note')];
  var list = element('div', '', 'scenes');
  scenes.forEach(function(scene) {
    list.appendChild(button(scene.name + ' ' + clock(scene.start), function() { again(scene.start); }));
  });
  parts.push(list);
  parts.push($('messages'));
  showCard(parts);
}

function ended(status) {
  if (merivanth.state === 'ended') return;
  var played = merivanth.state === 'playing';
  merivanth.state = 'ended';
  merivanth.exitStatus = status;
  merivanth.endedAt = performance.now();
  hideControls(true);
  var printed = merivanth.lines.slice();
  if (!played && status === 0) {
    // --help and --version: their text.
    showCard([element('pre', printed.join('\n')),
              button('Play the demo', function() { location.href = plainAddress(); }, true)], false, true);
    return;
  }
  if (status === 2) {
    fail('option', 'The address asks for something the demo refuses', [
      'The options in the address are the demo\'s command-line options; this is what it said:'],
      printed);
    return;
  }
  if (status === 1) {
    var why = ['The demo stopped while starting, after the message below.'];
    if (dataError) {
      why = ['The demo\'s data, merivanth.dat, could not be fetched (' + dataError.message + '), ' +
             'so the demo stopped at its start with the message below.'];
    } else if (contextLost) {
      why = ['The page lost its WebGL context (the graphics driver was reset or ran out of ' +
             'memory) and could not get a new one. Loading the page again may help.'];
    }
    fail('startup', 'The demo could not go on', why, printed.filter(function(l) { return /merivanth:/.test(l); }));
    return;
  }
  if (status !== 0) {
    fail('output', 'The demo ended with status ' + status, [
      'It played, but what the address asked it to write could not be written:'], printed);
    return;
  }
  endCard();
}

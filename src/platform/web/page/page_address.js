// The page's address: its options for the demo, and the moment to show while paused.
// One of the page's scripts (shell.html): they share one scope, in the order the build joins them.

// [name, value or null] for each part; throws URIError on a malformed one.
function addressParts(search) {
  var parts = [];
  if (search.length > 1) {
    search.substring(1).split('&').forEach(function(part) {
      if (!part) return;
      var eq = part.indexOf('=');
      var name = decodeURIComponent(eq < 0 ? part : part.substring(0, eq));
      var value = eq < 0 ? null : decodeURIComponent(part.substring(eq + 1).replace(/\+/g, ' '));
      parts.push([name === 't' ? 'from' : name, value]);
    });
  }
  return parts;
}

function optionsFromAddress(parts) {
  var args = ['--windowed'];  // the page starts in the page; F1 asks for full screen
  var ignored = [];
  parts.forEach(function(part) {
    var option = '--' + part[0];
    if (!Module.ccall('merivanthIsOption', 'number', ['string'], [option])) {
      ignored.push(part[0]);
      return;
    }
    if (part[1] === null) args.push(option);
    else args.push(option, part[1]);
  });
  if (ignored.length) {
    note('merivanth: ignored in the address (not options of the demo): ' + ignored.join(', '), false);
  }
  return args;
}

// The address with the moment in it (t=), the other parts as they were.
function addressAt(seconds) {
  var kept = location.search.substring(1).split('&').filter(function(part) {
    return part && !/^(t|from)(=|$)/.test(part);
  });
  if (seconds !== null) kept.push('t=' + (Math.round(seconds * 10) / 10));
  return location.pathname + (kept.length ? '?' + kept.join('&') : '') + location.hash;
}

var address;
try {
  address = addressParts(location.search);
} catch (e) {
  address = null;
}
var fixedSize = address && address.some(function(part) { return part[0] === 'size'; });

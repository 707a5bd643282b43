// The page's side of the browser host: keys, taps, the keypad and gamepads, the waits, the screen and its text, the sound,
// the page's buttons and state, and the loading of the game's module.
import { startGamepads } from './gamepad.js';
import { keypadCode, meaningOfKeyDown, tapCode } from './keys.js';
import { Screen } from './screen.js';
import { ScreenText } from './screen_text.js';
import { readSetting, writeSetting } from './settings.js';
import { Speaker } from './speaker.js';
import { TraceKind } from './trace.js';

const body = document.body;
const canvas = document.getElementById('screen');
const screenArea = document.getElementById('screen-area');
const playButton = document.getElementById('play');
const message = document.getElementById('message');
const reader = document.getElementById('reader');
const entryText = document.getElementById('entry-text');
const keypad = document.getElementById('keypad');
const keypadButton = document.getElementById('keypad-button');
const textButton = document.getElementById('text-button');
const soundButton = document.getElementById('sound-button');
const fullscreenButton = document.getElementById('fullscreen-button');

const keyQueueCapacity = 256;  // far more than anyone types ahead; the game's own buffer holds 15
const screenLabel = canvas.getAttribute('aria-label');  // while no screen with text is shown

// The page as one file, opened from disk: the module and its code are inside it (see loadModule).
const oneFile = document.getElementById('velmirath-module') !== null;

// Served, the game's WebAssembly is being compiled since the page's head asked for it (index.html), rather than
// from when velmirath.js has loaded and run.
const wasmCompiled = oneFile ? null : window.velmirathWasm;

// What tests and an embedding page may read; the stable part is on body.dataset (state and status).
const facts = {
  keepTrace: false,  // set by a test before Play: the page then keeps the game's whole trace, which it does not
                     // otherwise, since a long game would pile it up without end
  trace: [],         // ... the console's trace: { kind, a, b, c, text, ms }, kinds numbered as in the host, ms when
                     // the page heard of it (performance.now())
  traced: 0,         // the events the console has traced in this game
  lastTrace: null,   // ... and the last of them
  blocked: false,    // the game waits in the browser
  endless: false,    // ... with no deadline, for a key alone
  pendingKeys: 0,    // keys pressed that the game has not taken yet
  wakeUps: 0,        // waits that ended, by a key or by their timeout
  soundBlocks: 0,    // blocks of audio that the speaker filled with sound
  lastSoundMs: null, // ... when it filled the last of them
  audioRunning: false,
  audioPath: null,   // how the speaker plays, once it has: 'worklet', or 'script-processor' without a worklet
  soundOn: true,     // the speaker is heard (muted, it plays all the same, at no volume)
  loadedMs: null,    // performance.now() when the module was ready
  playMs: null,      // ... when Play was pressed
  firstFrameMs: null,  // ... when the game first showed a graphics frame (the studio logo)
};
window.velmirath = facts;

// ---- The screen, its text and the entry as the player types it.

const screen = new Screen(canvas, screenArea);
const screenText = new ScreenText(document.getElementById('screen-text'), (label) => {
  canvas.setAttribute('aria-label', label ?? screenLabel);
});
let stoppedBy = null;  // what stopped the game before its end, as the trace said: a break, or an error's message

// The entry's line as the game edits it, for assistive technology; empty between entries.
function showEntry(text) {
  if (entryText.textContent !== text) entryText.textContent = text;
}

// The game may show many frames between two repaints of the page; only the last is drawn. changed is the box
// of the frame that differs from the frame presented before (presentChanged), the whole frame by default.
function present(buffer, pointer, width, height, changed = { x: 0, y: 0, width, height }) {
  if (width > 0 && facts.firstFrameMs === null) facts.firstFrameMs = performance.now();
  screen.present(buffer, pointer, width, height, changed);
}

function presentChanged(buffer, pointer, width, height, x, y, changedWidth, changedHeight) {
  present(buffer, pointer, width, height, { x, y, width: changedWidth, height: changedHeight });
}

// Every wait of the game is one that any key ends (the logo, the title after its tune, a message, the finale, the
// credits): the line beside the screen says so while it lasts, and the screen itself stays as the game drew it.
function showWaitHint(shown) {
  body.classList.toggle('waiting-for-key', shown);
}

function trace(kind, a, b, c, text) {
  const event = { kind, a, b, c, text, ms: performance.now() };
  facts.traced += 1;
  facts.lastTrace = event;
  if (facts.keepTrace) facts.trace.push(event);
  switch (kind) {
    case TraceKind.WaitBegin: showWaitHint(true); break;
    case TraceKind.WaitEndKey: case TraceKind.WaitEndTimeout: showWaitHint(false); break;
    case TraceKind.Entry: showEntry(''); break;
    case TraceKind.Break: showEntry(''); stoppedBy = { broken: true }; break;
    case TraceKind.Error: stoppedBy = { error: text }; break;
    default: break;
  }
}

// ---- Keys and waits: the keyboard, the keypad and taps on the screen share one queue, as key presses.

const keyQueue = [];
let wake = null;  // resolves the wait the game sleeps in

function queueKey(code) {
  if (keyQueue.length < keyQueueCapacity) keyQueue.push(code);
  facts.pendingKeys = keyQueue.length;
  if (wake) wake();
}

function takeKey() {
  const code = keyQueue.length > 0 ? keyQueue.shift() : -1;
  facts.pendingKeys = keyQueue.length;
  return code;
}

function sleepUntilWoken(timeoutMs) {
  return new Promise((resolve) => {
    let timer = null;
    const done = () => {
      if (timer !== null) clearTimeout(timer);
      wake = null;
      facts.wakeUps += 1;
      facts.blocked = false;
      facts.endless = false;
      resolve();
    };
    if (timeoutMs >= 0) timer = setTimeout(done, timeoutMs);
    wake = done;
    facts.blocked = true;
    facts.endless = timeoutMs < 0;
  });
}

// A wait of the game: until a key arrives (at once when one is already queued) or the timeout passes.
function wait(timeoutMs) {
  if (keyQueue.length > 0) return Promise.resolve();
  return sleepUntilWoken(timeoutMs);
}

function sleep(durationMs) {
  return new Promise((resolve) => setTimeout(resolve, durationMs));
}

function toggleFullscreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  } else {
    document.documentElement.requestFullscreen().catch(() => {});
  }
}

window.addEventListener('keydown', (event) => {
  if (body.dataset.state !== 'playing') return;  // the keys work the Play button
  const meaning = meaningOfKeyDown(event);
  if (meaning === null) return;
  if (meaning.fullscreen) {
    event.preventDefault();
    toggleFullscreen();
    return;
  }
  if (meaning.own) event.preventDefault();
  queueKey(meaning.code);
});

// A tap or a click on the screen is a key that types nothing, so it ends every pause.
screenArea.addEventListener('pointerdown', (event) => {
  if (body.dataset.state !== 'playing' || !event.isPrimary) return;
  canvas.focus({ preventScroll: true });
  queueKey(tapCode);
});
screenArea.addEventListener('contextmenu', (event) => event.preventDefault());

// ---- The page's buttons. A press leaves the keyboard's focus on the screen (on Play before a game), so keys
// typed next never go into nothing; a pointer press does not take the focus at all.

function returnFocus() {
  if (body.dataset.state === 'playing') canvas.focus({ preventScroll: true });
  else if (!playButton.disabled) playButton.focus({ preventScroll: true });
}

for (const button of document.querySelectorAll('#controls button')) {
  button.addEventListener('pointerdown', (event) => event.preventDefault());
  button.addEventListener('click', () => setTimeout(returnFocus));
}

for (const button of keypad.querySelectorAll('button')) {
  const code = keypadCode(button.dataset.key);
  button.addEventListener('click', () => {
    if (body.dataset.state === 'playing') queueKey(code);
  });
}

// The keypad is shown on a touch screen without a keyboard, unless the player chose otherwise on this device.
const touchFirst = window.matchMedia('(pointer: coarse)');
function showKeypad(shown) {
  keypad.hidden = !shown;
  body.classList.toggle('keypad-shown', shown);
  keypadButton.setAttribute('aria-pressed', String(shown));
}
keypadButton.addEventListener('click', () => {
  const shown = keypad.hidden;
  showKeypad(shown);
  writeSetting('keypad', shown ? 'shown' : 'hidden');
});
touchFirst.addEventListener('change', () => {
  if (readSetting('keypad', null) === null) showKeypad(touchFirst.matches);
});
showKeypad(readSetting('keypad', touchFirst.matches ? 'shown' : 'hidden') === 'shown');

// The screen's text beside the screen, for low-vision players; hidden from the eye, it is read out all the same.
// It shows by default where the screen's letters would be too small to read, under 5 CSS px wide: 80 columns on a
// screen narrower than 400 CSS px, as on a phone held upright.
const smallLetters = window.matchMedia('(max-width: 399.98px)');
function showText(shown) {
  reader.classList.toggle('visually-hidden', !shown);
  body.classList.toggle('text-shown', shown);
  textButton.setAttribute('aria-pressed', String(shown));
}
textButton.addEventListener('click', () => {
  const shown = reader.classList.contains('visually-hidden');
  showText(shown);
  writeSetting('text', shown ? 'shown' : 'hidden');
});
smallLetters.addEventListener('change', () => {
  if (readSetting('text', null) === null) showText(smallLetters.matches);
});
showText(readSetting('text', smallLetters.matches ? 'shown' : 'hidden') === 'shown');

// ---- Sound.

const speaker = new Speaker((frames) => {
  const pointer = Module._velmirath_render_audio(frames);
  return pointer === 0 ? null : new Float32Array(Module.HEAPU8.buffer, pointer, frames);
}, facts);

function setSound(on) {
  speaker.setSoundOn(on);
  facts.soundOn = on;
  soundButton.setAttribute('aria-pressed', String(on));
}
soundButton.addEventListener('click', () => {
  const on = soundButton.getAttribute('aria-pressed') !== 'true';
  setSound(on);
  writeSetting('sound', on ? 'on' : 'off');
});
setSound(readSetting('sound', 'on') === 'on');

fullscreenButton.hidden = !document.fullscreenEnabled;
fullscreenButton.addEventListener('click', toggleFullscreen);

const gamepads = startGamepads({ queueKey, toggleFullscreen, play: () => playButton.click(),
  playing: () => body.dataset.state === 'playing', note: document.getElementById('pad-note') });

// ---- The page's state and the game's start and end.

function setState(state, status) {
  body.dataset.state = state;
  if (status === undefined) delete body.dataset.status;
  else body.dataset.status = String(status);
}

function forgetScreen() {
  showWaitHint(false);
  screenText.clear();
  showEntry('');
  stoppedBy = null;
}

// How a game ended, in a player's words; the exit status stays on body.dataset.status for embedding pages.
function endMessage(status) {
  if (status === 0) return 'The game has ended. Thank you for playing!';
  if (stoppedBy?.broken) return 'You broke off the game with Ctrl+C. Play again whenever you like.';
  if (stoppedBy?.error) return `The game stopped on an error: ${stoppedBy.error}.`;
  return 'The game stopped before its end.';
}

function ended(status) {
  speaker.stop();
  screen.clear();
  message.textContent = endMessage(status);
  forgetScreen();
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  playButton.textContent = 'Play again';
  setState('ended', status);
  playButton.focus();
}

function play() {
  if (body.dataset.state !== 'ready' && body.dataset.state !== 'ended') return;
  keyQueue.length = 0;
  facts.pendingKeys = 0;
  facts.trace = [];
  facts.traced = 0;
  facts.lastTrace = null;
  forgetScreen();
  facts.playMs = performance.now();
  facts.firstFrameMs = null;
  setState('playing');
  canvas.focus({ preventScroll: true });
  Module._velmirath_play();
  // The audio is opened once the first frame is on the screen, so that it never holds that frame back (making
  // the audio takes the browser tens of milliseconds): the studio logo shows for seconds before the first sound,
  // and the game's own clock, not the audio's, times the tune.
  requestAnimationFrame(() => setTimeout(() => speaker.open()));
}

function failed(what) {
  message.textContent = `The game cannot run in this browser: ${what}`;
  playButton.disabled = true;
  setState('failed');
}

globalThis.Module = {
  page: {
    present,
    presentChanged,
    takeKey,
    wait,
    sleep,
    trace,
    screenText: (descriptions, lines) => screenText.show(descriptions, lines),
    entryEdited: showEntry,
    entryOpen: (open) => gamepads.entryOpen(open),
    audioRateHz: () => speaker.rateHz,
    audioWake: () => speaker.wake(),
    ended,
  },
  onRuntimeInitialized() {
    facts.loadedMs = performance.now();
    playButton.textContent = 'Play';
    playButton.disabled = false;
    setState('ready');
    playButton.focus();
    keepForOffline();
  },
  onAbort: (what) => failed(String(what)),
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
};

playButton.addEventListener('click', play);
document.addEventListener('fullscreenchange', () => screen.fit());

// The module's code and its WebAssembly: beside the page when it is served, inside it when it is one file.
function loadModule() {
  if (oneFile) {
    const wasm = atob(document.getElementById('velmirath-wasm').textContent.trim());
    Module.wasmBinary = Uint8Array.from(wasm, (ch) => ch.charCodeAt(0));
    const script = document.createElement('script');
    script.textContent = document.getElementById('velmirath-module').textContent;
    document.body.appendChild(script);
  } else {
    Module.instantiateWasm = (imports, receiveInstance) => {
      Promise.resolve(wasmCompiled).then((compiled) => WebAssembly.instantiate(compiled, imports)
        .then((instance) => receiveInstance(instance, compiled)))
        .catch((error) => failed(`velmirath.wasm could not be loaded (${error})`));
      return {};  // the exports come to receiveInstance
    };
    // index.html's deferred script, which runs once this module has (it fails after it, too).
    document.getElementById('velmirath-js').addEventListener('error', () => failed('velmirath.js could not be loaded'));
  }
}

// Served, the page keeps its files for playing offline (once the game is loaded, so that keeping them does not
// slow the first load); one file needs no such help.
function keepForOffline() {
  if (oneFile || !('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  navigator.serviceWorker.register('sw.js').catch((error) => console.warn(`no offline play: ${error}`));
}
// The link to the one-file game: not in the one file itself, and hidden while offline, since the served page keeps
// only what it plays with (the one file would double a first visit's bytes).
const download = document.getElementById('download');
function showDownload() {
  download.hidden = oneFile || !navigator.onLine;
}
window.addEventListener('online', showDownload);
window.addEventListener('offline', showDownload);
showDownload();

loadModule();

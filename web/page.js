// The page's side of the browser host: the canvas, the keyboard, the waits, Web Audio and the page's state.
import { meaningOfKeyDown } from './keys.js';

const body = document.body;
const screen = document.getElementById('screen');
const playButton = document.getElementById('play');
const message = document.getElementById('message');

const aspectWidth = 4;  // the display the game was made for is 4:3
const aspectHeight = 3;
const largestUpscaleSide = 8192;  // canvases beyond this may fail to draw in some browsers
const keyQueueCapacity = 256;  // far more than anyone types ahead; the game's own buffer holds 15
const audioBlockFrames = 1024;  // about 21 ms at 48 kHz: larger blocks add a lag that players notice
const quietBlocksBeforeStop = 4;  // the speaker's audio stops once this many blocks in a row were silent

// What tests and an embedding page may read; the stable part is on body.dataset (state and status).
const facts = {
  trace: [],         // the console's trace: { kind, a, b, c, text }, kinds numbered as in the host
  blocked: false,    // the game waits in the browser
  endless: false,    // ... with no deadline, for a key alone
  pendingKeys: 0,    // keys pressed that the game has not taken yet
  wakeUps: 0,        // waits that ended, by a key or by their timeout
  soundBlocks: 0,    // blocks of audio that the speaker filled with sound
  audioRunning: false,
  loadedMs: null,    // performance.now() when the module was ready
  playMs: null,      // ... when Play was pressed
  firstFrameMs: null,  // ... when the game first showed a graphics frame (the studio logo)
};
window.velmirath = facts;

// ---- Presentation: the frame enlarged by whole factors without smoothing, then fitted to 4:3 with it.

const frameCanvas = document.createElement('canvas');
const frameContext = frameCanvas.getContext('2d');
const upscaledCanvas = document.createElement('canvas');
const upscaledContext = upscaledCanvas.getContext('2d');
const screenContext = screen.getContext('2d', { alpha: false });
let frame = { buffer: null, pointer: 0, width: 0, height: 0 };
let drawPending = false;

// The canvas takes the largest 4:3 area centred in the page, in device pixels so that nothing blurs twice.
function fitScreen() {
  const pageWidth = window.innerWidth;
  const pageHeight = window.innerHeight;
  let width = pageWidth;
  let height = Math.round(pageWidth * aspectHeight / aspectWidth);
  if (height > pageHeight) {
    height = pageHeight;
    width = Math.round(pageHeight * aspectWidth / aspectHeight);
  }
  screen.style.width = `${width}px`;
  screen.style.height = `${height}px`;
  screen.style.left = `${Math.floor((pageWidth - width) / 2)}px`;
  screen.style.top = `${Math.floor((pageHeight - height) / 2)}px`;
  const ratio = window.devicePixelRatio || 1;
  screen.width = Math.max(1, Math.round(width * ratio));
  screen.height = Math.max(1, Math.round(height * ratio));
  draw();
}

// The smallest whole factor whose enlargement covers room, so that the smoothing only ever shrinks a little.
function wholeFactor(size, room) {
  const factor = Math.ceil(room / size);
  return Math.max(1, Math.min(factor, Math.floor(largestUpscaleSide / size)));
}

function draw() {
  drawPending = false;
  screenContext.fillStyle = '#000';
  if (frame.width === 0 || frame.height === 0) {
    screenContext.fillRect(0, 0, screen.width, screen.height);
    return;
  }
  if (frameCanvas.width !== frame.width || frameCanvas.height !== frame.height) {
    frameCanvas.width = frame.width;
    frameCanvas.height = frame.height;
    frameChanged = { x: 0, y: 0, width: frame.width, height: frame.height };
  }
  if (frameChanged !== null) {
    const pixels = new Uint8ClampedArray(frame.buffer, frame.pointer, frame.width * frame.height * 4);
    const { x, y, width, height } = frameChanged;
    frameContext.putImageData(new ImageData(pixels, frame.width, frame.height), 0, 0, x, y, width, height);
    frameChanged = null;
  }

  const upscaledWidth = frame.width * wholeFactor(frame.width, screen.width);
  const upscaledHeight = frame.height * wholeFactor(frame.height, screen.height);
  if (upscaledCanvas.width !== upscaledWidth || upscaledCanvas.height !== upscaledHeight) {
    upscaledCanvas.width = upscaledWidth;
    upscaledCanvas.height = upscaledHeight;
  }
  upscaledContext.imageSmoothingEnabled = false;
  upscaledContext.drawImage(frameCanvas, 0, 0, upscaledWidth, upscaledHeight);
  screenContext.imageSmoothingEnabled = true;
  screenContext.drawImage(upscaledCanvas, 0, 0, screen.width, screen.height);
}

// What changed in the frame since the page last put it on the frame canvas: the box around every change.
let frameChanged = null;
function presentChanged(buffer, pointer, width, height, x, y, changedWidth, changedHeight) {
  present(buffer, pointer, width, height, { x, y, width: changedWidth, height: changedHeight });
}

// The game may show many frames between two repaints of the page; only the last is drawn.
function present(buffer, pointer, width, height, changed = { x: 0, y: 0, width, height }) {
  if (frameChanged !== null) {
    const right = Math.max(frameChanged.x + frameChanged.width, changed.x + changed.width);
    const bottom = Math.max(frameChanged.y + frameChanged.height, changed.y + changed.height);
    const left = Math.min(frameChanged.x, changed.x);
    const top = Math.min(frameChanged.y, changed.y);
    changed = { x: left, y: top, width: right - left, height: bottom - top };
  }
  frameChanged = changed;
  frame = { buffer, pointer, width, height };
  if (width > 0 && facts.firstFrameMs === null) facts.firstFrameMs = performance.now();
  if (!drawPending) {
    drawPending = true;
    requestAnimationFrame(draw);
  }
}

// ---- Keys and waits.

const keyQueue = [];
let wake = null;  // resolves the wait the game sleeps in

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
  if (keyQueue.length < keyQueueCapacity) keyQueue.push(meaning.code);
  facts.pendingKeys = keyQueue.length;
  if (wake) wake();
});

// ---- Sound: the host renders the square wave on the audio clock, block by block, while anything sounds.

let audio = null;
let processor = null;
let quietBlocks = 0;

// Browsers start sound only after a gesture of the user: Play makes the audio context.
function openAudio() {
  if (audio === null && typeof AudioContext === 'function') {
    try {
      audio = new AudioContext({ latencyHint: 'interactive' });
    } catch (error) {
      audio = null;  // the game plays silently
    }
  }
  if (audio) audio.resume().catch(() => {});
}

function renderAudio(event) {
  const out = event.outputBuffer.getChannelData(0);
  const pointer = Module._velmirath_render_audio(out.length);
  if (pointer === 0) {
    out.fill(0);
    if (++quietBlocks >= quietBlocksBeforeStop) stopAudio();
    return;
  }
  quietBlocks = 0;
  facts.soundBlocks += 1;
  out.set(new Float32Array(Module.HEAPU8.buffer, pointer, out.length));
}

function audioWake() {
  if (audio === null || processor !== null) return;
  quietBlocks = 0;
  processor = audio.createScriptProcessor(audioBlockFrames, 0, 1);
  processor.onaudioprocess = renderAudio;
  processor.connect(audio.destination);
  facts.audioRunning = true;
  audio.resume().catch(() => {});
}

// A silent page leaves the audio device alone, so a waiting game costs no processor time.
function stopAudio() {
  if (processor === null) return;
  processor.onaudioprocess = null;
  processor.disconnect();
  processor = null;
  facts.audioRunning = false;
  audio.suspend().catch(() => {});
}

// ---- The page's state and the game's start and end.

function setState(state, status) {
  body.dataset.state = state;
  if (status === undefined) delete body.dataset.status;
  else body.dataset.status = String(status);
}

function ended(status) {
  stopAudio();
  frame = { buffer: null, pointer: 0, width: 0, height: 0 };
  draw();
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  message.textContent = status === 0 ? 'The game has ended. Thank you for playing!'
                                     : `The game has ended (exit status ${status}).`;
  playButton.textContent = 'Play again';
  setState('ended', status);
  playButton.focus();
}

function play() {
  if (body.dataset.state !== 'ready' && body.dataset.state !== 'ended') return;
  openAudio();
  keyQueue.length = 0;
  facts.pendingKeys = 0;
  facts.trace = [];
  facts.playMs = performance.now();
  facts.firstFrameMs = null;
  setState('playing');
  screen.focus();
  Module._velmirath_play();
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
    trace(kind, a, b, c, text) { facts.trace.push({ kind, a, b, c, text }); },
    audioRateHz: () => (audio ? audio.sampleRate : 0),
    audioWake,
    ended,
  },
  onRuntimeInitialized() {
    facts.loadedMs = performance.now();
    playButton.textContent = 'Play';
    playButton.disabled = false;
    setState('ready');
    playButton.focus();
  },
  onAbort: (what) => failed(String(what)),
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
};

playButton.addEventListener('click', play);
window.addEventListener('resize', fitScreen);
document.addEventListener('fullscreenchange', fitScreen);
fitScreen();

const module = document.createElement('script');
module.src = 'velmirath.js';
module.onerror = () => failed('velmirath.js could not be loaded');
document.body.appendChild(module);

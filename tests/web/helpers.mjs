// What the browser tests share: the replay as the reference, the script as steps for the page, a page server, the
// browser, the walk through a game step by step, and the checks of the screen's pixels and of its text.
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const pageDir = resolve(root, process.env.VELMIRATH_PAGE_DIR ?? 'build/web/page');
export const replay = resolve(root, process.env.VELMIRATH_REPLAY ?? 'build/test/velmirath-replay');
export const playthrough = join(root, 'tests/data/playthrough.script');
export const recordedTrace = join(root, 'tests/data/playthrough.trace');

const stepTimeoutMs = 30_000;  // the longest the game takes to be ready for the next key (the tune is 9 s)
export const endTimeoutMs = 60_000;  // the credits' wait and the melt
const longWaitTicks = 1_000;  // waits this long (about 55 s) or longer last, in practice, until a key

// The console's trace kinds, in the host's order, as the replay writes them.
export const traceNames = ['mode', 'cls', 'print', 'scroll', 'entry', 'choice', 'wait-begin', 'wait-end key',
  'wait-end timeout', 'tune-end', 'error', 'break'];
const waitBegin = traceNames.indexOf('wait-begin');

// Script key names as Playwright's keyboard names them.
const namedKeys = {
  Space: 'Space', Enter: 'Enter', Backspace: 'Backspace', Tab: 'Tab', Esc: 'Escape', Del: 'Delete',
  Ins: 'Insert', Home: 'Home', End: 'End', Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp',
  Down: 'ArrowDown', 'Ctrl+Left': 'Control+ArrowLeft', 'Ctrl+Right': 'Control+ArrowRight',
  'Ctrl+Home': 'Control+Home', 'Ctrl+End': 'Control+End', 'Ctrl+C': 'Control+c', Shift: 'Shift',
  Ctrl: 'Control', Alt: 'Alt',
};
for (let n = 1; n <= 10; ++n) namedKeys[`F${n}`] = `F${n}`;

function browserKey(name) {
  if (name in namedKeys) return namedKeys[name];
  assert.equal([...name].length, 1, `no such key in the script: ${name}`);
  return name === ' ' ? 'Space' : name;
}

// The script's commands as steps for the page: key presses and snapshots; its waits are the page's own. Each
// snapshot knows how many console events the replay has traced by the time it is taken.
export function readScript(text, tracedBefore) {
  const steps = [];
  const lines = text.split('\n');
  lines.forEach((line, index) => {
    const trimmed = line.trim();
    if (trimmed === '' || trimmed.startsWith('#')) return;
    const word = trimmed.split(/\s+/)[0];
    if (word === 'keys') {
      for (const name of trimmed.split(/\s+/).slice(1)) steps.push({ key: browserKey(name) });
    } else if (word === 'type') {
      for (const ch of line.slice(line.indexOf('type ') + 'type '.length)) steps.push({ key: browserKey(ch) });
    } else if (word === 'snap') {
      steps.push({ snap: trimmed.split(/\s+/)[1], traced: tracedBefore(lines.slice(0, index + 1).join('\n')) });
    }
  });
  return steps;
}

export function consoleTraceOfReplay(output) {
  return output.split('\n')
    .map((line) => line.replace(/^\d+\.\d+ /, ''))
    .filter((line) => traceNames.some((name) => line === name || line.startsWith(`${name} `)));
}

function quoted(text) {
  return `"${text.replace(/\\/g, '\\\\').replace(/"/g, '\\"')}"`;
}

// One event of the page's trace as the replay writes it.
export function traceLine({ kind, a, b, c, text }) {
  const name = traceNames[kind];
  switch (name) {
    case 'mode': case 'choice': case 'wait-begin': return `${name} ${a}`;
    case 'print': return `print ${a} ${b} ${c} ${quoted(text)}`;
    case 'entry': case 'error': return `${name} ${quoted(text)}`;
    default: return name;
  }
}

const scriptRanOut = 3;  // the replay's status when the game still runs at the script's end

// The replay run of a script in a folder of its own: its console trace, its snapshots, and how many console events
// it has traced by any prefix of the script (for the snapshots' steps). The script plays the game to its end (with
// the status given), unless it is a part of a game.
export function runReplay(t, scriptText, { part = false, status = part ? scriptRanOut : 0 } = {}) {
  const snapDir = mkdtempSync(join(tmpdir(), 'velmirath-web-'));
  t.after(() => rmSync(snapDir, { recursive: true, force: true }));
  const scriptPath = join(snapDir, 'script');
  writeFileSync(scriptPath, scriptText);
  const run = spawnSync(replay, ['--snap-dir', snapDir, scriptPath], { encoding: 'utf8' });
  assert.equal(run.status, status, `the replay plays the script: ${run.stderr}`);
  mkdirSync(join(snapDir, 'prefix'));
  const tracedBefore = (prefix) => {
    const prefixPath = join(snapDir, 'prefix.script');
    writeFileSync(prefixPath, prefix);
    const partial = spawnSync(replay, ['--snap-dir', join(snapDir, 'prefix'), prefixPath], { encoding: 'utf8' });
    return consoleTraceOfReplay(partial.stdout).length;
  };
  return {
    trace: consoleTraceOfReplay(run.stdout),
    steps: readScript(scriptText, tracedBefore),
    snapshot: (name) => readFileSync(join(snapDir, `${name}.png`)).toString('base64'),
  };
}

async function freePort() {
  return new Promise((resolvePort, reject) => {
    const probe = createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolvePort(port));
    });
  });
}

export async function serve(dir) {
  const port = await freePort();
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', dir],
    { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/`;
  for (let tries = 0; tries < 100; ++tries) {
    try {
      if ((await fetch(url)).ok) return { url, server };
    } catch {
      // not listening yet
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  server.kill();
  throw new Error(`the page server did not start on port ${port}`);
}

function chromiumOnPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // try the next name
    }
  }
  throw new Error('no chromium on PATH');
}

function browserArgs() {
  return process.getuid?.() === 0 ? ['--no-sandbox'] : [];
}

// args are more of the browser's command line, for a test that needs it started otherwise.
export async function launchBrowser(t, { args = [] } = {}) {
  const browser = await chromium.launch({ executablePath: chromiumOnPath(), args: [...browserArgs(), ...args] });
  t.after(() => browser.close());
  return browser;
}

// A browser with a profile of its own on disk, as a player's is: not a private window, so it may install pages.
export async function launchProfile(t, options) {
  const profileDir = mkdtempSync(join(tmpdir(), 'velmirath-profile-'));
  const context = await chromium.launchPersistentContext(profileDir,
    { executablePath: chromiumOnPath(), args: browserArgs(), ...options });
  t.after(async () => {
    await context.close();
    rmSync(profileDir, { recursive: true, force: true });
  });
  return context;
}

// What goes wrong on a page that should run cleanly: errors, failed requests, HTTP errors.
export function watchProblems(page) {
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`); });
  return problems;
}

// Processor time, in clock ticks, of the processes below rootPid (and of rootPid itself with withRoot): in all,
// and by the kind of Chromium process each is (its --type, a utility by its sub-type, 'browser' for the browser).
export function processTicks(rootPid, withRoot = false) {
  const parents = new Map();
  const ticks = new Map();
  const kinds = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const commandLine = readFileSync(`/proc/${entry}/cmdline`, 'utf8');
      const type = /--type=([\w-]+)/.exec(commandLine);
      const utility = /--utility-sub-type=([\w.]+)/.exec(commandLine);
      parents.set(Number(entry), Number(fields[1]));
      ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
      kinds.set(Number(entry), type ? (utility ? `utility:${utility[1]}` : type[1]) : 'browser');
    } catch {
      // the process has gone
    }
  }
  const byKind = { total: 0 };
  for (const [pid, count] of ticks) {
    let inside = withRoot && pid === rootPid;
    for (let up = parents.get(pid); !inside && up !== undefined && up > 1; up = parents.get(up)) {
      inside = up === rootPid;
    }
    if (!inside) continue;
    byKind.total += count;
    const kind = kinds.get(pid);
    byKind[kind] = (byKind[kind] ?? 0) + count;
  }
  return byKind;
}

// Processor time of this test's browser, every process of it, in clock ticks.
export function browserCpuTicks() {
  return processTicks(process.pid).total;
}

// Asks the page to keep the whole trace of the next game, which the tests compare with the replay's.
export function keepTrace(page) {
  return page.evaluate(() => { window.velmirath.keepTrace = true; });
}

// Where the replay stands at a snapshot: the game has traced as much as the replay had, and waits.
export function reached(page, traced) {
  return page.waitForFunction((count) => {
    const f = window.velmirath;
    return f.blocked && f.pendingKeys === 0 && f.traced >= count;
  }, traced, { timeout: stepTimeoutMs });
}

// Ready for the next key as the script presses it: the game waits, has taken every key, and its wait is one for a
// key (number entry, or a pause that only a key ends), not the logo's, the tune's or the credits'.
export function readyForKey(page) {
  return page.waitForFunction(({ waitBeginKind, longTicks }) => {
    const f = window.velmirath;
    if (!f.blocked || f.pendingKeys !== 0) return false;
    if (f.endless) return true;
    const last = f.lastTrace;
    return last !== null && last.kind === waitBeginKind && (last.a === 0 || last.a >= longTicks);
  }, { waitBeginKind: waitBegin, longTicks: longWaitTicks }, { timeout: stepTimeoutMs });
}

// Walks a game through the script's steps: press(key) for each key once the game is ready for it, and at each
// snapshot, once the game stands where the replay stood, atSnap(step). atStop(step) runs at both, before either.
export async function playSteps(page, steps, { press, atSnap = async () => {}, atStop = async () => {} }) {
  for (const step of steps) {
    if (step.key !== undefined) {
      await readyForKey(page);
      await atStop(step);
      await press(step.key);
      continue;
    }
    await reached(page, step.traced);
    assert.equal(await page.evaluate(() => window.velmirath.traced), step.traced,
      `${step.snap}: the page has gone no further than the replay`);
    await atStop(step);
    await atSnap(step);
  }
}

export async function gameEnded(page) {
  await page.waitForFunction(() => document.body.dataset.state === 'ended', null, { timeout: endTimeoutMs });
  return page.evaluate(() => ({ status: document.body.dataset.status, trace: window.velmirath.trace }));
}

// In the page: the screen canvas scaled down to the snapshot's pixels, each sample read as the nearest of the
// snapshot's colours, and compared with it colour by colour.
export async function compareScreenInPage(pngBase64) {
  await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  const image = new Image();
  image.src = `data:image/png;base64,${pngBase64}`;
  await image.decode();
  const reference = document.createElement('canvas');
  reference.width = image.naturalWidth;
  reference.height = image.naturalHeight;
  const referenceContext = reference.getContext('2d');
  referenceContext.drawImage(image, 0, 0);
  const expected = referenceContext.getImageData(0, 0, reference.width, reference.height).data;
  const screen = document.getElementById('screen');
  const shown = screen.getContext('2d').getImageData(0, 0, screen.width, screen.height).data;

  const colours = [...new Set(Array.from({ length: expected.length / 4 },
    (_, i) => (expected[4 * i] << 16) | (expected[4 * i + 1] << 8) | expected[4 * i + 2]))];
  const perColour = Object.fromEntries(colours.map((c) => [c.toString(16).padStart(6, '0'), [0, 0]]));
  let mismatches = 0;
  for (let y = 0; y < reference.height; ++y) {
    const sy = Math.floor((y + 0.5) * screen.height / reference.height);
    for (let x = 0; x < reference.width; ++x) {
      const sx = Math.floor((x + 0.5) * screen.width / reference.width);
      const s = 4 * (sy * screen.width + sx);
      let nearest = colours[0];
      let nearestDistance = Infinity;
      for (const c of colours) {
        const d = (shown[s] - (c >> 16)) ** 2 + (shown[s + 1] - ((c >> 8) & 255)) ** 2 +
          (shown[s + 2] - (c & 255)) ** 2;
        if (d < nearestDistance) {
          nearestDistance = d;
          nearest = c;
        }
      }
      const e = 4 * (y * reference.width + x);
      const want = (expected[e] << 16) | (expected[e + 1] << 8) | expected[e + 2];
      const tally = perColour[want.toString(16).padStart(6, '0')];
      tally[0] += 1;
      if (nearest === want) tally[1] += 1;
      else mismatches += 1;
    }
  }
  return { width: reference.width, height: reference.height, pixels: reference.width * reference.height,
    mismatches, perColour };
}

const highestMismatchShare = 0.005;  // pixels whose nearest colour differs, where the smoothing blends edges
const lowestColourShare = 0.95;  // of each colour's pixels, those that must show that colour

// The page's screen against the replay's snapshot of the same moment.
export async function assertScreenShows(page, name, pngBase64) {
  const result = await page.evaluate(compareScreenInPage, pngBase64);
  assert.ok(result.mismatches <= highestMismatchShare * result.pixels,
    `${name}: ${result.mismatches} of ${result.pixels} pixels differ from the replay's snapshot`);
  for (const [colour, [count, matched]] of Object.entries(result.perColour)) {
    assert.ok(matched >= lowestColourShare * count,
      `${name}: of the ${count} pixels of colour #${colour}, only ${matched} show it`);
  }
}

// ---- The screen's text as the page gives it to assistive technology, against the console's trace.

function unquoted(text) {
  return text.replace(/\\(["\\])/g, '$1');
}

// The screens of a trace (in the replay's words): each begins where the screen is cleared or its mode changes, and
// holds the lines printed on it, with the place in the trace where each was printed. Blank lines are no lines, and
// a line's trailing blanks are no part of it.
export function screensOfTrace(traceLines) {
  const screens = [{ from: 0, lines: [] }];
  traceLines.forEach((line, at) => {
    if (line === 'cls' || line.startsWith('mode ')) {
      screens.push({ from: at + 1, lines: [] });
      return;
    }
    const print = /^print \d+ \d+ \d+ "(.*)"$/.exec(line);
    if (print === null) return;
    const text = unquoted(print[1]).replace(/ +$/, '');
    if (text !== '') screens.at(-1).lines.push({ at, text });
  });
  return screens;
}

// The text a player reads on the screen after the trace's first `traced` events, worked out from the trace alone:
// the cells its prints paint (a text longer than its row running on over the next), overwritten by later prints,
// moved by its scrolls, emptied by a clear or a mode; read row by row without the blanks around each row's text,
// the same words on the next row with text read once. Number entry's echo is not in the trace: the entries typed
// on the screen come apart, to be told from the lines. scene: the screen is in the scene mode, where each screen
// has a picture.
export function screenTextAt(traceLines, traced) {
  const rows = 25;
  let columns = 80;
  let cells = [];
  let entries = [];
  let scene = false;
  const clear = () => {
    cells = Array.from({ length: rows }, () => Array(columns).fill(' '));
    entries = [];
  };
  clear();
  for (const line of traceLines.slice(0, traced)) {
    const mode = /^mode (\d+)$/.exec(line);
    const print = /^print (\d+) (\d+) \d+ "(.*)"$/.exec(line);
    const entry = /^entry "(.*)"$/.exec(line);
    if (mode !== null) {
      scene = mode[1] === '9';
      columns = scene ? 80 : 40;
      clear();
    } else if (line === 'cls') {
      clear();
    } else if (line === 'scroll') {
      cells.splice(0, 1);
      cells.splice(23, 0, Array(columns).fill(' '));
    } else if (print !== null) {
      let row = Number(print[1]);
      let column = Number(print[2]);
      for (const character of unquoted(print[3])) {
        if (column > columns) {
          row = Math.min(row + 1, rows);
          column = 1;
        }
        cells[row - 1][column - 1] = character;
        column += 1;
      }
    } else if (entry !== null) {
      entries.push(unquoted(entry[1]).trim());
    }
  }
  const lines = [];
  for (const row of cells) {
    const text = row.join('').trim();
    if (text !== '' && lines.at(-1) !== text) lines.push(text);
  }
  return { lines, entries, scene };
}

// What the page's screen text shows now: the picture's words, its lines, the entry as typed, the screen's label.
export function readScreenText(page) {
  return page.evaluate(() => {
    const shown = [...document.querySelectorAll('#screen-text > *')];
    return {
      descriptions: shown.filter((line) => line.classList.contains('description')).map((line) => line.textContent),
      lines: shown.filter((line) => !line.classList.contains('description')).map((line) => line.textContent),
      entry: document.getElementById('entry-text').textContent,
      label: document.getElementById('screen').getAttribute('aria-label'),
      traced: window.velmirath.traced,
      role: document.getElementById('screen-text').getAttribute('role'),
      live: document.getElementById('screen-text').getAttribute('aria-live'),
    };
  });
}

// Checks, at each stop of a game, that the screen's text holds what a player reads on the current screen (besides
// the entries typed on it, which the trace does not place) after the picture's words, and that the screen is
// labelled with its first line and those words; returns the screens it saw, for a check that it saw them all.
export function screenTextChecker(page, traceLines, defaultLabel) {
  const screens = screensOfTrace(traceLines);
  const seen = new Set();
  const check = async (where) => {
    const shown = await readScreenText(page);
    assert.equal(shown.role, 'log', 'the screen text is a log');
    assert.equal(shown.live, 'polite', 'the screen text is read politely');
    const expected = screenTextAt(traceLines, shown.traced);
    // An entry stands on a row of its own, or after the prompt that asked for it.
    // An entry broken off by Ctrl+C never reached the trace: it is the line "*Break*" follows.
    const broken = shown.lines.indexOf('*Break*');
    const typed = broken > 0 ? [...expected.entries, shown.lines[broken - 1]] : expected.entries;
    const lines = shown.lines.filter((line) => !typed.includes(line)).map((line) => {
      const entry = expected.entries.find((typed) => typed !== '' && line.endsWith(typed));
      const prompt = entry === undefined ? line : line.slice(0, -entry.length).trim();
      return expected.lines.includes(prompt) ? prompt : line;
    });
    assert.deepEqual(lines, expected.lines, `${where}: the screen's text after ${shown.traced} events`);
    assert.equal(shown.descriptions.length, expected.scene ? 1 : 0, `${where}: the picture's words`);
    assert.ok(shown.descriptions.every((words) => /^[A-Z0-9].*\.$/.test(words)), `${where}: the picture's words`);
    const label = [shown.lines[0], ...shown.descriptions].filter((text) => text !== undefined).join(' ');
    assert.equal(shown.label, label === '' ? defaultLabel : label, `${where}: the screen's label`);
    const index = screens.findLastIndex((screen) => screen.from <= shown.traced);
    if (expected.lines.length > 0) seen.add(index);
  };
  const unseen = () => screens.map((screen, index) => ({ ...screen, index }))
    .filter((screen) => screen.lines.length > 0 && !seen.has(screen.index))
    .map((screen) => screen.lines[0].text);
  return { check, unseen };
}

// ---- The page's layout.

// Where the screen, its room, the keypad, the page's buttons and the text panel are, and how far the document could
// scroll, once the page has drawn its next frame (a change of its room refits the screen before that frame).
export function readLayout(page) {
  return page.evaluate(async () => {
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    const box = (id) => {
      const element = document.getElementById(id);
      if (element.hidden || element.classList.contains('visually-hidden')) return null;
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const canvas = document.getElementById('screen');
    const root = document.scrollingElement;
    return {
      viewport: { width: innerWidth, height: innerHeight },
      ratio: devicePixelRatio,
      screen: box('screen'),
      room: box('screen-area'),
      canvas: { width: canvas.width, height: canvas.height },
      keypad: box('keypad'),
      toolbar: box('toolbar'),
      text: box('reader'),
      scroll: { width: root.scrollWidth, height: root.scrollHeight, x: scrollX, y: scrollY },
      keys: [...document.querySelectorAll('#keypad button')].map((button) => {
        const r = button.getBoundingClientRect();
        return { width: r.width, height: r.height, touchAction: getComputedStyle(button).touchAction };
      }),
      screenTouchAction: getComputedStyle(canvas).touchAction,
    };
  });
}

function overlaps(a, b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The screen is 4:3, sharp (a device pixel for each of the canvas's pixels), inside the viewport and as large as
// fits in the room the keypad, the buttons and the text leave it: the room runs across the whole viewport one way,
// and the screen spans the room's width or its height (on a phone, where the keypad and the buttons fit beside the
// screen's longer side, the viewport's). It is clear of all of them; the page does not scroll, and a double tap on
// the screen zooms nowhere.
export function assertLayout(layout, where, { spansViewport = false } = {}) {
  const { screen, room, viewport, canvas, ratio } = layout;
  assert.ok(screen.width > 0 && Math.abs(screen.width * 3 - screen.height * 4) <= 4,
    `${where}: the screen is 4:3 (${screen.width} x ${screen.height})`);
  assert.ok(screen.left >= 0 && screen.top >= 0 && screen.right <= viewport.width && screen.bottom <= viewport.height,
    `${where}: the screen lies within the ${viewport.width} x ${viewport.height} viewport`);
  assert.ok(room.width >= viewport.width - 1 || room.height >= viewport.height - 1,
    `${where}: the screen's room (${room.width} x ${room.height}) runs across the viewport`);
  assert.ok(screen.width >= room.width - 1 || screen.height >= room.height - 1,
    `${where}: the screen (${screen.width} x ${screen.height}) fills its room (${room.width} x ${room.height})`);
  if (spansViewport) {
    assert.ok(screen.width >= viewport.width - 1 || screen.height >= viewport.height - 1,
      `${where}: the screen (${screen.width} x ${screen.height}) spans the viewport's width or height`);
  }
  assert.ok(Math.abs(canvas.width - screen.width * ratio) <= 1 && Math.abs(canvas.height - screen.height * ratio) <= 1,
    `${where}: the canvas has a pixel for each device pixel`);
  for (const name of ['keypad', 'toolbar', 'text']) {
    if (layout[name] !== null) {
      assert.ok(!overlaps(room, layout[name]), `${where}: the screen's room is clear of the ${name}`);
    }
  }
  assert.ok(layout.scroll.width <= viewport.width && layout.scroll.height <= viewport.height &&
    layout.scroll.x === 0 && layout.scroll.y === 0, `${where}: the document does not scroll`);
  assert.ok(['manipulation', 'none'].includes(layout.screenTouchAction), `${where}: a double tap does not zoom`);
}

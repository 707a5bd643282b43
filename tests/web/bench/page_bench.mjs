// The page's benchmark: the built page measured side by side with the floor page (floor.html) in headless
// Chromium, round by round, with the medians written to a Markdown file:
//
//   (cd tests/web && npm ci) && node tests/web/bench/page_bench.mjs [--rounds N] [--keys N] [--out FILE]
//       [--page NAME=DIR ...]
//
// Each --page is one build of the page (build/web/page by default, named "page"); several measure builds against
// each other in the same run. The figures go to tests/web/bench/results.md by default. Not a test: nothing here
// passes or fails, it states what it measured.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, extname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { processTicks } from '../helpers.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../../..');

function parseOptions() {
  const args = process.argv.slice(2);
  const chosen = { rounds: 5, out: join(root, 'tests/web/bench/results.md'), pages: [], keys: 20 };
  for (let i = 0; i < args.length; ++i) {
    const value = args[i + 1];
    if (args[i] === '--rounds') chosen.rounds = Number(value);
    else if (args[i] === '--keys') chosen.keys = Number(value);
    else if (args[i] === '--out') chosen.out = resolve(value);
    else if (args[i] === '--page') {
      const [name, dir] = value.includes('=') ? value.split('=') : ['page', value];
      chosen.pages.push({ name, dir: resolve(dir) });
    } else throw new Error(`unknown option ${args[i]}`);
    ++i;
  }
  if (chosen.pages.length === 0) chosen.pages.push({ name: 'page', dir: join(root, 'build/web/page') });
  return chosen;
}

const viewport = { width: 1280, height: 800 };
const throttledRate = 6;  // a low-end phone's processor against this machine's
const settleMs = 150;  // after each key, for the frame and the compositor to finish before the next
const idleMs = 10_000;
const clockTicksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

// ---- A static server that counts what it sends, and answers revalidations as a plain file server does.

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

async function serveCounting(dir) {
  const sent = { bytes: 0, requests: 0, files: [] };
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    let file = join(dir, path.endsWith('/') ? `${path}index.html` : path);
    let body;
    let stat;
    try {
      stat = statSync(file);
      body = readFileSync(file);
    } catch {
      file = null;
    }
    sent.requests += 1;
    let status = 200;
    const headers = {};
    if (file === null) {
      status = 404;
      body = Buffer.from('not found');
    } else {
      const modified = new Date(Math.floor(stat.mtimeMs / 1000) * 1000);
      headers['Content-Type'] = types[extname(file)] ?? 'application/octet-stream';
      headers['Last-Modified'] = modified.toUTCString();
      const since = request.headers['if-modified-since'];
      if (since !== undefined && new Date(since) >= modified) {
        status = 304;
        body = Buffer.alloc(0);
      }
    }
    headers['Content-Length'] = body.length;
    response.writeHead(status, headers);
    response.end(body);
    sent.files.push(`${status} ${path}`);
    // What went over the wire: the status line and headers as written, and the body.
    response.on('finish', () => {
      sent.bytes += body.length + Buffer.byteLength(response._header ?? '');
    });
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  return { url: `http://127.0.0.1:${server.address().port}/`, sent, close: () => server.close() };
}

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

// The browser's processor time by kind of process, in milliseconds.
function browserCpuMs(browserPid) {
  const byKind = processTicks(browserPid, true);
  for (const kind of Object.keys(byKind)) byKind[kind] = byKind[kind] * 1000 / clockTicksPerSecond;
  return byKind;
}

function cpuSince(before, after) {
  const result = {};
  for (const kind of Object.keys(after)) result[kind] = after[kind] - (before[kind] ?? 0);
  return result;
}

// In every page before its own script: the times the screen canvas was drawn on, the keys and the clicks, and
// the speaker's blocks as the audio clock receives them (a block that comes after the one before it has played
// out is a gap in the sound).
function instrument() {
  const bench = { draws: [], keyLatencies: [], lastKey: null, click: null, firstGameDraw: null,
    gaps: 0, gapMs: 0, blocks: 0, waiters: [] };
  window.bench = bench;
  const noteDraw = () => {
    const now = performance.now();
    bench.draws.push(now);
    if (bench.firstGameDraw === null && window.velmirath?.firstFrameMs != null) bench.firstGameDraw = now;
    if (bench.lastKey !== null && !bench.keyPending) {
      bench.keyPending = true;
      queueMicrotask(() => {
        bench.keyLatencies.push(bench.draws.at(-1) - bench.lastKey);
        bench.lastKey = null;
        bench.keyPending = false;
        for (const resolve of bench.waiters.splice(0)) resolve();
      });
    }
  };
  for (const name of ['putImageData', 'drawImage', 'fillRect']) {
    const original = CanvasRenderingContext2D.prototype[name];
    CanvasRenderingContext2D.prototype[name] = function drawn(...args) {
      const result = original.apply(this, args);
      if (this.canvas.id === 'screen') noteDraw();
      return result;
    };
  }
  window.addEventListener('keydown', (event) => { bench.lastKey = event.timeStamp; }, true);
  window.addEventListener('click', (event) => { bench.click = event.timeStamp; }, true);
  if (typeof AudioWorkletNode === 'function') {
    const Original = AudioWorkletNode;
    window.AudioWorkletNode = class extends Original {
      constructor(...args) {
        super(...args);
        const context = args[0];
        const post = this.port.postMessage.bind(this.port);
        let end = null;  // where the blocks sent so far end on the audio clock, in frames
        this.port.postMessage = (data, transfer) => {
          if (data instanceof Float32Array) {
            const now = context.currentTime * context.sampleRate;
            const quantum = 128;
            if (end !== null && now > end + 2 * quantum) {
              bench.gaps += 1;
              bench.gapMs += (now - end) / context.sampleRate * 1000;
            }
            end = Math.max(end ?? now, now) + data.length;
            bench.blocks += 1;
          }
          return post(data, transfer);
        };
      }
    };
  }
}

function sum(values) {
  return values.reduce((total, v) => total + (Number.isFinite(v) ? v : 0), 0);
}

function median(values) {
  const sorted = values.filter((v) => Number.isFinite(v)).sort((a, b) => a - b);
  if (sorted.length === 0) return NaN;
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

async function launch() {
  const profileDir = mkdtempSync(join(tmpdir(), 'velmirath-bench-'));
  const context = await chromium.launchPersistentContext(profileDir, {
    executablePath: chromiumPath(), viewport,
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--autoplay-policy=user-gesture-required'],
  });
  // The browser is the child of this process that is chromium, started last.
  const children = readdirSync('/proc').filter((e) => /^\d+$/.test(e)).filter((e) => {
    try {
      const stat = readFileSync(`/proc/${e}/stat`, 'utf8');
      return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]) === process.pid &&
        /chrom/.test(readFileSync(`/proc/${e}/cmdline`, 'utf8'));
    } catch {
      return false;
    }
  }).map(Number).sort((a, b) => b - a);
  await context.addInitScript(instrument);
  return { context, pid: children[0],
    close: async () => { await context.close(); rmSync(profileDir, { recursive: true, force: true }); } };
}

function sleep(ms) {
  return new Promise((r) => setTimeout(r, ms));
}

// Presses the keys one at a time, each once the drawing of the one before has ended and settled.
async function pressKeys(page, count) {
  const first = await page.evaluate(() => window.bench.keyLatencies.length);
  for (let i = 0; i < count; ++i) {
    await page.keyboard.press(i % 2 === 0 ? String(1 + (i / 2) % 9) : 'Backspace');
    await page.evaluate((n) => new Promise((resolve) => {
      const { bench } = window;
      const check = () => (bench.keyLatencies.length >= n ? resolve() : bench.waiters.push(check));
      check();
    }), first + i + 1);
    await sleep(settleMs);
  }
  return page.evaluate((n) => window.bench.keyLatencies.slice(-n), count);
}

// The browser's own account of each key, from its arrival to the frame that shows it presented.
async function keysToPixels(page, cdp, count) {
  const events = [];
  const collect = (data) => events.push(...data.value);
  cdp.on('Tracing.dataCollected', collect);
  const complete = new Promise((r) => cdp.once('Tracing.tracingComplete', r));
  await cdp.send('Tracing.start', { traceConfig: { includedCategories: ['input', 'benchmark'] },
    transferMode: 'ReportEvents' });
  await pressKeys(page, count);
  await cdp.send('Tracing.end');
  await complete;
  cdp.off('Tracing.dataCollected', collect);
  const begun = new Map();
  const latencies = [];
  for (const e of events.filter((event) => event.name === 'EventLatency')) {
    const id = `${e.pid} ${e.id2?.local ?? e.id}`;
    if (e.ph === 'b' && e.args?.event_latency?.event_type === 'KEY_PRESSED') begun.set(id, e.ts);
    else if (e.ph === 'e' && begun.has(id)) latencies.push((e.ts - begun.get(id)) / 1000);
  }
  return latencies;
}

// What the keys cost: the whole browser's processor time and the page's main-thread tasks, then in a second
// pass (the trace costs time of its own) how long each took to reach the screen.
async function typeKeys(page, cdp, browser, count) {
  await sleep(500);
  const cpuBefore = browserCpuMs(browser.pid);
  const tasksBefore = (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const drawn = await pressKeys(page, count);
  const tasksAfter = (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const cpu = cpuSince(cpuBefore, browserCpuMs(browser.pid));
  const presented = await keysToPixels(page, cdp, count);
  return {
    cpuPerKeyMs: cpu.total / count,
    gpuPerKeyMs: (cpu['gpu-process'] ?? 0) / count,
    rendererPerKeyMs: (cpu.renderer ?? 0) / count,
    mainThreadPerKeyMs: (tasksAfter - tasksBefore) * 1000 / count,
    keyToDrawnMs: median(drawn),
    keyToPixelsMs: median(presented),
    keysOverOneFrame: presented.filter((ms) => ms > 1000 / 60).length,
    presentedKeys: presented.length,
  };
}

async function readyForKey(page) {
  await page.waitForFunction(() => {
    const f = window.velmirath;
    if (!f.blocked || f.pendingKeys !== 0) return false;
    const last = f.lastTrace;  // a wait for a key: number entry, or a pause that only a key ends
    return f.endless || (last !== null && last.kind === 6 && (last.a === 0 || last.a >= 1000));
  }, null, { timeout: 60_000, polling: 50 });
}

// One round of the game's page: the first visit (its bytes, the start, the title tune), the keys, the idle wait,
// then the keys again with the processor throttled.
async function measurePage(dir) {
  const site = await serveCounting(dir);
  const browser = await launch();
  try {
    const page = browser.context.pages()[0] ?? await browser.context.newPage();
    const cdp = await browser.context.newCDPSession(page);
    await cdp.send('Performance.enable');
    await page.goto(site.url);
    await page.waitForFunction(() => document.body.dataset.state === 'ready', null, { polling: 5 });
    const loaded = await page.evaluate(() => window.velmirath.loadedMs);
    await page.evaluate(() => { window.velmirath.keepTrace = true; });
    await page.click('#play');
    await page.waitForFunction(() => window.bench.firstGameDraw !== null, null, { polling: 5 });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttledRate });
    await readyForKey(page);  // the title, after the tune
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    const start = await page.evaluate(() => {
      const { bench, velmirath } = window;
      const modes = velmirath.trace.filter((e) => e.kind === 0);
      const tuneEnd = velmirath.trace.find((e) => e.kind === 9);
      return { playToFirstFrameMs: bench.firstGameDraw - bench.click, clickMs: bench.click,
        firstFrameMs: bench.firstGameDraw, logoMs: modes[1].ms - velmirath.firstFrameMs,
        tuneMs: tuneEnd.ms - modes[1].ms, gaps: bench.gaps, gapMs: bench.gapMs,
        lastSoundBeforeEndMs: tuneEnd.ms - velmirath.lastSoundMs };
    });
    // The first visit: everything the browser fetched until the service worker keeps the page.
    await page.evaluate(async () => {
      if (!('serviceWorker' in navigator)) return;
      await navigator.serviceWorker.ready;
    });
    await sleep(1000);
    const bytesToPlay = readdirSync(dir).filter((f) => /\.(js|css|wasm)$/.test(f) && f !== 'sw.js' || f === 'index.html')
      .reduce((sum, f) => sum + statSync(join(dir, f)).size, 0);
    const firstVisit = { bytes: site.sent.bytes, requests: site.sent.requests, bytesToPlay };

    await page.keyboard.press('Shift');  // on to the first screen's entry
    await readyForKey(page);
    await sleep(1000);
    const idleBefore = browserCpuMs(browser.pid);
    await sleep(idleMs);
    const idle = cpuSince(idleBefore, browserCpuMs(browser.pid)).total / idleMs * 100;

    const keys = await typeKeys(page, cdp, browser, options.keys);

    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttledRate });
    const throttled = await typeKeys(page, cdp, browser, options.keys);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    return { ...start, navToFirstFrameMs: loaded + start.playToFirstFrameMs, firstVisit, keys, idle, throttled };
  } finally {
    await browser.close();
    site.close();
  }
}

async function measureFloor() {
  const site = await serveCounting(here);
  const browser = await launch();
  try {
    const page = browser.context.pages()[0] ?? await browser.context.newPage();
    const cdp = await browser.context.newCDPSession(page);
    await cdp.send('Performance.enable');
    await page.goto(`${site.url}floor.html`);
    await page.waitForFunction(() => window.bench.draws.length > 0);
    const navToFirstFrameMs = await page.evaluate(() => window.bench.draws[0]);
    await sleep(1000);
    const idleBefore = browserCpuMs(browser.pid);
    await sleep(idleMs);
    const idle = cpuSince(idleBefore, browserCpuMs(browser.pid)).total / idleMs * 100;
    const keys = await typeKeys(page, cdp, browser, options.keys);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttledRate });
    const throttled = await typeKeys(page, cdp, browser, options.keys);
    return { navToFirstFrameMs, keys, idle, throttled };
  } finally {
    await browser.close();
    site.close();
  }
}

const options = (() => {
  try {
    return parseOptions();
  } catch (error) {
    console.error(error.message);
    process.exit(2);
  }
})();

const figures = [
  ['browser CPU per key (ms)', (r) => r.keys.cpuPerKeyMs, 1.5],
  ['... of it the GPU process, the compositor (ms)', (r) => r.keys.gpuPerKeyMs],
  ['main-thread task time per key (ms)', (r) => r.keys.mainThreadPerKeyMs, 1.5],
  ['key → pixels, to the frame presented (ms)', (r) => r.keys.keyToPixelsMs, 1.3],
  ['key → drawn on the canvas (ms)', (r) => r.keys.keyToDrawnMs],
  [`browser CPU per key, CPU throttled ${throttledRate}× (ms)`, (r) => r.throttled.cpuPerKeyMs],
  [`main-thread task time per key, throttled ${throttledRate}× (ms)`, (r) => r.throttled.mainThreadPerKeyMs],
  [`key → pixels, throttled ${throttledRate}× (ms, target ≤ 17)`, (r) => r.throttled.keyToPixelsMs],
  [`key → drawn on the canvas, throttled ${throttledRate}× (ms)`, (r) => r.throttled.keyToDrawnMs],
  [`keys over one frame, throttled ${throttledRate}× (of ${options.keys})`, (r) => r.throttled.keysOverOneFrame],
  ['navigation → first frame (ms)', (r) => r.navToFirstFrameMs, 3],
  ['Play → first frame (ms, target ≤ 30)', (r) => r.playToFirstFrameMs],
  ['bytes of a first visit', (r) => r.firstVisit?.bytes],
  ['requests of a first visit', (r) => r.firstVisit?.requests],
  ['bytes needed to play', (r) => r.firstVisit?.bytesToPlay],
  ['first visit / bytes to play (target ≤ 1.15)', (r) => r.firstVisit && r.firstVisit.bytes / r.firstVisit.bytesToPlay],
  [`title tune's gaps, throttled ${throttledRate}×, in all rounds (target 0)`, (r) => r.gaps, undefined, sum],
  [`... their silence, in all rounds (ms)`, (r) => r.gapMs, undefined, sum],
  ['the tune\'s last block rendered before its end (ms)', (r) => r.lastSoundBeforeEndMs],
  ['studio logo (ms, 3000)', (r) => r.logoMs],
  ['title tune (ms, 10200)', (r) => r.tuneMs],
  ['idle, waiting for a key (% of a core, target ≤ 0.5)', (r) => r.idle],
];

function format(value) {
  if (value === undefined || !Number.isFinite(value)) return '—';
  return Math.abs(value) >= 1000 ? Math.round(value).toLocaleString('en') : value.toFixed(value < 10 ? 2 : 1);
}

const rounds = { floor: [] };
for (const { name } of options.pages) rounds[name] = [];
for (let round = 1; round <= options.rounds; ++round) {
  rounds.floor.push(await measureFloor());
  for (const { name, dir } of options.pages) rounds[name].push(await measurePage(dir));
  console.error(`round ${round} of ${options.rounds} done`);
}

const names = options.pages.map((p) => p.name);
const lines = [
  '# The page against the floor',
  '',
  `Written by \`tests/web/bench/page_bench.mjs\` on ${new Date().toISOString().slice(0, 10)}: headless Chromium ` +
  `(${execFileSync(chromiumPath(), ['--version'], { encoding: 'utf8' }).trim()}), a ${viewport.width}×` +
  `${viewport.height} viewport, the median of ${options.rounds} rounds, ${options.keys} keys a round (a digit and ` +
  'Backspace in turn, on the first screen\'s entry), the floor being `floor.html` (a 640×350 canvas at 4:3 that ' +
  'fills one 8×14 cell per digit in the next frame). The title tune plays with the processor throttled ' +
  `${throttledRate}×; key → pixels is the browser's own latency of the key (its trace's EventLatency, from the key's arrival to the presentation of the frame that shows it), key → drawn from the key's event to the end of the drawing onto the visible canvas. ` +
  'Ratios are to the floor; the targets are those of issue 24.',
  '',
  `| figure | floor | ${names.map((n) => `${n} | ratio`).join(' | ')} |`,
  `|---|---|${names.map(() => '---|---').join('|')}|`,
];
for (const [label, pick, targetRatio, reduce = median] of figures) {
  const picked = (round) => {
    try {
      return pick(round);
    } catch {
      return NaN;  // a figure the floor has not
    }
  };
  const floorValue = reduce === median ? median(rounds.floor.map(picked)) : NaN;
  const cells = names.map((n) => {
    const value = reduce(rounds[n].map(picked));
    const ratio = Number.isFinite(floorValue) && floorValue > 0 && Number.isFinite(value) ? `${(value / floorValue).toFixed(2)}×` : '';
    return `${format(value)} | ${ratio}`;
  });
  const named = targetRatio === undefined ? label : `${label.replace(/ \(ms\)$/, '')} (ms, target ≤ ${targetRatio}× the floor's)`;
  lines.push(`| ${named} | ${format(floorValue)} | ${cells.join(' | ')} |`);
}
lines.push('');
writeFileSync(options.out, lines.join('\n'));
console.log(lines.join('\n'));

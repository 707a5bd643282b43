// The served page as an installable web app: its manifest and icons, its service worker, a new build replacing the
// kept files, the sound choice kept across visits, and a whole game played with the network gone.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative, resolve } from 'node:path';
import { test } from 'node:test';

import {
  gameEnded, keepTrace, launchProfile, pageDir, playSteps, playthrough, root, runReplay, serve, traceLine,
  watchProblems,
} from './helpers.mjs';

const makeIcon = resolve(root, process.env.VELMIRATH_MAKE_ICON ?? 'build/test/make-icon');
const assemble = join(root, 'web/tools/assemble.mjs');
const notKept = new Set(['sw.js', 'velmirath.html']);  // the worker itself, and the one file to download
// The release the page was built as: CMakeLists.txt's version, which it shows and names its cache for.
const release = /^project\(velmirath VERSION ([0-9.]+)/m.exec(readFileSync(join(root, 'CMakeLists.txt'), 'utf8'))[1];

function filesUnder(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => (entry.isDirectory()
    ? filesUnder(join(dir, entry.name)) : [join(dir, entry.name)]));
}

test('the served page installs, keeps its files, and plays offline as a new build replaces them',
  { timeout: 300_000 }, async (t) => {
    assert.ok(existsSync(makeIcon), `no ${makeIcon}: build the native project first`);
    // A copy of the page, so that a new build of it can be made here.
    const siteDir = mkdtempSync(join(tmpdir(), 'velmirath-site-'));
    t.after(() => rmSync(siteDir, { recursive: true, force: true }));
    cpSync(pageDir, siteDir, { recursive: true });
    const keptFiles = filesUnder(siteDir).map((path) => relative(siteDir, path)).filter((f) => !notKept.has(f)).sort();

    const { url, server } = await serve(siteDir);
    let serverUp = true;
    t.after(() => { if (serverUp) server.kill(); });
    const context = await launchProfile(t, { viewport: { width: 1024, height: 768 } });
    const page = context.pages()[0] ?? await context.newPage();
    const problems = watchProblems(page);
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.state === 'ready');

    // The manifest, and each icon it names: it loads at its size and is what the desktop's icon code draws.
    const manifestUrl = await page.evaluate(() => document.querySelector('link[rel="manifest"]').href);
    const manifest = await page.evaluate(async (href) => JSON.parse(await (await fetch(href)).text()), manifestUrl);
    assert.equal(manifest.name, 'Velmirath');
    assert.equal(manifest.short_name, 'Velmirath');
    assert.ok(['fullscreen', 'standalone'].includes(manifest.display), `display ${manifest.display}`);
    assert.match(manifest.orientation, /^landscape/);
    assert.equal(manifest.theme_color, '#000000');
    assert.ok(manifest.icons.length > 0, 'the manifest names icons');
    const iconDir = mkdtempSync(join(tmpdir(), 'velmirath-icons-'));
    t.after(() => rmSync(iconDir, { recursive: true, force: true }));
    for (const icon of manifest.icons) {
      const [width, height] = icon.sizes.split('x').map(Number);
      const loaded = await page.evaluate(async (src) => {
        const image = new Image();
        image.src = new URL(src, document.querySelector('link[rel="manifest"]').href).href;
        await image.decode();
        return { width: image.naturalWidth, height: image.naturalHeight };
      }, icon.src);
      assert.deepEqual(loaded, { width, height }, `${icon.src} loads at ${icon.sizes}`);
      const drawn = join(iconDir, `${width}.png`);
      execFileSync(makeIcon, ['png', String(width), drawn]);
      assert.ok(readFileSync(join(siteDir, icon.src)).equals(readFileSync(drawn)),
        `${icon.src} is the icon make-icon draws at ${width} pixels`);
    }
    assert.ok(manifest.icons.some((icon) => Number(icon.sizes.split('x')[0]) >= 192), 'an icon for a home screen');
    assert.ok(manifest.icons.some((icon) => Number(icon.sizes.split('x')[0]) >= 512), 'an icon for a splash screen');

    // The service worker takes the page over and keeps every file of it.
    const kept = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 50));
      const names = await caches.keys();
      const requests = await (await caches.open(names[0])).keys();
      return { state: registration.active.state, names, urls: requests.map((r) => r.url) };
    });
    assert.equal(kept.state, 'activated');
    assert.equal(kept.names.length, 1, 'one cache, of this build');
    assert.match(kept.names[0], new RegExp(`^velmirath-${release.replaceAll('.', '\\.')}-[0-9a-f]{16}$`),
      'the cache is named for the release and the build');
    assert.equal(await page.textContent('#version'), `Velmirath ${release}`, 'the page shows its version');
    assert.deepEqual(kept.urls.map((u) => u.slice(url.length)).sort(), ['', ...keptFiles].sort(),
      'the cache keeps the page and every file of it');
    const cdp = await context.newCDPSession(page);
    const { errors } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, [], 'the browser reads the manifest without a complaint');
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'the browser offers to install the page');

    // The sound, switched off, stays off on the next visit; the button hands the focus back.
    const soundButton = page.getByRole('button', { name: 'Sound', exact: true });
    assert.equal(await soundButton.getAttribute('aria-pressed'), 'true', 'the sound is on at first');
    await soundButton.click();
    assert.equal(await soundButton.getAttribute('aria-pressed'), 'false');
    await page.waitForFunction(() => document.activeElement?.id === 'play');

    // A new build: one file changes, so does the worker's version, and the new files replace the kept ones.
    const changed = '/* a new build */\n';
    appendFileSync(join(siteDir, 'page.css'), changed);
    execFileSync(process.execPath, [assemble, join(root, 'web'), siteDir, release]);
    await page.reload();
    await page.waitForFunction(async (old) => {
      const names = await caches.keys();
      if (names.length !== 1 || names[0] === old) return false;
      const style = await caches.match('page.css');
      return style !== undefined && (await style.text()).endsWith('/* a new build */\n');
    }, kept.names[0], { timeout: 30_000, polling: 100 });

    // With the network gone the page loads from what it kept, remembers the sound, and plays the whole game.
    server.kill();
    serverUp = false;
    await context.setOffline(true);
    // The page's link to the one-file game, which is not kept, is hidden once the network is gone.
    await page.waitForFunction(() => document.getElementById('download').hidden, null, { timeout: 10_000 });
    const response = await page.reload();
    assert.ok(response.fromServiceWorker(), 'the page comes from its service worker');
    await page.waitForFunction(() => document.body.dataset.state === 'ready');
    assert.equal(await soundButton.getAttribute('aria-pressed'), 'false', 'the sound stays off after a reload');
    assert.equal(await page.evaluate(() => window.velmirath.soundOn), false);

    const reference = runReplay(t, readFileSync(playthrough, 'utf8'));
    await keepTrace(page);
    await page.click('#play');
    await playSteps(page, reference.steps, { press: (key) => page.keyboard.press(key) });
    const end = await gameEnded(page);
    assert.equal(end.status, '0');
    assert.deepEqual(end.trace.map(traceLine), reference.trace, 'the game plays offline as the replay does');
    assert.deepEqual(problems, []);
  });

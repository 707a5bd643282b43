// README's screenshots are the project's own tools' output: scripts/make-screenshots.sh makes them anew, the
// game's the same to the byte as those README shows, and README shows each of them.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { pageDir, root } from './helpers.mjs';

const shown = join(root, 'docs/screenshots');
const sizes = {
  'title.png': [640, 480], 'location.png': [640, 480], 'worlds.png': [640, 480], 'phone.png': [390, 844],
};
const drawnByTheGame = ['title.png', 'location.png', 'worlds.png'];

// A PNG's width and height, from its header chunk.
function pngSize(bytes) {
  assert.equal(bytes.subarray(0, 8).toString('hex'), '89504e470d0a1a0a', 'a PNG');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

test('the screenshots script makes every screenshot README shows, the game\'s unchanged', { timeout: 120_000 },
  (t) => {
    const out = mkdtempSync(join(tmpdir(), 'velmirath-shots-'));
    t.after(() => rmSync(out, { recursive: true, force: true }));
    execFileSync(join(root, 'scripts/make-screenshots.sh'), [out],
      { env: { ...process.env, PAGE_DIR: pageDir }, stdio: ['ignore', 'ignore', 'inherit'] });
    assert.deepEqual(readdirSync(out).sort(), Object.keys(sizes).sort());
    assert.deepEqual(readdirSync(shown).sort(), Object.keys(sizes).sort(), 'docs/screenshots holds those alone');
    const readme = readFileSync(join(root, 'README.md'), 'utf8');
    for (const [name, size] of Object.entries(sizes)) {
      assert.deepEqual(pngSize(readFileSync(join(out, name))), size, `${name} as made`);
      assert.deepEqual(pngSize(readFileSync(join(shown, name))), size, `${name} as README shows it`);
      assert.ok(readme.includes(`src="docs/screenshots/${name}"`), `README shows ${name}`);
    }
    for (const name of drawnByTheGame) {
      assert.ok(readFileSync(join(out, name)).equals(readFileSync(join(shown, name))),
        `${name} is what the game draws now (scripts/make-screenshots.sh makes it anew)`);
    }
  });

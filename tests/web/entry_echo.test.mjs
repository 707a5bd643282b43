// The page's mirror of number entry against the game's own: for each way of editing an entry, the text the page
// would announce before Enter is the text the game (run headless by the replay) reads at that Enter.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { test } from 'node:test';

import { EntryEcho } from '../../web/entry_echo.js';
import { meaningOfKeyDown } from '../../web/keys.js';
import { readScript, replay, runReplay, traceLine, traceNames } from './helpers.mjs';

const toFirstEntry = 'wait 3.1\nwait 11\nkeys Shift\n';  // the logo, the tune and the title
const duringTheTune = 'wait 3.1\nwait 1\n';

// The keydown event of a key as Playwright names it ("Control+ArrowLeft", "Space", "7").
function keyDownOf(name) {
  const parts = name.length > 1 ? name.split('+') : [name];
  const key = parts.pop();
  return { key: key === 'Space' ? ' ' : key, ctrlKey: parts.includes('Control'), altKey: parts.includes('Alt'),
    shiftKey: false, metaKey: false };
}

const x = (count) => 'x'.repeat(count);
const cases = [
  ['overwrite is the start mode', 'type 123\nkeys Left Left\ntype 9'],
  ['Ins switches to inserting', 'type 123\nkeys Home Ins\ntype 9'],
  ['Ins twice overwrites again', 'type 123\nkeys Home Ins Ins\ntype 9'],
  ['Tab types spaces to the next eighth column', 'type 12\nkeys Tab\ntype 3'],
  ['Tab overwrites as characters do', 'type 123456789\nkeys Home Tab'],
  ['Backspace at the start takes the first character', 'type 12\nkeys Home Backspace'],
  ['Backspace takes the character before the cursor', 'type 123\nkeys Left Backspace'],
  ['Del takes the character at the cursor', 'type 123\nkeys Home Del'],
  ['Del at the end does nothing', 'type 12\nkeys Del'],
  ['Right at the end types a space', 'type 1\nkeys Right\ntype 2'],
  ['Left at the start stays there', 'type 12\nkeys Home Left\ntype 9'],
  ['Ctrl+Left goes back a word', 'type ab cd\nkeys Ctrl+Left\ntype X'],
  ['Ctrl+Right goes on a word', 'type ab cd\nkeys Home Ctrl+Right\ntype X'],
  ['Ctrl+End cuts the rest', 'type 12345\nkeys Home Right Ctrl+End'],
  ['Esc erases the entry', 'type 123\nkeys Esc\ntype 4'],
  ['End goes to the end', 'type 123\nkeys Home End\ntype 4'],
  ['Up, Down, Ctrl+Home and F1 change nothing', 'type 12\nkeys Up Down Ctrl+Home F1 Shift\ntype 3'],
  ['an entry holds 255 characters', `type ${x(260)}`],
  ['a full entry refuses an inserted character', `type ${x(255)}\nkeys Home Ins\ntype y`],
  ['a Tab that finds the entry full types what fits', `type ${x(250)}\nkeys Tab`],
  ['signs and letters are typed as they are', 'type &H1F -"\\'],
];

test('the entry the page shows is the entry the game reads, for every editing key', (t) => {
  assert.ok(existsSync(replay), `no ${replay}: build the native project first`);
  for (const [rule, keys] of cases) {
    const script = `${toFirstEntry}${keys}\nkeys Enter\n`;
    const read = runReplay(t, script, { part: true }).trace.find((line) => line.startsWith('entry '));
    // Each key is pressed while the game waits in the entry, as the page tells the echo.
    const echo = new EntryEcho();
    for (const step of readScript(`${keys}\n`, () => 0)) {
      echo.entryWaits();
      echo.taken(meaningOfKeyDown(keyDownOf(step.key)).code);
    }
    assert.equal(traceLine({ kind: traceNames.indexOf('entry'), text: echo.text }), read, rule);
  }
});

test('keys typed ahead during the tune are the first entry, up to the fifteen the game keeps', (t) => {
  const typed = '1234567890123456789';
  const script = `${duringTheTune}type ${typed}\nwait 10\nkeys Shift Enter\n`;
  const trace = runReplay(t, script, { part: true }).trace;
  assert.ok(trace.indexOf(`entry "${typed.slice(0, 15)}"`) > trace.indexOf('tune-end'), 'the game keeps fifteen');
  const echo = new EntryEcho();  // no entry waits while the tune plays
  for (const ch of typed) echo.taken(meaningOfKeyDown(keyDownOf(ch)).code);
  assert.equal(echo.text, typed.slice(0, 15));
});

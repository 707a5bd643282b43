// What the player has typed into the number entry, for assistive technology: the keys the game takes, run through
// the same line editor and type-ahead as the game's own, so the page can say the entry's text as it changes.
import { Key } from './keys.js';

const maxLength = 255;  // characters an entry holds
const tabStop = 8;  // Tab types spaces up to the next multiple of eight characters
const typeAheadCapacity = 15;  // keys the game keeps before an entry takes them; it refuses more with the bell
const firstPrintable = 32;
const lastPrintable = 126;

function isWordCharacter(ch) {
  return /^[A-Za-z0-9]$/.test(ch);
}

// The editor of number entry, key for key as the game's: overwrite at the start, Ins for insert, the editing keys.
export class LineEditor {
  constructor() {
    this.chars = [];
    this.position = 0;
    this.inserting = false;
  }

  get text() {
    return this.chars.join('');
  }

  // Returns 'done' for Enter, 'break' for Ctrl+C, else nothing.
  apply(code) {
    const kind = code >> 8;
    switch (kind) {
      case Key.Character: {
        const unit = code & 0xff;
        if (unit >= firstPrintable && unit <= lastPrintable) this.type(String.fromCharCode(unit));
        return undefined;
      }
      case Key.Tab: {
        const spaces = tabStop - (this.position % tabStop);
        for (let i = 0; i < spaces; ++i) this.type(' ');
        return undefined;
      }
      case Key.Backspace:
        if (this.chars.length === 0) return undefined;
        if (this.position > 0) --this.position;
        this.chars.splice(this.position, 1);
        return undefined;
      case Key.Del:
        this.chars.splice(this.position, 1);
        return undefined;
      case Key.Left:
        this.position = Math.max(0, this.position - 1);
        return undefined;
      case Key.Right:
        if (this.position < this.chars.length) ++this.position;
        else this.type(' ');
        return undefined;
      case Key.Home:
        this.position = 0;
        return undefined;
      case Key.End:
        this.position = this.chars.length;
        return undefined;
      case Key.CtrlLeft:
        while (this.position > 0 && !isWordCharacter(this.chars[this.position - 1])) --this.position;
        while (this.position > 0 && isWordCharacter(this.chars[this.position - 1])) --this.position;
        return undefined;
      case Key.CtrlRight:
        while (this.position < this.chars.length && isWordCharacter(this.chars[this.position])) ++this.position;
        while (this.position < this.chars.length && !isWordCharacter(this.chars[this.position])) ++this.position;
        return undefined;
      case Key.CtrlEnd:
        this.chars.length = this.position;
        return undefined;
      case Key.Esc:
        this.position = 0;
        this.chars.length = 0;
        return undefined;
      case Key.Ins:
        this.inserting = !this.inserting;
        return undefined;
      case Key.Enter:
        return 'done';
      case Key.CtrlC:
        return 'break';
      default:
        return undefined;  // Up, Down and Ctrl+Home only beep; other keys do nothing in an entry
    }
  }

  type(ch) {
    if (this.inserting || this.position === this.chars.length) {
      if (this.chars.length === maxLength) return;
      this.chars.splice(this.position, 0, ch);
    } else {
      this.chars[this.position] = ch;
    }
    ++this.position;
  }
}

// Every key the game stores goes, in order, to an entry: keys that end a pause or that are typed ahead during the
// tune are the next entry's first keys. So the keys are edited as the game stores them, and the text is the one
// the current (or the next) entry shows. What is mirrored of the game's type-ahead is only how many keys it holds,
// for the keys it refuses when full.
export class EntryEcho {
  constructor() {
    this.reset();
  }

  reset() {
    this.editor = new LineEditor();
    this.held = [];  // the keys in the game's type-ahead, that no entry has taken yet
  }

  get text() {
    return this.editor.text;
  }

  // The game took a key from the page.
  taken(code) {
    if (code >> 8 === Key.Modifier) return;  // ends a wait and is not kept
    if (this.held.length === typeAheadCapacity) return;  // refused with the bell
    this.held.push(code);
    const outcome = this.editor.apply(code);
    if (outcome === 'done' || outcome === 'break') this.editor = new LineEditor();
  }

  // The game waits for a key inside an entry: it has edited every key it held.
  entryWaits() {
    this.held.length = 0;
  }

  // An entry ended with Enter (the console's trace says so): the keys up to that Enter have left the type-ahead.
  entered() {
    const enter = this.held.findIndex((code) => code >> 8 === Key.Enter);
    this.held.splice(0, enter + 1);
  }
}

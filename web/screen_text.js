// The current screen's text for assistive technology, built from the console's trace as it prints.
import { TraceKind } from './trace.js';

// A screen holds at most 25 rows; this leaves room for every line a screen prints over its rows before it is
// cleared, and bounds what a screen that is never cleared (a long run of refused entries) keeps.
const mostLines = 500;

// A printed text as a line of the screen's text: trailing blanks trimmed, none for a line of blanks alone.
export function lineOfPrint(text) {
  const line = text.replace(/ +$/, '');
  return line === '' ? null : line;
}

// Keeps the lines of the screen since it was last cleared, one element each in printing order, in a live
// region that reads each new line once; the first line, the screen's title, is handed to onTitle.
export class ScreenText {
  constructor(log, onTitle) {
    this.log = log;
    this.onTitle = onTitle;
    this.title = null;
  }

  traced(kind, text) {
    if (kind === TraceKind.Cls || kind === TraceKind.Mode) this.clear();
    else if (kind === TraceKind.Print) this.add(text);
  }

  add(text) {
    const line = lineOfPrint(text);
    if (line === null) return;
    const element = document.createElement('p');
    element.textContent = line;
    this.log.append(element);
    if (this.log.childElementCount > mostLines) this.log.firstElementChild.remove();
    if (this.title === null) {
      this.title = line.trim();
      this.onTitle(this.title);
    }
  }

  clear() {
    this.log.replaceChildren();
    if (this.title !== null) {
      this.title = null;
      this.onTitle(null);
    }
  }
}

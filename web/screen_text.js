// The current screen's text for assistive technology, as the game's console keeps it: the picture's words, then
// the lines a player reads on the screen.

function paragraph(text, className) {
  const element = document.createElement('p');
  element.textContent = text;
  if (className) element.className = className;
  return element;
}

// Shows the screen's text in a live region: a line that stays where it was is left alone, so that a screen reader
// reads what is new (a new screen whole, a message over the menu) and not again what it has read. The screen's
// label, for the canvas, is its first line with the picture's words, handed to onLabel (null with no text).
export class ScreenText {
  constructor(log, onLabel) {
    this.log = log;
    this.onLabel = onLabel;
    this.label = null;
  }

  // descriptions and lines are the console's, one a line.
  show(descriptions, lines) {
    const wanted = [
      ...descriptions.split('\n').filter((text) => text !== '').map((text) => ({ text, className: 'description' })),
      ...lines.split('\n').filter((text) => text !== '').map((text) => ({ text, className: '' })),
    ];
    const shown = [...this.log.children];
    let kept = 0;
    while (kept < shown.length && kept < wanted.length && shown[kept].textContent === wanted[kept].text &&
           shown[kept].className === wanted[kept].className) {
      kept += 1;
    }
    for (const element of shown.slice(kept)) element.remove();
    this.log.append(...wanted.slice(kept).map(({ text, className }) => paragraph(text, className)));
    const title = wanted.find((line) => line.className === '')?.text;
    const words = wanted.filter((line) => line.className === 'description').map((line) => line.text);
    this.setLabel([title, ...words].filter((text) => text !== undefined).join(' ') || null);
  }

  clear() {
    this.log.replaceChildren();
    this.setLabel(null);
  }

  setLabel(label) {
    if (label === this.label) return;
    this.label = label;
    this.onLabel(label);
  }
}

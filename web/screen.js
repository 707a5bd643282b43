// The game's screen on the page: the frame enlarged by whole factors without smoothing, then fitted at 4:3 with it,
// as large as fits in the screen's room. Only what changed is drawn again: the changed box of the frame, its
// enlargement, and the device pixels that the smoothing takes from it.
const aspectWidth = 4;  // the display the game was made for is 4:3
const aspectHeight = 3;
const largestUpscaleSide = 8192;  // canvases beyond this may fail to draw in some browsers
// The smoothing blends each device pixel from the enlarged pixels around it, so a change reaches this many
// device pixels beyond its own box (the enlargement is never more than twice the screen's size: one pixel would
// do; two leave room for the browser's filter).
const smoothingReachPx = 2;

// The smallest whole factor whose enlargement covers room, so that the smoothing only ever shrinks a little.
function wholeFactor(size, room) {
  const factor = Math.ceil(room / size);
  return Math.max(1, Math.min(factor, Math.floor(largestUpscaleSide / size)));
}

export class Screen {
  constructor(canvas, room) {
    this.canvas = canvas;
    this.room = room;
    this.context = canvas.getContext('2d', { alpha: false });
    this.frameCanvas = document.createElement('canvas');
    this.frameContext = this.frameCanvas.getContext('2d');
    this.upscaledCanvas = document.createElement('canvas');
    this.upscaledContext = this.upscaledCanvas.getContext('2d');
    this.frame = { buffer: null, pointer: 0, width: 0, height: 0 };
    this.changed = null;  // the box around every change since the frame was last drawn, or none
    this.whole = true;  // the screen is to be drawn whole (its size or the frame's changed, or it was cleared)
    this.blank = true;  // the canvas shows nothing but black, as it is when made or resized (it has no alpha)
    this.drawPending = false;
    // The room changes with the window, a rotation, the keypad or the text panel: each time the screen is fitted.
    new ResizeObserver(() => this.fit()).observe(room);
    window.addEventListener('resize', () => this.fit());
    this.fit();
  }

  // The canvas takes the largest 4:3 area centred in its room, in device pixels so that nothing blurs twice.
  fit() {
    const roomWidth = this.room.clientWidth;
    const roomHeight = this.room.clientHeight;
    let width = roomWidth;
    let height = Math.floor(roomWidth * aspectHeight / aspectWidth);
    if (height > roomHeight) {
      height = roomHeight;
      width = Math.floor(roomHeight * aspectWidth / aspectHeight);
    }
    const style = this.canvas.style;
    style.width = `${width}px`;
    style.height = `${height}px`;
    style.left = `${Math.floor((roomWidth - width) / 2)}px`;
    style.top = `${Math.floor((roomHeight - height) / 2)}px`;
    const ratio = window.devicePixelRatio || 1;
    const deviceWidth = Math.max(1, Math.round(width * ratio));
    const deviceHeight = Math.max(1, Math.round(height * ratio));
    if (this.canvas.width !== deviceWidth || this.canvas.height !== deviceHeight) {
      this.canvas.width = deviceWidth;  // which also clears it to black
      this.canvas.height = deviceHeight;
      this.blank = true;
      this.whole = true;
      this.draw();
    }
  }

  // The game may show many frames between two repaints of the page; only the last is drawn, and of it only the
  // box around what changed in them all. The first frame on a blank screen (a game's studio logo) is drawn at
  // once, with no frames before it to fold in: it is then ready for the page's next repaint rather than drawn
  // during it.
  present(buffer, pointer, width, height, changed = { x: 0, y: 0, width, height }) {
    if (width !== this.frame.width || height !== this.frame.height) this.whole = true;
    if (this.changed !== null) {
      const right = Math.max(this.changed.x + this.changed.width, changed.x + changed.width);
      const bottom = Math.max(this.changed.y + this.changed.height, changed.y + changed.height);
      const left = Math.min(this.changed.x, changed.x);
      const top = Math.min(this.changed.y, changed.y);
      changed = { x: left, y: top, width: right - left, height: bottom - top };
    }
    this.changed = changed;
    this.frame = { buffer, pointer, width, height };
    if (this.blank && !this.drawPending) {
      this.draw();
    } else if (!this.drawPending) {
      this.drawPending = true;
      requestAnimationFrame(() => this.draw());
    }
  }

  clear() {
    this.frame = { buffer: null, pointer: 0, width: 0, height: 0 };
    this.changed = null;
    this.whole = true;
    this.draw();
  }

  draw() {
    this.drawPending = false;
    const { canvas, context, frame } = this;
    if (frame.width === 0 || frame.height === 0) {
      if (!this.blank) {
        context.fillStyle = '#000';
        context.fillRect(0, 0, canvas.width, canvas.height);
        this.blank = true;
      }
      this.whole = true;
      return;
    }
    const upscaledWidth = frame.width * wholeFactor(frame.width, canvas.width);
    const upscaledHeight = frame.height * wholeFactor(frame.height, canvas.height);
    if (this.frameCanvas.width !== frame.width || this.frameCanvas.height !== frame.height ||
        this.upscaledCanvas.width !== upscaledWidth || this.upscaledCanvas.height !== upscaledHeight) {
      this.frameCanvas.width = frame.width;
      this.frameCanvas.height = frame.height;
      this.upscaledCanvas.width = upscaledWidth;
      this.upscaledCanvas.height = upscaledHeight;
      this.whole = true;
    }
    const box = this.whole ? { x: 0, y: 0, width: frame.width, height: frame.height } : this.changed;
    this.changed = null;
    if (box === null || box.width <= 0 || box.height <= 0) return;

    // The changed box of the frame, then its enlargement by whole pixels.
    const pixels = new Uint8ClampedArray(frame.buffer, frame.pointer, frame.width * frame.height * 4);
    this.frameContext.putImageData(new ImageData(pixels, frame.width, frame.height), 0, 0, box.x, box.y, box.width,
      box.height);
    const xFactor = upscaledWidth / frame.width;
    const yFactor = upscaledHeight / frame.height;
    this.upscaledContext.imageSmoothingEnabled = false;
    this.upscaledContext.drawImage(this.frameCanvas, box.x, box.y, box.width, box.height, box.x * xFactor,
      box.y * yFactor, box.width * xFactor, box.height * yFactor);

    // The device pixels that box reaches, smoothed from the whole enlargement as a whole draw would, so that the
    // screen is the same to the pixel whatever was drawn before.
    const xScale = canvas.width / frame.width;
    const yScale = canvas.height / frame.height;
    const left = this.whole ? 0 : Math.max(0, Math.floor(box.x * xScale) - smoothingReachPx);
    const top = this.whole ? 0 : Math.max(0, Math.floor(box.y * yScale) - smoothingReachPx);
    const right = this.whole ? canvas.width
      : Math.min(canvas.width, Math.ceil((box.x + box.width) * xScale) + smoothingReachPx);
    const bottom = this.whole ? canvas.height
      : Math.min(canvas.height, Math.ceil((box.y + box.height) * yScale) + smoothingReachPx);
    this.whole = false;
    this.blank = false;
    context.save();
    context.beginPath();
    context.rect(left, top, right - left, bottom - top);
    context.clip();
    context.imageSmoothingEnabled = true;
    context.drawImage(this.upscaledCanvas, 0, 0, canvas.width, canvas.height);
    context.restore();
  }
}

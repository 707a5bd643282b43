// The game's screen on the page: the frame enlarged by whole factors without smoothing, then fitted at 4:3 with it,
// as large as fits in the screen's room.
const aspectWidth = 4;  // the display the game was made for is 4:3
const aspectHeight = 3;
const largestUpscaleSide = 8192;  // canvases beyond this may fail to draw in some browsers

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
    this.changed = null;  // the box around every change since the frame canvas was last put, or none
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
      this.canvas.width = deviceWidth;
      this.canvas.height = deviceHeight;
    }
    this.draw();
  }

  // The game may show many frames between two repaints of the page; only the last is drawn, and only the box
  // around what changed in them goes onto the frame canvas.
  present(buffer, pointer, width, height, changed = { x: 0, y: 0, width, height }) {
    if (this.changed !== null) {
      const right = Math.max(this.changed.x + this.changed.width, changed.x + changed.width);
      const bottom = Math.max(this.changed.y + this.changed.height, changed.y + changed.height);
      const left = Math.min(this.changed.x, changed.x);
      const top = Math.min(this.changed.y, changed.y);
      changed = { x: left, y: top, width: right - left, height: bottom - top };
    }
    this.changed = changed;
    this.frame = { buffer, pointer, width, height };
    if (!this.drawPending) {
      this.drawPending = true;
      requestAnimationFrame(() => this.draw());
    }
  }

  clear() {
    this.frame = { buffer: null, pointer: 0, width: 0, height: 0 };
    this.changed = null;
    this.draw();
  }

  draw() {
    this.drawPending = false;
    const { canvas, context, frame } = this;
    if (frame.width === 0 || frame.height === 0) {
      context.fillStyle = '#000';
      context.fillRect(0, 0, canvas.width, canvas.height);
      return;
    }
    if (this.frameCanvas.width !== frame.width || this.frameCanvas.height !== frame.height) {
      this.frameCanvas.width = frame.width;
      this.frameCanvas.height = frame.height;
      this.changed = { x: 0, y: 0, width: frame.width, height: frame.height };
    }
    if (this.changed !== null) {
      const pixels = new Uint8ClampedArray(frame.buffer, frame.pointer, frame.width * frame.height * 4);
      const { x, y, width, height } = this.changed;
      this.frameContext.putImageData(new ImageData(pixels, frame.width, frame.height), 0, 0, x, y, width, height);
      this.changed = null;
    }

    const upscaledWidth = frame.width * wholeFactor(frame.width, canvas.width);
    const upscaledHeight = frame.height * wholeFactor(frame.height, canvas.height);
    if (this.upscaledCanvas.width !== upscaledWidth || this.upscaledCanvas.height !== upscaledHeight) {
      this.upscaledCanvas.width = upscaledWidth;
      this.upscaledCanvas.height = upscaledHeight;
    }
    this.upscaledContext.imageSmoothingEnabled = false;
    this.upscaledContext.drawImage(this.frameCanvas, 0, 0, upscaledWidth, upscaledHeight);
    context.imageSmoothingEnabled = true;
    context.drawImage(this.upscaledCanvas, 0, 0, canvas.width, canvas.height);
  }
}

// The game in one browser page, driven the way a player and the automation console do:
// commands through window.spinfall, touches as real touch events on the canvas.

// How long a page may take to draw its first frame before a test gives up on it.
const kReadyTimeoutMs = 20_000;

export class GamePage {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    /** Everything the page wrote to its console, in order: {type, text}. */
    this.console = [];
    /** Uncaught errors of the page's scripts. */
    this.errors = [];
    page.on('console', (message) => this.console.push({ type: message.type(), text: message.text() }));
    page.on('pageerror', (error) => this.errors.push(String(error?.stack ?? error)));
  }

  async goto(url, { waitReady = true } = {}) {
    await this.page.goto(url, { waitUntil: 'load' });
    return waitReady ? this.ready() : null;
  }

  /** Waits for the game's first frame; answers {firstFrameMs}. */
  async ready() {
    await this.page.waitForFunction(() => window.spinfall?.ready, null, { timeout: kReadyTimeoutMs });
    let timer;
    const tooLate = new Promise((_, reject) => {
      timer = setTimeout(() => reject(new Error(`no first frame in ${kReadyTimeoutMs} ms; page errors: ${this.errors.join('; ')}`)), kReadyTimeoutMs);
    });
    try {
      return await Promise.race([this.page.evaluate(() => window.spinfall.ready), tooLate]);
    } finally {
      clearTimeout(timer);
    }
  }

  /** A page reload, as a player's: storage stays, the game starts again. */
  async reload() {
    this.console.length = 0;
    await this.page.reload({ waitUntil: 'load' });
    return this.ready();
  }

  /** Runs one automation console command; answers its JSON object. */
  command(line) {
    return this.page.evaluate((text) => window.spinfall.command(text), line);
  }

  /** Like command(), but fails the test unless the answer is ok. */
  async ask(line) {
    const answer = await this.command(line);
    if (answer?.ok !== true) throw new Error(`${line}: ${JSON.stringify(answer)}`);
    return answer;
  }

  stats(reset = false) {
    return this.page.evaluate((r) => window.spinfall.stats(r), reset);
  }

  /** Lets the browser draw n animation frames, the game's own loop running them. */
  animationFrames(n = 1) {
    return this.page.evaluate((count) => new Promise((done) => {
      let left = count;
      const next = () => (--left <= 0 ? done() : requestAnimationFrame(next));
      requestAnimationFrame(next);
    }), n);
  }

  /** Lets the browser draw animation frames for at least `ms` of real time (one frame at least). */
  animationFramesFor(ms) {
    return this.page.evaluate((span) => new Promise((done) => {
      const start = performance.now();
      const next = () => (performance.now() - start >= span ? done() : requestAnimationFrame(next));
      requestAnimationFrame(next);
    }), ms);
  }

  /**
   * Waits until the game has run a frame of its own loop since this call: a browser frame can
   * pass without one (the game's loop skips a frame now and then), and a touch must be seen
   * by a frame before the next one comes, or the two land in the same frame.
   */
  async gameFrame() {
    const start = (await this.ask('state')).frame;
    for (let i = 0; i < 60; i++) {
      await this.animationFrames(1);
      if ((await this.ask('state')).frame > start) return;
    }
    throw new Error(`the game ran no frame in 60 of the browser's frames (frame ${start})`);
  }

  /**
   * A point of the game's screen (pixels from the bottom-left of the drawing buffer, as the
   * console's `ui` answers) as a point of the page in CSS pixels, where touches land.
   */
  pagePoint([x, y]) {
    return this.page.evaluate(([px, py]) => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return {
        x: box.left + (px * box.width) / canvas.width,
        y: box.top + ((canvas.height - py) * box.height) / canvas.height,
      };
    }, [x, y]);
  }

  async touch(type, points) {
    await this.cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map(({ x, y }) => ({ x, y, id: 0, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  /** A finger taps the centre of the named UI element, as found by `ui NAME`. */
  async tap(name) {
    const element = await this.ask(`ui ${name}`);
    const at = await this.pagePoint(element.center);
    await this.touch('touchStart', [at]);
    await this.animationFrames(2);
    await this.touch('touchEnd', []);
    await this.animationFrames(2);
    return element;
  }

  /**
   * A finger goes down at `from` (CSS pixels), travels by {dx, dy} CSS pixels over `frames`
   * of the game's own frames (y down, as the page counts it), stays there `holdFrames` more
   * and lifts.
   */
  async drag(from, { dx, dy }, { frames = 20, holdFrames = 0 } = {}) {
    const frame = () => this.gameFrame();
    await this.touch('touchStart', [from]);
    await frame();
    for (let i = 1; i <= frames; i++) {
      await this.touch('touchMove', [{ x: from.x + (dx * i) / frames, y: from.y + (dy * i) / frames }]);
      await frame();
    }
    for (let i = 0; i < holdFrames; i++) await frame();
    await this.touch('touchEnd', []);
    await frame();
  }

  /** The canvas, drawn as it stands, as a PNG buffer. */
  screenshot() {
    return this.page.locator('#canvas').screenshot();
  }

  /** Console lines of a type (warning, log, error...) that match a pattern. */
  consoleLines(type, pattern = /./) {
    return this.console.filter((m) => m.type === type && pattern.test(m.text)).map((m) => m.text);
  }
}

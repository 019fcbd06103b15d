// Starts the Debian chromium headless under the driver in web/node_modules, serves the web
// build beside it and opens the game in a phone-shaped page.
import { existsSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../serve.mjs';
import { GamePage } from './game-page.mjs';

const repoRoot = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');

// A phone held upright; the game lays its screens out for it.
export const kPhone = { width: 540, height: 960 };

function loadDriver() {
  const require = createRequire(join(repoRoot, 'web', 'package.json'));
  try {
    return require('playwright-core');
  } catch {
    throw new Error('playwright-core is not installed in web/node_modules: run `npm ci` in web/ (scripts/install-deps does)');
  }
}

/** The web build's folder: the first argument, else build/web; it must hold the page. */
export function webDirFromArgs(argv = process.argv) {
  const dir = resolve(argv[2] ?? join(repoRoot, 'build', 'web'));
  if (!existsSync(join(dir, 'index.html'))) throw new Error(`${dir} holds no index.html: build the page with make web`);
  return dir;
}

const isExecutable = (file) => {
  try {
    return statSync(file).isFile();
  } catch {
    return false;
  }
};

/** The installed chromium: $CHROMIUM, else /usr/bin/chromium, else the first one on PATH. */
export function findChromium(env = process.env) {
  if (env.CHROMIUM) {
    if (!isExecutable(env.CHROMIUM)) throw new Error(`CHROMIUM=${env.CHROMIUM} is not a file`);
    return env.CHROMIUM;
  }
  const onPath = (env.PATH ?? '').split(delimiter).filter(Boolean).flatMap((dir) =>
    ['chromium', 'chromium-browser'].map((name) => join(dir, name)));
  const found = ['/usr/bin/chromium', ...onPath].find(isExecutable);
  if (!found) throw new Error('no chromium found: install Debian\'s chromium (scripts/install-deps) or set CHROMIUM');
  return found;
}

/**
 * Headless chromium drawing WebGL2 on SwiftShader, with nothing of its own going to the
 * network. The driver gives every launch a fresh profile folder of its own.
 */
export async function launchBrowser() {
  const { chromium } = loadDriver();
  const args = [
    '--headless=new',
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // chromium's sandbox refuses root
  return chromium.launch({ executablePath: findChromium(), headless: true, args, timeout: 20_000 });
}

/**
 * One browser and one server for a test file. open() gives a game page in a fresh browser
 * context (its own storage); close() ends everything. onFile hears of every file served.
 */
export async function startSession({ webDir = webDirFromArgs(), onFile } = {}) {
  const server = await serve(webDir, 0, { onFile });
  let browser;
  try {
    browser = await launchBrowser();
  } catch (error) {
    await server.close();
    throw error;
  }
  return {
    server,
    browser,
    /**
     * Opens the page with these URL parameters and waits for its first frame; initScript runs
     * in the page before any of its own scripts; `files` are served beside the page for this
     * page only ({'/name.json': text}).
     */
    async open({ params = {}, deviceScaleFactor = 1, viewport = kPhone, waitReady = true, initScript, files = {} } = {}) {
      const context = await browser.newContext({ viewport, deviceScaleFactor, hasTouch: true, isMobile: true });
      if (initScript) await context.addInitScript(initScript);
      for (const [path, body] of Object.entries(files)) {
        await context.route((url) => url.origin === new URL(server.url).origin && url.pathname === path,
          (route) => route.fulfill({ status: 200, contentType: 'application/json', body }));
      }
      const page = await context.newPage();
      const game = new GamePage(page, await context.newCDPSession(page));
      const query = new URLSearchParams({ seed: '1', ...params }).toString();
      await game.goto(`${server.url}index.html?${query}`, { waitReady });
      return game;
    },
    async close() {
      await browser.close().catch(() => {});
      await server.close();
    },
  };
}

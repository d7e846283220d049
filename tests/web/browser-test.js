// The browser build in headless Chromium:
// - every title frame the page shows is, pixel for pixel, one of the headless driver's title frames
//   for the same seed (within one level on a few dozen text pixels), and a click starts a game;
// - the page's sound rests after a second of silence;
// - a file the game writes (the player's settings, by the M key) survives a reload;
// - a whole game recorded on the desktop, shown on the page, holds every checkpoint;
// - a desktop save dropped in through the page's picker is judged as the game judges it: a damaged
//   one is refused, a whole one is taken, survives the reload, resumes at the title to the very
//   board the desktop draws for it, and the page's download hands back the same bytes;
// - a page left while it still reads its stored folder back keeps the stored save;
// - the page logs no error on the way; Emscripten's word on two syncs of the folder at once is one.
// Usage: node browser-test.js MODULES_DIR PAGE_URL SEED WORK_DIR (as run.sh prepares it)
'use strict';
const fs = require('fs');
const path = require('path');

const [modules, pageUrl, seed, work] = process.argv.slice(2);
const titleFrames = path.join(work, 'title');
const resumedFrames = path.join(work, 'resumed');
const profile = path.join(work, 'profile');
const downloads = path.join(work, 'downloads');
const desktopSave = path.join(work, 'desktop-save.dat');
const puppeteer = require(path.join(modules, 'puppeteer-core'));

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const kWidth = 600;
const kHeight = 450;

// The headless driver's 24-bit bottom-up BMP as top-down RGB rows.
function readBmp(file) {
  const data = fs.readFileSync(file);
  const offset = data.readUInt32LE(10);
  const width = data.readInt32LE(18);
  const height = data.readInt32LE(22);
  const stride = Math.ceil((width * 3) / 4) * 4;
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    const row = offset + (height - 1 - y) * stride;
    for (let x = 0; x < width; ++x) {
      rgb[(y * width + x) * 3] = data[row + x * 3 + 2];
      rgb[(y * width + x) * 3 + 1] = data[row + x * 3 + 1];
      rgb[(y * width + x) * 3 + 2] = data[row + x * 3];
    }
  }
  return { width, height, rgb };
}

async function canvasRgb(page) {
  const rgba = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
  });
  const rgb = Buffer.alloc((rgba.length / 4) * 3);
  for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
    rgb[j] = rgba[i];
    rgb[j + 1] = rgba[i + 1];
    rgb[j + 2] = rgba[i + 2];
  }
  return rgb;
}

function differingPixels(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 3) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++count;
  }
  return count;
}

// The headless driver's frames in a folder.
function readFrames(folder) {
  return fs.readdirSync(folder).sort().map((name) => {
    const frame = readBmp(path.join(folder, name));
    if (frame.width !== kWidth || frame.height !== kHeight) throw new Error(name + ' is not a 600 x 450 frame');
    return { name, rgb: frame.rgb };
  });
}

// Anti-aliased text in the browser build may land one level off on a few dozen pixels (its FreeType is
// built apart from Debian's); anything more is a different frame.
const kTextTolerance = { pixels: 64, levels: 1 };

function withinTolerance(a, b) {
  let pixels = 0;
  for (let i = 0; i < a.length; i += 3) {
    const levels = Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2]));
    if (levels === 0) continue;
    if (levels > kTextTolerance.levels || ++pixels > kTextTolerance.pixels) return false;
  }
  return true;
}

// Looks at the title a few times while it changes: each frame shown must be one the desktop's code
// draws for this seed. The frames that are not go as PPM files beside the expected ones.
async function checkTitleFrames(page, failures) {
  const frames = readFrames(titleFrames);
  await page.waitForFunction(() => {
    const canvas = document.getElementById('canvas');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return pixels.some((value, i) => i % 4 !== 3 && value !== 255);
  }, { timeout: 30000 });
  const matched = new Set();
  let strange = 0;
  for (let look = 0; look < 5; ++look) {
    const shown = await canvasRgb(page);
    const frame = frames.find((candidate) => withinTolerance(shown, candidate.rgb));
    if (frame) {
      matched.add(frame.name);
    } else {
      const file = path.join(titleFrames, '..', `browser-title-${look}.ppm`);
      fs.writeFileSync(file, Buffer.concat([Buffer.from(`P6 ${kWidth} ${kHeight} 255\n`), shown]));
      failures.push(`title frame ${look} is none of the headless driver's for seed ${seed} (kept as ${file})`);
      ++strange;
    }
    await sleep(350);
  }
  // The title redraws every 100 ms: five looks 350 ms apart that all saw one frame saw no redraw.
  if (strange === 0 && matched.size < 2) failures.push('the title did not change while it was looked at');
}

// A click at a point of the 600 x 450 board, wherever the page's style put the canvas.
async function clickBoard(page, x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.click(box.x + ((x + 0.5) * box.width) / kWidth, box.y + ((y + 0.5) * box.height) / kHeight);
}

// The page's dialogs (the save transfer's answers) are accepted and kept, in order. With
// hideWhileReadingBack the page is told it is hidden the moment it starts reading its stored folder
// back, as when a player leaves the page at once, and says so in window.hiddenWhileReadingBack.
async function openPage(browser, errors, query = '?seed=' + seed, dialogs = [], hideWhileReadingBack = false) {
  const page = await browser.newPage();
  if (hideWhileReadingBack) {
    await page.evaluateOnNewDocument(() => {
      const watch = setInterval(() => {
        if (typeof FS === 'undefined') return;
        clearInterval(watch);
        const syncfs = FS.syncfs;
        FS.syncfs = function (populate, callback) {
          syncfs.call(FS, populate, callback);
          if (populate === true) {
            window.hiddenWhileReadingBack = true;
            window.dispatchEvent(new Event('pagehide'));
          }
        };
      }, 0);
    });
  }
  page.on('dialog', async (dialog) => {
    dialogs.push(dialog.message());
    await dialog.accept();
  });
  await page.setViewport({ width: kWidth, height: kHeight });
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(pageUrl + query, { waitUntil: 'load' });
  await page.waitForFunction(() => typeof FS !== 'undefined' && document.getElementById('loading') === null, {
    timeout: 60000,
  });
  return page;
}

// A whole game recorded by the desktop build, shown on the page as fast as it goes: the page's
// game holds every checkpoint the desktop's did, doors and stories on the way.
async function checkDesktopReplay(browser, failures, errors) {
  const said = [];
  const page = await browser.newPage();
  page.on('console', (message) => said.push(message.text()));
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(pageUrl + '?replay=desktop.replay&speed=16', { waitUntil: 'load' });
  const ended = () => said.some((line) => /^nevira: (the replay held|line |the game drifted)/.test(line));
  for (let waited = 0; waited < 90000 && !ended(); waited += 250) await sleep(250);
  const held = said.find((line) => /^nevira: the replay held all \d+ checkpoints$/.test(line));
  const recorded = fs.readFileSync(path.join(work, 'site', 'desktop.replay'), 'utf8').match(/^check /gm).length;
  if (!held) failures.push('the desktop replay did not hold on the page: ' + JSON.stringify(said.slice(-3)));
  else if (!held.includes(` ${recorded} checkpoints`)) failures.push(`the page held ${held}, of ${recorded}`);
  await page.close();
}

// Hands a file to the page's save picker and waits for the page's answer.
async function offerSave(page, file, dialogs) {
  const before = dialogs.length;
  await (await page.$('#save-file')).uploadFile(file);
  for (let waited = 0; waited < 10000 && !dialogs.slice(before).some((d) => /読み込/.test(d)); waited += 100) {
    await sleep(100);
  }
  return dialogs.slice(before).join(' / ');
}

// A desktop save in and out of the page, judged by the game on the way.
async function checkSaveTransfer(browser, failures, errors) {
  const dialogs = [];
  let page = await openPage(browser, errors, '?seed=' + seed, dialogs);
  const damaged = Buffer.from(fs.readFileSync(desktopSave));
  damaged[4244] ^= 1;
  const damagedFile = path.join(work, 'damaged-save.dat');
  fs.writeFileSync(damagedFile, damaged);
  const refused = await offerSave(page, damagedFile, dialogs);
  if (!/読み込めません: .*does not match/.test(refused)) failures.push('a damaged save was not refused: ' + refused);

  // A whole save is taken, and the page starts afresh with it.
  const reloaded = page.waitForNavigation({ waitUntil: 'load', timeout: 30000 });
  const taken = await offerSave(page, desktopSave, dialogs);
  if (!/読み込みました/.test(taken)) failures.push('the desktop save was not taken: ' + taken);
  await reloaded.catch(() => failures.push('the page did not start afresh with the save'));
  await page.close();

  // In a new page, the title resumes it: the board is one the desktop draws for this save.
  page = await openPage(browser, errors, '?seed=' + seed, dialogs);
  await sleep(1000);
  await clickBoard(page, 300, 200);
  await sleep(4000);
  const shown = await canvasRgb(page);
  if (!readFrames(resumedFrames).some((frame) => withinTolerance(shown, frame.rgb))) {
    const file = path.join(work, 'browser-resumed.ppm');
    fs.writeFileSync(file, Buffer.concat([Buffer.from(`P6 ${kWidth} ${kHeight} 255\n`), shown]));
    failures.push(`the resumed save is not the board the desktop draws for it (kept as ${file})`);
  }

  // The page's download hands the save back as the desktop wrote it.
  const session = await page.target().createCDPSession();
  await session.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.click('#save-export');
  const exported = path.join(downloads, 'save.dat');
  for (let waited = 0; waited < 10000 && !fs.existsSync(exported); waited += 100) await sleep(100);
  if (!fs.existsSync(exported)) failures.push('the page downloaded no save');
  else if (!fs.readFileSync(exported).equals(fs.readFileSync(desktopSave))) {
    failures.push('the downloaded save is not the one taken in');
  }
  await page.close();

  // A page left while it still reads its folder back stores nothing before it has read it all: the
  // save stays in the browser's storage (looked at there, before the page is closed, since closing
  // it stores the folder once more).
  page = await openPage(browser, errors, '?seed=' + seed, dialogs, true);
  if (!(await page.evaluate(() => window.hiddenWhileReadingBack === true))) {
    failures.push('the page could not be hidden while it read its folder back');
  }
  await sleep(1500);
  if (!(await storageHolds(page, '/nevira/save.dat'))) {
    failures.push('a page hidden while it read its folder back deleted the stored save');
  }
  await page.close();
}

// Whether the game folder's IndexedDB store holds the file, as the page's file system keeps it.
function storageHolds(page, file) {
  return page.evaluate(
    (key) =>
      new Promise((resolve) => {
        const opened = indexedDB.open('/nevira');
        opened.onerror = () => resolve(false);
        opened.onsuccess = () => {
          const found = opened.result.transaction('FILE_DATA').objectStore('FILE_DATA').getKey(key);
          found.onerror = () => resolve(false);
          found.onsuccess = () => resolve(found.result !== undefined);
        };
      }),
    file,
  );
}

async function main() {
  const failures = [];
  const errors = [];
  const browser = await puppeteer.launch({
    executablePath: process.env.NEVIRA_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
  try {
    let page = await openPage(browser, errors);
    await checkTitleFrames(page, failures);

    // A click on the title starts a new game, one on an empty place goes forward: the board is drawn.
    const title = await canvasRgb(page);
    await clickBoard(page, 300, 200);
    await sleep(500);
    await clickBoard(page, 300, 230);
    await sleep(1000);
    if (differingPixels(await canvasRgb(page), title) < 1000) failures.push('clicking the title started no game');

    // The clicks woke the sound; after a second with nothing playing it rests, costing nothing.
    const audioState = () =>
      page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
    let rested = false;
    for (let waited = 0; waited < 5000 && !rested; waited += 100) {
      rested = (await audioState()) === 'suspended';
      await sleep(100);
    }
    if (!rested) failures.push(`the sound did not rest while silent: ${await audioState()}`);

    // M turns the sound off and writes the settings, which the page keeps across a reload.
    await page.focus('#canvas');
    await page.keyboard.press('KeyM');
    const settings = '/nevira/config/nevira/settings.ini';
    const written = await page
      .waitForFunction((file) => FS.analyzePath(file).exists, { timeout: 10000 }, settings)
      .then(() => true, () => false);
    if (!written) failures.push('the M key wrote no settings file');
    const before = written ? await page.evaluate((file) => FS.readFile(file, { encoding: 'utf8' }), settings) : '';
    // The page stores its folder within half a second of a change, and again when it is hidden.
    await sleep(1500);
    await page.close({ runBeforeUnload: true });

    page = await openPage(browser, errors);
    const after = await page.evaluate(
      (file) => (FS.analyzePath(file).exists ? FS.readFile(file, { encoding: 'utf8' }) : null),
      settings,
    );
    if (written && after !== before) failures.push(`the settings did not survive a reload: ${JSON.stringify(after)}`);
    await page.close();

    await checkDesktopReplay(browser, failures, errors);
    await checkSaveTransfer(browser, failures, errors);
  } finally {
    await browser.close();
  }
  for (const error of errors) {
    failures.push('the page logged an error: ' + error);
  }
  for (const failure of failures) console.log('FAIL: ' + failure);
  if (failures.length === 0) console.log('browser test passed');
  process.exit(failures.length === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log('FAIL: ' + (error.stack || error));
  process.exit(1);
});

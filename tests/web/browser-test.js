// The browser build in headless Chromium: every title frame the page shows is, pixel for pixel, one
// of the headless driver's title frames for the same seed (within one level on a few text pixels), a click starts a game, a file the game writes (the player's
// settings, by the M key) survives a reload, and the page logs no error on the way.
// Usage: node browser-test.js MODULES_DIR PAGE_URL TITLE_FRAMES_DIR SEED PROFILE_DIR
'use strict';
const fs = require('fs');
const path = require('path');

const [modules, pageUrl, titleFrames, seed, profile] = process.argv.slice(2);
const puppeteer = require(path.join(modules, 'puppeteer-core'));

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

// The headless driver's title frames.
function readTitleFrames() {
  return fs.readdirSync(titleFrames).sort().map((name) => {
    const frame = readBmp(path.join(titleFrames, name));
    if (frame.width !== kWidth || frame.height !== kHeight) throw new Error(name + ' is not a 600 x 450 frame');
    return { name, rgb: frame.rgb };
  });
}

// Anti-aliased text in the browser build may land one level off on a pixel or two (its FreeType is
// built apart from Debian's); anything more is a different frame.
const kTextTolerance = { pixels: 16, levels: 1 };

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
  const frames = readTitleFrames();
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
    await new Promise((resolve) => setTimeout(resolve, 350));
  }
  // The title redraws every 100 ms: five looks 350 ms apart that all saw one frame saw no redraw.
  if (strange === 0 && matched.size < 2) failures.push('the title did not change while it was looked at');
}

// A click at a point of the 600 x 450 board, wherever the page's style put the canvas.
async function clickBoard(page, x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.click(box.x + ((x + 0.5) * box.width) / kWidth, box.y + ((y + 0.5) * box.height) / kHeight);
}

async function openPage(browser, errors) {
  const page = await browser.newPage();
  await page.setViewport({ width: kWidth, height: kHeight });
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(pageUrl + '?seed=' + seed, { waitUntil: 'load' });
  await page.waitForFunction(() => typeof FS !== 'undefined' && document.getElementById('loading') === null, {
    timeout: 60000,
  });
  return page;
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
    await new Promise((resolve) => setTimeout(resolve, 500));
    await clickBoard(page, 300, 230);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    if (differingPixels(await canvasRgb(page), title) < 1000) failures.push('clicking the title started no game');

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
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await page.close({ runBeforeUnload: true });

    page = await openPage(browser, errors);
    const after = await page.evaluate(
      (file) => (FS.analyzePath(file).exists ? FS.readFile(file, { encoding: 'utf8' }) : null),
      settings,
    );
    if (written && after !== before) failures.push(`the settings did not survive a reload: ${JSON.stringify(after)}`);
    await page.close();
  } finally {
    await browser.close();
  }
  for (const error of errors) failures.push('the page logged an error: ' + error);
  for (const failure of failures) console.log('FAIL: ' + failure);
  if (failures.length === 0) console.log('browser test passed');
  process.exit(failures.length === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log('FAIL: ' + (error.stack || error));
  process.exit(1);
});

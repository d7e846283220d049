// The browser build's figures, measured in headless Chromium: the time from navigation to the
// first title frame, and the CPU the page's processes use over ten seconds at the board at rest.
// Usage: node figures.js MODULES_DIR PAGE_URL
'use strict';
const fs = require('fs');
const path = require('path');

const [modules, pageUrl] = process.argv.slice(2);
const puppeteer = require(path.join(modules, 'puppeteer-core'));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// CPU seconds used so far by the browser's processes (the browser and all its descendants), by the
// kind Chromium gives each.
function cpuByKind(browserPid) {
  const ticks = 100;  // USER_HZ on Linux
  const processes = [];
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      // A process started by the zygote rewrites its command line as one string.
      const type = (/--type=([a-z-]+)/.exec(fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8')) || [0, 'browser'])[1];
      processes.push({ pid: Number(pid), parent: Number(fields[1]), type, cpu: (Number(fields[11]) + Number(fields[12])) / ticks });
    } catch {
      // the process ended meanwhile
    }
  }
  const inBrowser = new Set([browserPid]);
  for (let grew = true; grew; ) {
    grew = false;
    for (const p of processes) {
      if (!inBrowser.has(p.pid) && inBrowser.has(p.parent)) {
        inBrowser.add(p.pid);
        grew = true;
      }
    }
  }
  const kinds = {};
  for (const p of processes.filter((q) => inBrowser.has(q.pid))) kinds[p.type] = (kinds[p.type] || 0) + p.cpu;
  return kinds;
}

async function main() {
  const profile = fs.mkdtempSync('/tmp/nevira-figures');
  const browser = await puppeteer.launch({
    executablePath: process.env.NEVIRA_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
  const page = await browser.newPage();
  await page.setViewport({ width: 600, height: 450 });
  const started = Date.now();
  await page.goto(pageUrl + '?seed=7' + (process.env.NEVIRA_FIGURES_QUERY || ''), { waitUntil: 'load' });
  await page.waitForFunction(() => {
    const canvas = document.getElementById('canvas');
    if (canvas.style.visibility !== 'visible') return false;
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return pixels.some((value, i) => i % 4 !== 3 && value !== 255);
  }, { polling: 10, timeout: 60000 });
  console.log(`first title frame: ${Date.now() - started} ms after navigation`);

  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height * 0.45);
  await sleep(500);
  await page.mouse.click(box.x + box.width / 2, box.y + box.height * 0.51);
  await sleep(4000);  // the cards glide home, the log settles
  const before = cpuByKind(browser.process().pid);
  await sleep(10000);
  const after = cpuByKind(browser.process().pid);
  for (const kind of Object.keys(after).sort()) {
    const share = ((after[kind] - (before[kind] || 0)) / 10) * 100;
    console.log(`at rest, ${kind} processes: ${share.toFixed(1)} % of a core`);
  }
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

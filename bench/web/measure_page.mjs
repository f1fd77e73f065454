// Kelvor's web page in headless Chromium, measured: how soon the tank is first drawn after
// loading, and how many cycles a second it runs with drawing at about 100,000 critters.
//   node measure_page.mjs PAGE_DIR [SECONDS] [LOADS] [OTHER_PAGE_DIR...]
// First the loads: LOADS times (default 7) a Chromium of its own, with an empty profile, opens
// the page as a first visit does (nothing cached, no service worker); given other pages
// (another build of it), they take turns, so that other work on the machine weighs on all
// alike. Then, in each page, the model on the page's one thread: the tank is filled without
// drawing (food 120000 reaches 100,000 critters in about 100 cycles), then the page runs as
// fast as it goes, drawing every frame, for SECONDS (default 20); the cycle's and the
// picture's own times are then taken over 30 cycles each.
import { launchChromium, servePage } from "../../tests/web/browser.mjs";

const [pageDir, secondsText, loadsText, ...otherDirs] = process.argv.slice(2);
if (!pageDir) {
  console.error("usage: node measure_page.mjs PAGE_DIR [SECONDS] [LOADS] [OTHER_PAGE_DIR...]");
  process.exit(2);
}
const seconds = Number(secondsText ?? 20);
const loads = Number(loadsText ?? 7);
const pages = [];
for (const dir of [pageDir, ...otherDirs]) pages.push({ dir, server: await servePage(dir), loads: [] });
const crowded = "/index.html?seed=1&food=120000";

async function opened(origin) {
  const chromium = await launchChromium();
  const page = await chromium.browser.newPage();
  await page.setViewport({ width: 1060, height: 860 });
  await page.goto(`${origin}${crowded}`);
  await page.waitForSelector("body[data-state=running]", { timeout: 60000 });
  await page.waitForFunction(() => performance.getEntriesByName("kelvor-tank-drawn").length > 0);
  return { chromium, page };
}

for (let i = 0; i < loads; i++) {
  for (const p of pages) {
    const { chromium, page } = await opened(p.server.origin);
    p.loads.push(await page.evaluate(() => ({
      firstPaint: performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? NaN,
      tankDrawn: performance.getEntriesByName("kelvor-tank-drawn")[0].startTime,
    })));
    await chromium.close();
  }
}

async function speed(origin) {
  const { chromium, page } = await opened(origin);
  const filled = await page.evaluate(() => {
    const p = window.kelvorPage;
    p.setPaused(true);
    while (p.run.population() < 100000 && p.run.cycles() < 400) p.tick();
    p.draw();
    return { cycles: p.run.cycles(), population: p.run.population() };
  });
  const running = await page.evaluate(async (ms) => {
    const p = window.kelvorPage;
    const s = document.getElementById("speed");
    s.value = "0";
    s.dispatchEvent(new Event("change"));
    const from = p.run.cycles();
    let frames = 0;
    let done = false;
    const counter = () => { frames++; if (!done) requestAnimationFrame(counter); };
    const start = performance.now();
    p.setPaused(false);
    requestAnimationFrame(counter);
    await new Promise((r) => setTimeout(r, ms));
    p.setPaused(true);
    done = true;
    const elapsed = (performance.now() - start) / 1000;
    return { cyclesPerSecond: (p.run.cycles() - from) / elapsed, framesPerSecond: frames / elapsed, population: p.run.population() };
  }, seconds * 1000);
  const parts = await page.evaluate(() => {
    const p = window.kelvorPage;
    const time = (f, n) => { const t = performance.now(); for (let i = 0; i < n; i++) f(); return (performance.now() - t) / n; };
    const cycleMs = time(() => p.tick(), 30);
    const drawMs = time(() => p.draw(), 30);
    return { cycleMs, drawMs, labelsDrawn: p.run.labelsDrawn(), population: p.run.population() };
  });
  await chromium.close();
  return { filled, running, parts };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (values) => `median ${median(values).toFixed(0)} ms, slowest ${Math.max(...values).toFixed(0)} ms ` +
                       `(${values.map((v) => v.toFixed(0)).join(", ")})`;
for (const p of pages) {
  const { filled, running, parts } = await speed(p.server.origin);
  console.log(`${p.dir}:`);
  console.log(`  first contentful paint: ${ms(p.loads.map((l) => l.firstPaint))}`);
  console.log(`  tank first drawn:       ${ms(p.loads.map((l) => l.tankDrawn))} after navigation`);
  console.log(`  filled: ${filled.population} critters after ${filled.cycles} cycles`);
  console.log(`  as fast as it goes, drawing: ${running.cyclesPerSecond.toFixed(1)} cycles/s, ` +
              `${running.framesPerSecond.toFixed(1)} frames/s, ${running.population} critters`);
  console.log(`  one cycle ${parts.cycleMs.toFixed(1)} ms, one picture ${parts.drawMs.toFixed(1)} ms ` +
              `(${parts.labelsDrawn} of ${parts.population} labels drawn)`);
  p.server.close();
}

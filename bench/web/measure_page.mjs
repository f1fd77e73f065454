// Kelvor's web page in headless Chromium, measured: how soon the tank is first drawn after
// loading, and how many cycles a second it runs with drawing at about 100,000 critters.
//   node measure_page.mjs PAGE_DIR [SECONDS]
// The model runs on the page's one thread. The tank is filled without drawing (food 120000
// reaches 100,000 critters in about 100 cycles), then the page runs as fast as it goes,
// drawing every frame, for SECONDS (default 20); the cycle's and the picture's own times are
// then taken over 30 cycles each.
import { launchChromium, servePage } from "../../tests/web/browser.mjs";

const [pageDir, secondsText] = process.argv.slice(2);
const seconds = Number(secondsText ?? 20);

const server = await servePage(pageDir);
const origin = server.origin;
const chromium = await launchChromium();
const browser = chromium.browser;
const page = await browser.newPage();
await page.setViewport({ width: 1060, height: 860 });

await page.goto(`${origin}/index.html?seed=1&food=120000`);
await page.waitForSelector("body[data-state=running]");
await page.waitForFunction(() => performance.getEntriesByName("kelvor-tank-drawn").length > 0);
const paint = await page.evaluate(() => ({
  firstPaint: performance.getEntriesByName("first-contentful-paint")[0]?.startTime,
  tankDrawn: performance.getEntriesByName("kelvor-tank-drawn")[0].startTime,
}));

const filled = await page.evaluate(() => {
  const p = window.kelvorPage;
  p.setPaused(true);
  while (p.run.population() < 100000 && p.run.cycles() < 400) p.tick();
  p.draw();
  return { cycles: p.run.cycles(), population: p.run.population() };
});

const running = await page.evaluate(async (ms) => {
  const p = window.kelvorPage;
  {
    const s = document.getElementById("speed");
    s.value = "0";
    s.dispatchEvent(new Event("change"));
  }
  const from = p.run.cycles();
  let frames = 0;
  const counter = () => { frames++; if (!done) requestAnimationFrame(counter); };
  let done = false;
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
  const cycle = time(() => p.tick(), 30);
  const draw = time(() => p.draw(), 30);
  const labels = p.run.labelsDrawn();
  return { cycleMs: cycle, drawMs: draw, labelsDrawn: labels, population: p.run.population() };
});

console.log(`first contentful paint: ${paint.firstPaint?.toFixed(0)} ms; tank first drawn: ${paint.tankDrawn.toFixed(0)} ms after navigation`);
console.log(`filled: ${filled.population} critters after ${filled.cycles} cycles`);
console.log(`as fast as it goes, drawing: ${running.cyclesPerSecond.toFixed(1)} cycles/s, ${running.framesPerSecond.toFixed(1)} frames/s, ${running.population} critters`);
console.log(`one cycle ${parts.cycleMs.toFixed(1)} ms, one picture ${parts.drawMs.toFixed(1)} ms (${parts.labelsDrawn} of ${parts.population} labels drawn)`);
await chromium.close();
server.close();

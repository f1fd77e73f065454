// Drives Kelvor's web page in headless Chromium and holds it to kelvor-sim:
//   node page_test.mjs PAGE_DIR KELVOR_SIM SCREENSHOT.png
// - ?seed=N&cycles=C&dump=1 shows exactly the header and the last cycle's rows of
//   kelvor-sim --seed N --cycles C --dump;
// - the running page loads nothing from elsewhere, pauses and steps from the keyboard one
//   cycle at a time, follows the browser's language, and opens again offline;
// - a run steered in the page and saved replays in kelvor-sim --replay to the same critters,
//   and the page opens it again to the same state; a bad file is refused and the run kept;
// - selection switched off and on is recorded as the desktop window records it, and replays;
// - a screenshot of the running page, to look at.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import assert from "node:assert/strict";
import { launchChromium, servePage } from "./browser.mjs";

const [pageDir, kelvorSim, screenshotPath] = process.argv.slice(2);
if (!pageDir || !kelvorSim || !screenshotPath) {
  console.error("usage: node page_test.mjs PAGE_DIR KELVOR_SIM SCREENSHOT.png");
  process.exit(2);
}

const server = await servePage(pageDir);
const origin = server.origin;
const chromium = await launchChromium({ windowSize: "1100,900" });
const browser = chromium.browser;

// Latin-1: each byte one character, as the page shows the model's bytes.
const sim = (...a) => execFileSync(kelvorSim, a, { maxBuffer: 1 << 28 }).toString("latin1");
function lastCycle(dump, cycle) {
  const lines = dump.split("\n");
  return [lines[0], ...lines.filter((l) => l.startsWith(`${cycle}\t`))].join("\n") + "\n";
}

let failures = 0;
let passes = 0;
async function check(name, body) {
  const page = await browser.newPage();
  const foreign = [];
  const errors = [];
  page.on("request", (r) => { if (!r.url().startsWith(origin) && !r.url().startsWith("data:") && !r.url().startsWith("blob:")) foreign.push(r.url()); });
  page.on("pageerror", (e) => errors.push(String(e)));
  try {
    await body(page);
    assert.deepEqual(foreign, [], "the page loaded something from elsewhere");
    assert.deepEqual(errors, [], "the page threw");
    console.log(`ok   ${name}`);
    passes++;
  } catch (e) {
    console.log(`FAIL ${name}\n${e.stack ?? e}`);
    failures++;
  } finally {
    await page.close();
  }
}
const running = (page) => page.waitForSelector("body[data-state=running]", { timeout: 20000 });
const readout = (page, id) => page.$eval(`#${id}`, (e) => e.value);
// Alt and a letter as a keyboard sends them, the letter's character too: a browser finds the
// access key by the character, which puppeteer's keyboard leaves out while Alt is down.
async function pressAccessKey(page, letter) {
  const cdp = await page.createCDPSession();
  const key = { modifiers: 1, key: letter, code: `Key${letter.toUpperCase()}`,
                windowsVirtualKeyCode: letter.toUpperCase().charCodeAt(0) };
  await cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...key });
  await cdp.send("Input.dispatchKeyEvent", { type: "char", ...key, text: letter, unmodifiedText: letter });
  await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...key });
  await cdp.detach();
}
// The page's dump of the cycle it shows, in Latin-1 as kelvor-sim writes it.
const shownDump = (page) =>
  page.evaluate(() => { const b = kelvorPage.run.dump(); let s = ""; for (const x of b) s += String.fromCharCode(x); return s; });

for (const [seed, cycles, extra] of [[1, 400, []], [7, 120, ["--target", "Hallo Welt"]]]) {
  await check(`dump of seed ${seed} after ${cycles} cycles is kelvor-sim's`, async (page) => {
    const query = new URLSearchParams({ seed, cycles, dump: 1 });
    if (extra.length) query.set("target", extra[1]);
    await page.goto(`${origin}/index.html?${query}`);
    await page.waitForSelector("body[data-state=dumped]", { timeout: 60000 });
    const shown = await page.$eval("#dump", (e) => e.textContent);
    const expected = lastCycle(sim("--seed", String(seed), "--cycles", String(cycles), "--dump", ...extra), cycles);
    assert.ok(expected.split("\n").length > 3, "kelvor-sim dumped no critters");
    assert.equal(shown, expected);
  });
}

await check("the keyboard pauses and steps one cycle; the controls are labelled", async (page) => {
  await page.goto(`${origin}/index.html?seed=3`);
  await running(page);
  await page.waitForFunction(() => Number(document.getElementById("cycles").value) >= 3);
  await page.focus("#tank");
  await page.keyboard.press("Space");
  assert.equal(await page.$eval("#pause", (e) => e.textContent), "Resume");
  const before = Number(await readout(page, "cycles"));
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(Number(await readout(page, "cycles")), before, "the paused clock ran on");
  await page.keyboard.press("s");
  await page.keyboard.press("s");
  assert.equal(Number(await readout(page, "cycles")), before + 2);
  // Typed into the target, S and Space are text, not commands.
  await page.click("#target", { clickCount: 3 });
  await page.keyboard.type("S S");
  assert.equal(Number(await readout(page, "cycles")), before + 2);
  assert.equal(await page.$eval("#pause", (e) => e.textContent), "Resume");
  const unlabelled = await page.$$eval("input, select, output, button", (all) =>
    all.filter((e) => !e.hidden && !(e.labels?.length) && !e.textContent.trim() && !e.getAttribute("aria-label")).map((e) => e.id));
  assert.deepEqual(unlabelled, []);
});

await check("German from the browser's language", async (page) => {
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, "languages", { get: () => ["de-DE", "de"] });
  });
  await page.goto(`${origin}/index.html?seed=5`);
  await running(page);
  assert.equal(await page.$eval("label[for=target]", (e) => e.textContent), "Ziel");
  assert.equal(await page.$eval("#plague", (e) => e.textContent), "Pest");
  await page.waitForFunction(() => document.getElementById("fitness").value !== "");
  assert.match(await readout(page, "fitness"), /^-?\d+,\d\d$/);
});

await check("a run steered and saved in the page replays in kelvor-sim and in the page", async (page) => {
  await page.goto(`${origin}/index.html?seed=2024`);
  await running(page);
  await page.click("#pause");
  const start = Number(await readout(page, "cycles"));
  const end = start + 115;
  const steer = async (steps) => { for (let i = 0; i < steps; i++) await page.keyboard.press("s"); };
  await page.focus("#tank");
  await steer(40);
  await page.click("#target", { clickCount: 3 });
  await page.keyboard.type("Zuppel was right!");
  await page.focus("#tank");
  await steer(25);
  await page.click("#food", { clickCount: 3 });
  await page.keyboard.type("150");
  await page.focus("#tank");
  await steer(30);
  await page.click("#plague");
  await page.focus("#tank");
  await steer(20);
  assert.equal(Number(await readout(page, "cycles")), end);
  const saved = await page.evaluate(() => kelvorPage.run.runFile());
  const shown = await shownDump(page);
  const dir = mkdtempSync(join(tmpdir(), "kelvor-run-"));
  const file = join(dir, "saved.kelvor-run");
  writeFileSync(file, saved);
  try {
    assert.match(saved, new RegExp(`^kelvor-run \\d+\n(#.*\n)*seed 2024\ncycles ${end}\n`));
    assert.match(saved, /\n\d+ target "Zuppel was right!"\n/);
    assert.equal(shown, lastCycle(sim("--replay", file, "--dump"), end));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  // Opened in a fresh page, the run comes back paused at its last cycle, the same critters.
  await page.goto(`${origin}/index.html?seed=9`);
  await running(page);
  assert.equal(await page.evaluate((t) => kelvorPage.openText(t, "saved.kelvor-run"), saved), true);
  assert.equal(Number(await readout(page, "cycles")), end);
  assert.equal(await page.$eval("#pause", (e) => e.textContent), "Resume");
  assert.equal(await page.$eval("#target", (e) => e.value), "Zuppel was right!");
  const reopened = await shownDump(page);
  assert.equal(reopened, shown);
  // A file written by hand, with the model's constants changed, replays as kelvor-sim replays it.
  const byHand = "kelvor-run 1\nseed 77\ncycles 90\ntarget \"Hello, class.\"\nfood 300\ntank 500x300\n" +
                 "mutation 0.3\nsurvivors 9\n30 plague\n45 tank 643x344\n60 food \"$50\"\n";
  const handDir = mkdtempSync(join(tmpdir(), "kelvor-run-"));
  try {
    writeFileSync(join(handDir, "by-hand.kelvor-run"), byHand);
    assert.equal(await page.evaluate((t) => kelvorPage.openText(t, "by-hand.kelvor-run"), byHand), true);
    const handShown = await shownDump(page);
    assert.equal(handShown, lastCycle(sim("--replay", join(handDir, "by-hand.kelvor-run"), "--dump"), 90));
    assert.match(await page.evaluate(() => kelvorPage.run.runFile()), /\nmutation 0\.3\nsurvivors 9\n/);
  } finally {
    rmSync(handDir, { recursive: true, force: true });
  }
  // A bad file is refused with its line, and the run goes on as it was.
  assert.equal(await page.evaluate(() => kelvorPage.openText("kelvor-run 1\nseed x\n", "bad.kelvor-run")), false);
  assert.match(await page.$eval("#status", (e) => e.textContent), /bad\.kelvor-run: line 2/);
  assert.equal(Number(await readout(page, "cycles")), 90);
});

await check("selection switched off and on in the page is kept in the saved run, which replays exactly", async (page) => {
  await page.goto(`${origin}/index.html?seed=31`);
  await running(page);
  await page.click("#pause");
  const start = Number(await readout(page, "cycles"));
  const steer = async (steps) => {
    await page.focus("#tank");
    for (let i = 0; i < steps; i++) await page.keyboard.press("s");
  };
  const checked = () => page.$eval("#selection", (e) => e.checked);
  await steer(30);
  // Off with its access key, on again with Space on the check box, off again with a click.
  await pressAccessKey(page, "l");
  assert.equal(await checked(), false, "Alt+L left selection on");
  await steer(60);
  await page.focus("#selection");
  await page.keyboard.press("Space");
  assert.equal(await checked(), true);
  await steer(20);
  await page.click("#selection");
  await steer(10);
  const end = start + 120;
  assert.equal(Number(await readout(page, "cycles")), end);
  const saved = await page.evaluate(() => kelvorPage.run.runFile());
  const shown = await shownDump(page);
  assert.match(saved, new RegExp(`\n${start + 31} selection off\n${start + 91} selection on\n${start + 111} selection off\n`));
  const dir = mkdtempSync(join(tmpdir(), "kelvor-run-"));
  try {
    writeFileSync(join(dir, "saved.kelvor-run"), saved);
    assert.equal(shown, lastCycle(sim("--replay", join(dir, "saved.kelvor-run"), "--dump"), end));
    // The switches made the run: without them it replays to other critters.
    writeFileSync(join(dir, "unswitched.kelvor-run"), saved.replace(/^\d+ selection (on|off)\n/gm, "").replace(/^end 3$/m, "end 0"));
    assert.notEqual(shown, lastCycle(sim("--replay", join(dir, "unswitched.kelvor-run"), "--dump"), end));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  // Opened again, the run is where it was with selection off; a new run keeps it off from its
  // first cycle.
  await page.goto(`${origin}/index.html?seed=9`);
  await running(page);
  assert.equal(await checked(), true);
  assert.equal(await page.evaluate((t) => kelvorPage.openText(t, "saved.kelvor-run"), saved), true);
  assert.equal(await checked(), false);
  assert.equal(await shownDump(page), shown);
  await page.focus("#tank");
  await page.keyboard.press("n");
  await page.click("#seed", { clickCount: 3 });
  await page.keyboard.type("5");
  await page.click("#start-run");
  assert.equal(await checked(), false);
  assert.match(await page.evaluate(() => kelvorPage.run.runFile()), /\nseed 5\n(.*\n)*1 selection off\n/);
});

await check("once loaded, the page opens again and runs offline", async (page) => {
  await page.goto(`${origin}/index.html?seed=4`);
  await running(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  try {
    await page.reload();
    await running(page);
    await page.waitForFunction(() => Number(document.getElementById("cycles").value) >= 3);
  } finally {
    await page.setOfflineMode(false);
  }
});

await check("a screenshot of the running page", async (page) => {
  await page.setViewport({ width: 1060, height: 860 });
  await page.goto(`${origin}/index.html?seed=11`);
  await running(page);
  await page.waitForFunction(() => Number(document.getElementById("cycles").value) >= 60, { timeout: 20000 });
  await page.screenshot({ path: screenshotPath });
});

await chromium.close();
server.close();
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);

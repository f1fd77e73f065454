// Kelvor in a web page: the model runs in WebAssembly (kelvor.js, kelvor.wasm) and this script
// only translates between it and the page, as the desktop's windows do with Qt. With
// ?dump=1 the page runs ?cycles= cycles of ?seed= without drawing and shows, in <pre id="dump">,
// what kelvor-sim --dump writes for the last of them.
"use strict";
(function () {
  const params = new URLSearchParams(location.search);
  const tankWidth = 643;
  const tankHeight = 344;
  const navy = "#000080";
  const $ = (id) => document.getElementById(id);

  // ---- Language ----------------------------------------------------------------------------
  function chooseLanguage() {
    const wanted = params.has("lang") ? [params.get("lang")] : navigator.languages || [navigator.language];
    for (const tag of wanted) {
      const base = String(tag || "").toLowerCase().split("-")[0];
      if (KelvorTexts[base]) return base;
    }
    return "en";
  }
  const language = chooseLanguage();
  const texts = KelvorTexts[language];
  function say(key, ...values) {
    let text = texts[key] ?? KelvorTexts.en[key];
    values.forEach((value, i) => { text = text.replace(`{${i}}`, value); });
    return text;
  }
  function applyTexts() {
    document.documentElement.lang = language;
    for (const e of document.querySelectorAll("[data-text]")) e.textContent = say(e.dataset.text);
    for (const e of document.querySelectorAll("[data-title]")) e.title = say(e.dataset.title);
    for (const e of document.querySelectorAll("[data-label]")) e.setAttribute("aria-label", say(e.dataset.label));
    $("help-text").innerHTML = say("helpHtml");
  }
  // As the language writes it; asking Intl would load its locale data, tens of milliseconds
  // before the first picture.
  const decimalSeparator = say("decimalSeparator");

  // The model's texts are Latin-1 bytes: each byte is the character of that code.
  function latin1(bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    }
    return text;
  }

  function seedFromClock() {
    const word = new Uint32Array(1);
    crypto.getRandomValues(word);
    return word[0];
  }
  function readSeed(text) {
    const t = String(text).trim();
    if (!/^\d{1,10}$/.test(t) || Number(t) > 4294967295) return null;
    return Number(t);
  }

  // ---- The dump: the exactness check against kelvor-sim ------------------------------------
  function showDump(kelvor) {
    const seed = readSeed(params.get("seed") ?? "") ?? seedFromClock();
    const cycles = Math.max(0, Number.parseInt(params.get("cycles") ?? "1000", 10) || 0);
    const run = new kelvor.Run(seed, params.get("target") ?? "Zuppel was wrong.",
                               params.get("food") ?? "80", tankWidth, tankHeight);
    for (let i = 0; i < cycles; i++) run.tick();
    const pre = $("dump");
    pre.textContent = latin1(run.dump());
    pre.hidden = false;
    run.delete();
    document.body.dataset.state = "dumped";
  }

  // ---- The running page -------------------------------------------------------------------

  // Every byte's glyph in the labels' bold font, white on black in a cell of 8 x 15 pixels,
  // the extent a byte has in a label: the coverage the model's painter draws labels with.
  // The glyphs are drawn apart, each squeezed to the cell's width, and read as far as their
  // cells reach, which cuts each to its cell as a clip would.
  function glyphMasks() {
    const cellWidth = 8, cellHeight = 15;
    const pitchX = 12, pitchY = 20;
    const canvas = document.createElement("canvas");
    canvas.width = 16 * pitchX;
    canvas.height = 16 * pitchY;
    const c = canvas.getContext("2d", { willReadFrequently: true });
    c.fillStyle = "#000";
    c.fillRect(0, 0, canvas.width, canvas.height);
    c.fillStyle = "#fff";
    c.font = "bold 12px 'DejaVu Sans', Tahoma, Verdana, sans-serif";
    c.textBaseline = "top";
    c.textAlign = "center";
    for (let byte = 33; byte < 256; byte++) {
      if (byte >= 127 && byte < 160) continue;
      const x = (byte % 16) * pitchX, y = Math.floor(byte / 16) * pitchY;
      c.fillText(String.fromCharCode(byte), x + cellWidth / 2, y + 1, cellWidth);
    }
    const image = c.getImageData(0, 0, canvas.width, canvas.height).data;
    const masks = new Uint8Array(256 * cellWidth * cellHeight);
    for (let byte = 0; byte < 256; byte++) {
      const x0 = (byte % 16) * pitchX, y0 = Math.floor(byte / 16) * pitchY;
      for (let y = 0; y < cellHeight; y++) {
        for (let x = 0; x < cellWidth; x++) {
          masks[(byte * cellHeight + y) * cellWidth + x] = image[((y0 + y) * canvas.width + x0 + x) * 4];
        }
      }
    }
    return masks;
  }
  class Page {
    constructor(kelvor, glyphs) {
      this.kelvor = kelvor;
      // A link may set the start: ?seed=, ?target=, ?food=, ?speed= (0: as fast as it goes).
      if (params.has("target")) $("target").value = params.get("target");
      if (params.has("food")) $("food").value = params.get("food");
      if ([...$("speed").options].some((o) => o.value === params.get("speed"))) $("speed").value = params.get("speed");
      this.tank = $("tank");
      this.context = this.tank.getContext("2d", { alpha: false });
      this.chart = new KelvorChart($("chart"));
      this.glyphs = glyphs;
      this.paused = false;
      this.speed = Number($("speed").value);
      this.lastTick = performance.now();
      this.dirty = true;
      this.start(readSeed(params.get("seed") ?? "") ?? seedFromClock());
      this.wire();
      this.showPaused();
      this.draw();
      requestAnimationFrame((now) => this.frame(now));
    }

    start(seed) {
      if (this.run) this.run.delete();
      this.seed = seed;
      this.run = new this.kelvor.Run(seed, $("target").value, $("food").value, tankWidth, tankHeight);
      // A new run keeps selection as it is switched, recorded from its first cycle.
      this.run.setSelection($("selection").checked);
      this.run.setGlyphs(this.glyphs);
      this.chart.clear();
      this.record();
      this.dirty = true;
    }

    wire() {
      $("target").addEventListener("input", () => { this.run.changeTargetText($("target").value); this.edited(); });
      $("food").addEventListener("input", () => { this.run.changeFoodText($("food").value); this.edited(); });
      $("plague").addEventListener("click", () => { this.run.plague(); this.edited(); });
      $("selection").addEventListener("change", () => { this.run.setSelection($("selection").checked); this.edited(); });
      $("pause").addEventListener("click", () => this.setPaused(!this.paused));
      $("step").addEventListener("click", () => this.step());
      $("speed").addEventListener("change", () => { this.speed = Number($("speed").value); this.lastTick = performance.now(); });
      $("new-run").addEventListener("click", () => this.askNewRun());
      $("new-run-dialog").addEventListener("close", () => this.newRunChosen());
      $("save-run").addEventListener("click", () => this.saveRun());
      $("open-run").addEventListener("click", () => $("open-file").click());
      $("open-file").addEventListener("change", () => this.openRun());
      $("help-button").addEventListener("click", () => $("help-dialog").showModal());
      document.addEventListener("keydown", (e) => this.key(e));
    }

    // Keys act on the run only where they cannot be typing: never in the target or the food.
    key(e) {
      if (e.key === "F1") {
        e.preventDefault();
        $("help-dialog").showModal();
        return;
      }
      const where = e.target;
      const typing = where instanceof HTMLInputElement || where instanceof HTMLSelectElement ||
                     where instanceof HTMLTextAreaElement || where instanceof HTMLButtonElement;
      if (typing || e.altKey || e.ctrlKey || e.metaKey || document.querySelector("dialog[open]")) return;
      if (e.key === " ") this.setPaused(!this.paused);
      else if (e.key === "s" || e.key === "S") this.step();
      else if (e.key === "n" || e.key === "N") this.askNewRun();
      else return;
      e.preventDefault();
    }

    edited() {
      this.chart.mark(this.run.cycles() + 1);
      this.dirty = true;
    }

    setPaused(paused) {
      this.paused = paused;
      this.lastTick = performance.now();
      this.showPaused();
    }

    showPaused() {
      const pause = $("pause");
      pause.textContent = say(this.paused ? "resume" : "pause");
      pause.setAttribute("aria-pressed", String(this.paused));
      $("step").disabled = !this.paused;
      $("paused-note").hidden = !this.paused;
      document.title = this.paused ? `Kelvor (${say("pausedNote")})` : "Kelvor";
    }

    step() {
      if (!this.paused) return;
      this.tick();
      this.draw();
    }

    tick() {
      this.run.tick();
      this.record();
      this.dirty = true;
    }

    record() {
      const r = this.run;
      this.chart.record(r.cycles(), r.averageFitness(), r.bestFitness(), r.population(), r.target().length);
    }

    frame(now) {
      if (!this.paused) {
        if (this.speed === 0) {
          // As fast as it goes: cycles for most of a frame, then one picture.
          const until = now + 12;
          do this.tick(); while (performance.now() < until);
        } else {
          const interval = 100 / this.speed;
          let due = Math.floor((now - this.lastTick) / interval);
          if (due > 0) {
            // A page that fell behind (a busy machine, a hidden tab) does not race to catch up.
            if (due > 4) { due = 4; this.lastTick = now; } else this.lastTick += due * interval;
            for (let i = 0; i < due; i++) this.tick();
          }
        }
      }
      if (this.dirty) this.draw();
      requestAnimationFrame((t) => this.frame(t));
    }

    draw() {
      this.dirty = false;
      this.showReadouts();
      const pixels = this.run.paint();
      const picture = new ImageData(new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length),
                                    tankWidth, tankHeight);
      this.context.putImageData(picture, 0, 0);
      this.chart.draw();
      if (!this.drawnOnce) {
        this.drawnOnce = true;
        performance.mark("kelvor-tank-drawn");
      }
    }

    showReadouts() {
      const r = this.run;
      $("fitness").value = r.averageText(decimalSeparator);
      $("population").value = String(r.population());
      $("births").value = r.births() > 0 ? String(r.births()) : "";
      $("cycles").value = String(r.cycles());
    }

    askNewRun() {
      $("seed").value = String(seedFromClock());
      $("seed-error").textContent = "";
      $("new-run-dialog").showModal();
    }

    newRunChosen() {
      if ($("new-run-dialog").returnValue !== "start") return;
      const seed = readSeed($("seed").value);
      if (seed === null) {
        $("seed-error").textContent = say("seedError");
        $("new-run-dialog").showModal();
        return;
      }
      this.start(seed);
    }

    saveRun() {
      const name = `kelvor-seed${this.seed}-cycle${this.run.cycles()}.kelvor-run`;
      const blob = new Blob([this.run.runFile()], { type: "text/plain;charset=utf-8" });
      const link = document.createElement("a");
      link.href = URL.createObjectURL(blob);
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
      this.status(say("saved", name), false);
    }

    async openRun() {
      const file = $("open-file").files[0];
      $("open-file").value = "";
      if (!file) return;
      const text = await file.text();
      this.openText(text, file.name);
    }

    // A run file's text: replayed to its last cycle and paused, or refused with the current
    // run kept.
    openText(text, name) {
      const problem = this.run.open(text);
      if (problem) {
        this.status(say("openError", name, problem), true);
        return false;
      }
      this.seed = this.run.seed();
      $("target").value = this.run.targetText();
      $("food").value = this.run.foodText();
      $("selection").checked = this.run.selectionOn();
      this.chart.clear();
      this.record();
      this.setPaused(true);
      this.dirty = true;
      this.status(say("opened", name, this.run.cycles()), false);
      return true;
    }

    status(text, isError) {
      const s = $("status");
      s.textContent = text;
      s.classList.toggle("error", isError);
    }
  }

  // The model is fetched (the page asks for it first thing), compiled and started while the
  // page puts in its texts and draws the glyphs: the first picture waits for the slower of the
  // two, not for both.
  const model = KelvorModule();
  applyTexts();
  $("status").textContent = say("loading");
  const dumping = params.get("dump") === "1";
  const glyphs = dumping ? null : glyphMasks();
  model.then((kelvor) => {
    $("status").textContent = "";
    if (dumping) {
      showDump(kelvor);
      return;
    }
    window.kelvorPage = new Page(kelvor, glyphs);
    document.body.dataset.state = "running";
    keepForOffline();
  });

  // Kept by a service worker, the page opens again offline; browsers allow one over https and
  // on this machine's own addresses only, and never for a page opened as a file. It fetches
  // the page's files once more to keep them, so only once the tank is drawn.
  function keepForOffline() {
    if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
      navigator.serviceWorker.register("offline.js").catch(() => {});
    }
  }
})();

// The live chart: the run's average and best fitness with the target's length as a guide, and
// below them the population, over every cycle so far. It keeps at most a few thousand points:
// when full, every other point goes and points are taken half as often, so a long run still
// fits and its start stays in view.
"use strict";
class KelvorChart {
  constructor(canvas) {
    this.canvas = canvas;
    this.clear();
  }

  clear() {
    this.points = [];
    this.marks = [];
    this.every = 1;
  }

  static get capacity() { return 2000; }
  // The page's own, which the browser has already found by the time the chart is drawn.
  static get font() { return "12px 'DejaVu Sans', Tahoma, Verdana, sans-serif"; }

  // After each cycle; events is whether an edit or plague took effect before it.
  record(cycle, average, best, population, targetLength) {
    if (cycle % this.every === 0) {
      this.points.push({ cycle, average, best, population, targetLength });
      if (this.points.length >= KelvorChart.capacity) {
        this.points = this.points.filter((_, i) => i % 2 === 0);
        this.every *= 2;
      }
    }
  }

  mark(cycle) {
    if (this.marks[this.marks.length - 1] !== cycle) {
      this.marks.push(cycle);
    }
  }

  draw() {
    const c = this.canvas.getContext("2d");
    const w = this.canvas.width;
    const h = this.canvas.height;
    c.fillStyle = "#ffffff";
    c.fillRect(0, 0, w, h);
    const left = 56, right = w - 12;
    const upper = { top: 10, bottom: Math.round(h * 0.62) };
    const lower = { top: upper.bottom + 18, bottom: h - 22 };
    const pts = this.points;
    if (pts.length === 0) return;
    const first = pts[0].cycle;
    const last = Math.max(pts[pts.length - 1].cycle, first + 1);
    const x = (cycle) => left + ((cycle - first) / (last - first)) * (right - left);

    let lo = 0, hi = 1;
    for (const p of pts) {
      lo = Math.min(lo, p.average, p.best);
      hi = Math.max(hi, p.best, p.targetLength);
    }
    let popHi = 1;
    for (const p of pts) popHi = Math.max(popHi, p.population);

    this.axes(c, upper, left, right, lo, hi);
    this.axes(c, lower, left, right, 0, popHi);
    c.font = KelvorChart.font;
    c.fillStyle = "#333";
    c.textAlign = "center";
    c.fillText(String(first), left, h - 6);
    c.fillText(String(last), right, h - 6);

    c.strokeStyle = "#999";
    c.setLineDash([4, 3]);
    for (const m of this.marks) {
      if (m < first || m > last) continue;
      c.beginPath();
      c.moveTo(x(m), upper.top);
      c.lineTo(x(m), lower.bottom);
      c.stroke();
    }
    const y = (box, min, max) => (v) => box.bottom - ((v - min) / (max - min)) * (box.bottom - box.top);
    this.line(c, pts, x, y(upper, lo, hi), "targetLength", "#2a8a2a", [2, 3]);
    this.line(c, pts, x, y(upper, lo, hi), "best", "#e07000", [6, 4]);
    this.line(c, pts, x, y(upper, lo, hi), "average", "#1a3a8a", []);
    this.line(c, pts, x, y(lower, 0, popHi), "population", "#7a4a9a", []);
  }

  axes(c, box, left, right, min, max) {
    c.setLineDash([]);
    c.strokeStyle = "#bbb";
    c.lineWidth = 1;
    c.strokeRect(left, box.top, right - left, box.bottom - box.top);
    c.font = KelvorChart.font;
    c.fillStyle = "#333";
    c.textAlign = "right";
    const format = (v) => Number.isInteger(v) ? String(v) : v.toFixed(1);
    c.fillText(format(max), left - 4, box.top + 10);
    c.fillText(format(min), left - 4, box.bottom);
  }

  line(c, pts, x, y, key, colour, dash) {
    c.setLineDash(dash);
    c.strokeStyle = colour;
    c.lineWidth = 2;
    c.beginPath();
    pts.forEach((p, i) => (i === 0 ? c.moveTo(x(p.cycle), y(p[key])) : c.lineTo(x(p.cycle), y(p[key]))));
    c.stroke();
    c.setLineDash([]);
  }
}

#!/usr/bin/env python3
"""kelvor-sweep --plot read back as a reader of the slide would: a line and a band for each
condition that say its mean and interval, the legend naming them, and with --until a lane for
each condition whose box, median and count are the summary's."""
import json
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SWEEP = sys.argv.pop(1)
NS = "{http://www.w3.org/2000/svg}"


def render(*args):
    with tempfile.TemporaryDirectory() as folder:
        chart, summary = os.path.join(folder, "c.svg"), os.path.join(folder, "s.jsonl")
        subprocess.run([SWEEP, *args, "--plot", chart, "--summary", summary], check=True,
                       capture_output=True, timeout=600)
        with open(summary) as file:
            records = [json.loads(line) for line in file]
        return ET.parse(chart).getroot(), records


def group(root, name):
    found = root.find(f".//{NS}g[@id='{name}']")
    assert found is not None, name
    return found


def points(element):
    return [tuple(map(float, p.split(","))) for p in element.get("points").split()]


def texts(element, css):
    return [t.text for t in element.iter(NS + "text") if t.get("class") == css]


def frame(panel):
    rect = panel.findall(NS + "rect")[-1]  # the frame; a lane's box is within the lane
    left, top = float(rect.get("x")), float(rect.get("y"))
    return left, top, left + float(rect.get("width")), top + float(rect.get("height"))


def value_scale(panel):
    """From pixels to values on the panel's vertical axis, read off two of its ticks."""
    ticks = [(float(t.get("y")), float(t.text)) for t in panel.find(f"{NS}g[@class='y-ticks']")]
    (y0, v0), (y1, v1) = ticks[0], ticks[-1]
    offset = 15 * 0.35  # tick labels sit a third of their size below their grid line
    return lambda y: v0 + (y + offset - (y0)) * (v1 - v0) / (y1 - y0)


class Chart(unittest.TestCase):
    def test_means_and_intervals_of_each_condition(self):
        root, records = render("--seeds", "1..12", "--cycles", "1500", "--every", "1500",
                               "--vary", "selection=on,off", "--vary", "food=60,250")
        labels = ["selection=on, food=60", "selection=on, food=250",
                  "selection=off, food=60", "selection=off, food=250"]
        self.assertEqual(texts(group(root, "legend"), "legend-label"), labels)
        panel = group(root, "fitness-panel")
        left, top, right, bottom = frame(panel)
        lines = list(group(root, "means").iter(NS + "polyline"))
        bands = list(group(root, "intervals").iter(NS + "polygon"))
        self.assertEqual(len(lines), 4)
        self.assertEqual(len(bands), 4)
        self.assertEqual(len({line.get("stroke") for line in lines}), 4, "each its own colour")
        scale = value_scale(panel)
        means = {(r["selection"], r["food_text"]): r for r in records
                 if r["record"] == "condition_summary" and r["measure"] == "avg_fitness"}
        for line, band, label in zip(lines, bands, labels):
            line_points, band_points = points(line), points(band)
            for x, y in line_points + band_points:
                self.assertTrue(left - 0.1 <= x <= right + 0.1 and top - 0.1 <= y <= bottom + 0.1)
            self.assertEqual(line_points[0][0], left)
            self.assertEqual(line_points[-1][0], right)
            # The last point is the mean of the runs' final average fitness, within the
            # one-decimal pixels; the band around it is the summary's interval.
            selection, food = label.replace("selection=", "").replace(" food=", "").split(",")
            summary = means[(selection, food)]
            pixel = abs(scale(0) - scale(1))
            self.assertAlmostEqual(scale(line_points[-1][1]), summary["mean"], delta=pixel)
            high = band_points[len(band_points) // 2 - 1][1]
            low = band_points[len(band_points) // 2][1]
            self.assertAlmostEqual(scale(high), summary["ci95_high"], delta=pixel)
            self.assertAlmostEqual(scale(low), summary["ci95_low"], delta=pixel)
        for element in root.iter(NS + "text"):
            self.assertGreaterEqual(float(element.get("font-size")), 14)

    def test_until_lanes_say_when_and_how_many(self):
        root, records = render("--seeds", "1..10", "--cycles", "2500", "--every", "2500",
                               "--target", "Hi", "--until", "best=target", "--vary", "food=40,200")
        until = [r for r in records if r["record"] == "condition_summary"
                 and r["measure"] == "until_cycle"]
        self.assertTrue(any(r["n"] > 0 for r in until))
        panel = group(root, "until-panel")
        self.assertEqual(texts(panel, "lane-label"), ["food=40", "food=200"])
        self.assertEqual(texts(panel, "reached-count"), [f"{r['n']}/{r['runs']}" for r in until])
        left, _, right, _ = frame(panel)
        lanes = panel.findall(f"{NS}g[@class='lane']")
        self.assertEqual(len(lanes), 2)
        for lane, summary in zip(lanes, until):
            lines = lane.findall(NS + "line")
            if summary["n"] == 0:
                self.assertEqual(lines, [])
                continue
            median = [l for l in lines if l.get("stroke-width") == "3.5"][0]
            self.assertAlmostEqual(float(median.get("x1")), left + summary["median"] / 2500 * (right - left), delta=0.1)
            ticks = [l for l in lines if l.get("stroke-width") == "1.0"]
            self.assertEqual(len(ticks), summary["n"], "a tick for each run that met it")
        self.assertIn("until best=target", root.find(NS + "title").text)


if __name__ == "__main__":
    unittest.main(verbosity=2)

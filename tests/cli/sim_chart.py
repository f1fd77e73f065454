#!/usr/bin/env python3
"""kelvor-sim --plot read back as a slide reader would: two panels each with its own grid, the
fitness lines told apart, the target's length labelled at every change, events across both."""
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SIM = sys.argv.pop(1)
NS = "{http://www.w3.org/2000/svg}"

# Every 5th cycle is sampled over 5000 cycles; the events fall between samples on purpose.
# The two targets at 3001 leave the second in force.
TARGETS = {1234: "Hello", 3001: "This one is longer."}
ARGS = ["--seed", "11", "--cycles", "5000", "--every", "5000",
        "--at", "700:plague", "--at", "1234:target=Hello", "--at", "1240:food=200",
        "--at", "1250:tank=300x200", "--at", "3001:target=xy",
        "--at", "3001:target=This one is longer.", "--at", "4998:plague"]
EVENT_CYCLES = [700, 1234, 1240, 1250, 3001, 3001, 4998]


def render(args):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "run.svg")
        subprocess.run([SIM, *args, "--plot", path], check=True, capture_output=True, timeout=600)
        return ET.parse(path).getroot()


def points(polyline):
    return [tuple(map(float, p.split(","))) for p in polyline.get("points").split()]


def box(panel):
    frame = panel.find(NS + "rect")
    left, top = float(frame.get("x")), float(frame.get("y"))
    return left, top, left + float(frame.get("width")), top + float(frame.get("height"))


def font_size(element, parents):
    while element is not None:
        if element.get("font-size"):
            return float(element.get("font-size"))
        style = re.search(r"font-size:\s*([\d.]+)", element.get("style", ""))
        if style:
            return float(style.group(1))
        element = parents.get(element)
    return 16.0  # what a browser takes when nothing says


class Chart(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.svg = render(ARGS)
        cls.parents = {child: parent for parent in cls.svg.iter() for child in parent}
        cls.groups = {g.get("id"): g for g in cls.svg.iter(NS + "g") if g.get("id")}
        cls.panels = [g for g in cls.svg.iter(NS + "g") if g.get("class") == "panel"]

    def cycle_to_x(self):
        """The cycle scale, read off the lower panel's tick labels."""
        ticks = self.groups["population-panel"].find(f"{NS}g[@class='x-ticks']")
        pairs = [(float(t.text), float(t.get("x"))) for t in ticks.iter(NS + "text")]
        (c0, x0), (c1, x1) = pairs[0], pairs[-1]
        return lambda cycle: x0 + (cycle - c0) * (x1 - x0) / (c1 - c0)

    def test_two_panels_one_above_the_other_on_one_cycle_axis(self):
        self.assertEqual([p.get("id") for p in self.panels], ["fitness-panel", "population-panel"])
        upper, lower = (box(p) for p in self.panels)
        self.assertLess(upper[3], lower[1], "the fitness panel ends above the population panel")
        self.assertEqual((upper[0], upper[2]), (lower[0], lower[2]))
        self.assertIsNone(self.groups["fitness-panel"].find(f"{NS}g[@class='x-ticks']"),
                          "the cycle ticks are shown once, under the lower panel")

    def test_each_panel_has_its_own_grid_meeting_its_ticks(self):
        for panel in self.panels:
            left, top, right, bottom = box(panel)
            grid = panel.find(f"{NS}g[@class='grid']")
            rows = sorted({float(l.get("y1")) for l in grid.iter(NS + "line") if l.get("y1") == l.get("y2")})
            ticks = panel.find(f"{NS}g[@class='y-ticks']").findall(NS + "text")
            self.assertGreaterEqual(len(ticks), 3, panel.get("id"))
            self.assertEqual(len(rows), len(ticks), panel.get("id"))
            for line in grid.iter(NS + "line"):
                for y in (float(line.get("y1")), float(line.get("y2"))):
                    self.assertTrue(top - 0.05 <= y <= bottom + 0.05, (panel.get("id"), y))
            for tick in ticks:
                # The label's middle, a third of its size above the baseline, is on a grid line.
                middle = float(tick.get("y")) - 0.35 * font_size(tick, self.parents)
                self.assertLess(min(abs(middle - y) for y in rows), 0.2, (panel.get("id"), tick.text))
                self.assertLess(float(tick.get("x")), left)

    def test_each_series_stays_in_its_panel(self):
        for series, panel in (("average-fitness", "fitness-panel"), ("best-fitness", "fitness-panel"),
                              ("target-length", "fitness-panel"), ("population", "population-panel")):
            left, top, right, bottom = box(self.groups[panel])
            self.assertIs(self.parents[self.groups[series]], self.groups[panel], series)
            for x, y in points(self.groups[series].find(NS + "polyline")):
                self.assertTrue(left - 0.05 <= x <= right + 0.05 and top - 0.05 <= y <= bottom + 0.05,
                                (series, x, y))

    def test_the_population_axis_reaches_the_largest_population(self):
        ticks = self.groups["population-panel"].find(f"{NS}g[@class='y-ticks']").findall(NS + "text")
        values = [float(t.text.replace("k", "e3").replace("M", "e6")) for t in ticks]
        self.assertEqual(values[0], 0)
        highest = min(y for _, y in points(self.groups["population"].find(NS + "polyline")))
        self.assertGreaterEqual(highest, box(self.groups["population-panel"])[1] - 0.05)

    def test_no_text_is_smaller_than_14_px(self):
        texts = list(self.svg.iter(NS + "text"))
        self.assertGreater(len(texts), 20)
        for text in texts:
            self.assertGreaterEqual(font_size(text, self.parents), 14, text.text)

    def test_average_and_best_differ_in_dash_and_colour(self):
        average = self.groups["average-fitness"].find(NS + "polyline")
        best = self.groups["best-fitness"].find(NS + "polyline")
        self.assertNotEqual(average.get("stroke-dasharray", "none"), best.get("stroke-dasharray", "none"))
        self.assertNotEqual(average.get("stroke"), best.get("stroke"))
        legend = self.groups["legend"]
        keys = {t.text: line for t, line in zip(legend.iter(NS + "text"), legend.iter(NS + "line"))}
        self.assertEqual(keys["average fitness"].get("stroke-dasharray"), average.get("stroke-dasharray"))
        self.assertEqual(keys["best fitness"].get("stroke-dasharray"), best.get("stroke-dasharray"))

    def test_every_target_event_labels_the_guide_with_its_new_length(self):
        x_of = self.cycle_to_x()
        fitness = self.groups["fitness-panel"]
        labels = [t for t in self.groups["target-length"].iter(NS + "text")
                  if t.get("class") == "target-length-label"]
        lengths = [int(re.fullmatch(r"target length (\d+)", t.text).group(1)) for t in labels]
        self.assertEqual(lengths, [17] + [len(TARGETS[c]) for c in sorted(TARGETS)])
        guide = points(self.groups["target-length"].find(NS + "polyline"))
        steps = [(a[0], b[1]) for a, b in zip(guide, guide[1:]) if a[0] == b[0] and a[1] != b[1]]
        self.assertEqual(len(steps), len(TARGETS))
        for label, cycle, (step_x, level) in zip(labels[1:], sorted(TARGETS), steps):
            # The guide steps at the event's own cycle, though the run samples only every 5th.
            self.assertAlmostEqual(step_x, x_of(cycle), delta=0.1, msg=label.text)
            self.assertAlmostEqual(float(label.get("x")), step_x + 6, delta=1, msg=label.text)
            self.assertLess(float(label.get("y")), level, "the label sits above its level")
        self.assertLess(box(fitness)[1], min(float(t.get("y")) for t in labels) - 14)

    def test_markers_cross_both_panels_with_their_labels_above(self):
        x_of = self.cycle_to_x()
        upper, lower = (box(p) for p in self.panels)
        events = self.groups["events"]
        lines = events.findall(NS + "line")
        self.assertEqual(len(lines), len(EVENT_CYCLES))
        for line, cycle in zip(lines, EVENT_CYCLES):
            self.assertAlmostEqual(float(line.get("x1")), x_of(cycle), delta=0.15)
            self.assertEqual(line.get("x1"), line.get("x2"))
            self.assertLessEqual(float(line.get("y1")), upper[1])
            self.assertGreaterEqual(float(line.get("y2")), lower[3])
        labels = events.findall(NS + "text")
        self.assertEqual([t.text for t in labels],
                         ["plague", "target=Hello", "food=200", "tank=300x200", "target=xy",
                          "target=This one is longer.", "plague"])
        # In their own strip the events' labels keep clear of the guide's and the lines' labels.
        self.assertTrue(all(float(t.get("y")) < upper[1] for t in labels))
        # Crowded events go on rows of their own.
        self.assertGreater(len({t.get("y") for t in labels}), 1)


class Plain(unittest.TestCase):
    def test_without_events_the_guide_has_its_one_label(self):
        svg = render(["--seed", "11", "--cycles", "300"])
        labels = [t.text for t in svg.iter(NS + "text") if t.get("class") == "target-length-label"]
        self.assertEqual(labels, ["target length 17"])
        events = [g for g in svg.iter(NS + "g") if g.get("id") == "events"][0]
        self.assertEqual(len(events), 0)

    def test_latin1_text_arrives_as_utf8(self):
        svg = render(["--seed", "1", "--cycles", "20", "--target", "Caf\u00e9 <&>", "--at", "5:target=na\u00efve"])
        self.assertIn('target "Caf\u00e9 <&>"', svg.find(NS + "title").text)
        events = [g for g in svg.iter(NS + "g") if g.get("id") == "events"][0]
        self.assertEqual([t.text for t in events.iter(NS + "text")], ["target=na\u00efve"])


if __name__ == "__main__":
    unittest.main(verbosity=2)

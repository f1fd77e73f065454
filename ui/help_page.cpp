/*
 * Builds the help dialog entirely in its constructor: a rich-text browser filled from one HTML
 * string, with a Close button under it. The browser, button box and layout are all children of the
 * dialog, so Qt deletes them with it. Nothing here depends on the simulation, so the page can be
 * opened and closed at any point in a run.
 */
#include "help_page.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// Only the size the dialog opens at; the user can resize it afterwards. THelpActions reads it back
// through size() to place a new page beside another window, so it must be in force when the
// constructor returns.
constexpr QSize kPageSize(520, 560);
}

// Page is made in the initialiser list, so the body can use it at once, and the pointer browser()
// returns stays valid as long as the dialog does. With a parent the dialog is deleted along with
// it; with a null parent the caller has to delete it.
THelpPage::THelpPage(QWidget* parent) : QDialog(parent), Page(new QTextBrowser(this)) {
    setWindowTitle(tr("How Kelvor Works"));
    // A click on a link would otherwise make the browser load it in place of this page. The text
    // below holds no links; one added later would only emit anchorClicked and would need a
    // handler.
    Page->setOpenLinks(false);
    // The adjacent literals join into a single source string for tr, so changing any character
    // changes the key that translations are looked up by. The pieces break in mid-sentence: each
    // needs its own space at the join, and tags opened in one may close in another. Key names,
    // speeds and counts are plain text here, so a change to the controls or the model has to be
    // repeated by hand.
    Page->setHtml(tr(
        "<h2>How Kelvor works</h2><p>Each label drifting in the tank is a <b>critter</b>: a short "
        "string, its genome. The run starts from one critter, <i>a</i>, and at speed 1x the "
        "program runs ten <b>cycles</b> a second. Over many cycles the strings drift toward the "
        "sentence you type as the <b>Target</b>, although no critter is ever told what it "
        "is.</p><h3>Fitness</h3><p>A critter's fitness is the target's length less the number of "
        "edits (letters put in, taken out or changed) that turn its string into the target; a "
        "letter in the wrong case costs half an edit. A critter that spells the target exactly "
        "scores the target's length, the best there is. The <b>Fitness</b> read-out is the "
        "average over all critters. A <b>negative fitness</b> means the strings need more edits "
        "than the target has letters: they are still further from the target than an empty string "
        "is, as at the start of a run with a long target.</p><h3>One cycle</h3><ol><li>The "
        "average fitness is worked out.</li><li><b>Births</b>: every critter with enough energy "
        "splits in two. One child in ten carries one random edit; every child's colour shifts a "
        "little.</li><li><b>Feeding</b>: every critter gains the amount by which its fitness "
        "beats the average, plus its share of the <b>Food</b>, with some luck either way, and "
        "pays its upkeep. Fitter critters gain energy and split sooner; the others starve. Food "
        "is shared among all, so more food keeps more critters alive. <b>Population</b> counts "
        "the critters fed in the last cycle.</li><li><b>Deaths</b>: critters out of energy die, "
        "and old critters die by chance.</li></ol><p>No critter aims at the target: the fitter "
        "ones simply leave more offspring. That is natural selection.</p><h3>The "
        "controls</h3><ul><li><b>Target</b>: type a new sentence; every critter is scored against "
        "it at once.</li><li><b>Food</b>: more food grows the population, less shrinks "
        "it.</li><li><b>Plague</b> (Alt+P) kills all but the five newest critters; watch their "
        "offspring fill the tank again.</li><li><b>Pause</b> and <b>Resume</b> (F5, or Space on "
        "the tank) hold and free the clock; <b>Step</b> (F6, or S on the tank) runs one cycle "
        "while paused.</li><li><b>New Run</b> (Ctrl+N) starts again from one critter with a seed "
        "you choose; the same seed, target and food give the same run again.</li><li><b>Speed</b> "
        "runs the cycles from half as fast to ten times as fast, or as fast as the computer "
        "can.</li><li><b>Selection</b>: unchecked, every critter gains its share of the food "
        "alone, whatever its fitness; the strings then drift at random and the average stays low. "
        "<b>Compare</b> runs such a twin beside the run, from the same seed, and draws its "
        "average on the chart.</li><li><b>Presets</b>, in the tank's menu, set up a scenario for "
        "a lesson and say what to watch for.</li></ul><h3>The tank</h3><p>Right-click the tank, "
        "or press the Menu key on it, for its menu. Click a label to open the <b>inspector</b>: "
        "it follows that critter and shows its string, fitness, energy and age, and its line of "
        "descent from the seed with each string lined up against the target. Ctrl+Plus and "
        "Ctrl+Minus make the labels larger or smaller for a projector, Ctrl+0 sets them back; the "
        "size is remembered. With <b>Read-outs Grow with Labels</b>, in the same menu, the "
        "control window grows with them, as far as the screen has room.</p><h3>The "
        "chart</h3><p>The <b>Live Chart</b> (C on the tank) plots "
        "the average fitness (solid) and the best (dashed) against the target's length (dotted), "
        "and the population below them. A dashed line marks each edit, plague and switch of "
        "selection; a sentence typed in one go makes one mark. The chart's menu saves it as SVG "
        "or PNG.</p><h3>Saving and opening</h3><p><b>Save Run</b> (Ctrl+S on the tank) keeps the "
        "seed and everything you did, cycle by cycle. <b>Open Run</b> (Ctrl+O), a run file "
        "dropped on the tank, or <i>kelvor FILE.kelvor-run</i> replays it to where it was saved, "
        "paused, ready to go on; kelvor-sim --replay FILE runs it without windows. The tank's "
        "menu also saves the tank as a picture and the run's statistics as CSV for a "
        "spreadsheet.</p><p>While the control window is minimised, its title on the taskbar shows "
        "the average fitness. Closing the control window ends the program.</p>"));
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The standard Close button has the reject role, so a click arrives as rejected, not accepted.
    // reject hides the dialog without deleting it, which lets THelpActions present the same page
    // again.
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Passing this installs the layout on the dialog. Widgets stack in the order added, and the
    // browser takes the spare height when the window grows.
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Page);
    Layout->addWidget(Buttons);
    // An explicit size keeps the first show from fitting the dialog to its size hint.
    resize(kPageSize);
}

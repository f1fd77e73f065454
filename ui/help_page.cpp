#include "help_page.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
constexpr QSize kPageSize(520, 560);
}

THelpPage::THelpPage(QWidget* parent) : QDialog(parent), Page(new QTextBrowser(this)) {
    setWindowTitle(tr("How Kelvor Works"));
    Page->setOpenLinks(false);
    Page->setHtml(
        tr("<h2>How Kelvor works</h2>"
           "<p>Each label drifting in the tank is a <b>critter</b>: a short string, its genome. "
           "The run starts from one critter, <i>a</i>, and ten times a second the program runs a "
           "<b>cycle</b>. Over many cycles the strings drift toward the sentence you type as the "
           "<b>Target</b>, although no critter is ever told what it is.</p>"
           "<h3>Fitness</h3>"
           "<p>A critter's fitness is the target's length less the number of edits (letters put "
           "in, taken out or changed) that turn its string into the target; a letter in the wrong "
           "case costs half an edit. A critter that spells the target exactly scores the target's "
           "length, the best there is. The <b>Fitness</b> read-out is the average over all "
           "critters.</p>"
           "<h3>One cycle</h3>"
           "<ol>"
           "<li>The average fitness is worked out.</li>"
           "<li><b>Births</b>: every critter with enough energy splits in two. One child in ten "
           "carries one random edit; every child's colour shifts a little.</li>"
           "<li><b>Feeding</b>: every critter gains the amount by which its fitness beats the "
           "average, plus its share of the <b>Food</b>, with some luck either way, and pays its "
           "upkeep. Fitter critters gain energy and split sooner; the others starve. Food is "
           "shared among all, so more food keeps more critters alive.</li>"
           "<li><b>Deaths</b>: critters out of energy die, and old critters die by chance.</li>"
           "</ol>"
           "<p>No critter aims at the target: the fitter ones simply leave more offspring. That "
           "is natural selection.</p>"
           "<h3>What you can do</h3>"
           "<ul>"
           "<li>Type a new <b>Target</b>: every critter is scored against it at once.</li>"
           "<li>Change the <b>Food</b> to grow or shrink the population.</li>"
           "<li><b>Plague</b> (Alt+P) kills all but the five newest critters; watch their "
           "offspring fill the tank again.</li>"
           "<li>Right-click the tank, or press the Menu key on it, for its menu: <b>Space</b> "
           "pauses and resumes, <b>S</b> runs one cycle while paused, <b>F1</b> opens this "
           "page.</li>"
           "</ul>"
           "<p>While the control window is minimised, its title on the taskbar shows the average "
           "fitness. Closing the control window ends the program.</p>"));
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Page);
    Layout->addWidget(Buttons);
    resize(kPageSize);
}

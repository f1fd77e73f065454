/*
 * Builds a dialog of fixed size with the application's icon beside a rich text about the program,
 * and an OK button below. The constructor does all the work, and Qt's parent links own the widgets
 * and layouts, so nothing is deleted by hand.
 */
#include "about_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "copyright_notice.h"
#include "kelvor/version.h"

namespace {
constexpr int kIconPixels = 64;
constexpr int kTextWidth = 360;
}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent), Text(new QLabel(this)) {
    setWindowTitle(tr("About Kelvor"));
    auto* Icon = new QLabel(this);
    Icon->setPixmap(QApplication::windowIcon().pixmap(kIconPixels));
    Icon->setAlignment(Qt::AlignTop);
    Text->setTextFormat(Qt::RichText);
    Text->setWordWrap(true);
    // A word-wrapped label's height depends on its width, so fixing the width gives the layout a
    // definite height to size the dialog by.
    Text->setFixedWidth(kTextWidth);
    Text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Both values go into one arg call, which fills %1 and %2 in a single pass, so a percent sign
    // in the version cannot be taken for a placeholder.
    Text->setText(
        tr("<h3>Kelvor %1</h3>"
           "<p>Natural selection at work on text.</p>"
           "<p>Every critter in the tank is a short string. Its fitness is how close it comes "
           "to the target: the target's length less the edits that turn the one into the "
           "other (a letter in the wrong case costs half an edit), so the best a critter can score "
           "is the target's length. Ten times a second "
           "every critter is fed: those fitter than the average gain energy, the others lose "
           "it, and all of them share the food supply, so more food keeps more critters alive. "
           "A critter with enough energy splits in two, and one birth in ten changes the "
           "child's string a little. Critters that run out of energy die, and old ones die by "
           "chance. The plague kills all but the five newest, whose offspring fill the tank "
           "again.</p>"
           "<p>Copyright &copy; %2.<br>Released under the MIT licence.</p>")
            .arg(QStringLiteral(KELVOR_VERSION), QStringLiteral(KELVOR_COPYRIGHT_NOTICE)));
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* Body = new QHBoxLayout;
    Body->addWidget(Icon);
    Body->addWidget(Text);
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Body);
    Layout->addWidget(Buttons);
    // Holds the dialog at its layout's size hint, so the user cannot resize it.
    Layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Returns the markup as it was set, tags included, not the plain words on the screen.
QString TAboutBox::text() const {
    return Text->text();
}

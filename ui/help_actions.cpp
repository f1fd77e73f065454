#include "help_actions.h"

#include "about_box.h"
#include "help_page.h"
#include "window_placement.h"

namespace {

// Open, in front, and with the keyboard, but no bar to the rest of the program: the clock and
// the edits go on while it is read. It does not keep the program alive on its own.
void Present(QWidget& Window) {
    Window.setAttribute(Qt::WA_QuitOnClose, false);
    Window.show();
    Window.raise();
    Window.activateWindow();
}

}  // namespace

THelpActions::THelpActions(QWidget& TheOwner)
    : Owner(TheOwner), HowItWorks(new QAction(this)), About(new QAction(this)) {
    HowItWorks->setText(tr("How It &Works"));
    HowItWorks->setShortcut(QKeySequence::HelpContents);
    HowItWorks->setShortcutContext(Qt::ApplicationShortcut);
    About->setText(tr("&About Kelvor"));
    connect(HowItWorks, &QAction::triggered, this, &THelpActions::showHelpPage);
    connect(About, &QAction::triggered, this, &THelpActions::showAboutBox);
}

void THelpActions::showHelpPage() {
    if (Page == nullptr) {
        Page = new THelpPage(&Owner);
        if (Beside != nullptr) {
            OpenBeside(*Page, *Beside, Page->size(), Clear);
        }
    }
    Present(*Page);
}

void THelpActions::showAboutBox() {
    if (Box == nullptr) {
        Box = new TAboutBox(&Owner);
        if (Beside != nullptr) {
            OpenBeside(*Box, *Beside, Box->sizeHint(), Clear);
        }
    }
    Present(*Box);
}

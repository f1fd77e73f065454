#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>

#include "about_box.h"
#include "help_page.h"

// The tank menu's help: the "How it works" page (F1, from any of the program's windows) and the
// About box. Each window is made the first time it is asked for and then shown again.
class THelpActions : public QObject {
    Q_OBJECT

public:
    // The windows open over Owner and go with it.
    explicit THelpActions(QWidget& Owner);

    QAction* howItWorksAction() const { return HowItWorks; }
    QAction* aboutAction() const { return About; }
    // The help and the About box open beside Keep, and clear of Avoid where there is room.
    void openBeside(const QWidget& Keep, const QWidget* Avoid = nullptr) {
        Beside = &Keep;
        Clear = Avoid;
    }

    THelpPage* helpPage() const { return Page; }
    TAboutBox* aboutBox() const { return Box; }

public slots:
    void showHelpPage();
    void showAboutBox();

private:
    QWidget& Owner;
    QAction* HowItWorks;
    QAction* About;
    QPointer<THelpPage> Page;
    QPointer<TAboutBox> Box;
    const QWidget* Beside = nullptr;
    const QWidget* Clear = nullptr;
};

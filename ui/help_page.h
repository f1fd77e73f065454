#pragma once

#include <QDialog>

class QTextBrowser;

// "How it works": a short page on what the tank shows, what the controls do and how to pause.
class THelpPage : public QDialog {
    Q_OBJECT

public:
    explicit THelpPage(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return Page; }

private:
    QTextBrowser* Page;
};

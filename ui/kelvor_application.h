#pragma once

#include <QApplication>
#include <functional>

// The application object. Like the toolkit default it stands in for, it catches an error that
// escapes an event handler, reports it in a message box and carries on: the clock keeps ticking.
class TKelvorApplication : public QApplication {
    Q_OBJECT

public:
    using TErrorReporter = std::function<void(const QString& Message)>;

    TKelvorApplication(int& argc, char** argv);

    bool notify(QObject* Receiver, QEvent* Event) override;
    // Tests record errors instead of showing a box.
    void setErrorReporter(TErrorReporter Reporter) { Report = std::move(Reporter); }

private:
    TErrorReporter Report;
};

#pragma once

#include <QSettings>
#include <QTemporaryDir>

// Settings the tests change (the label zoom) kept out of the user's own, and out of every
// other test's: ctest runs each test in a process of its own, many at once, and one that holds
// the zoom at 4 for a while must not be read by another that starts meanwhile. The settings
// live as long as the object.
class TOwnSettings {
public:
    TOwnSettings() {
        for (const QSettings::Format Format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(Format, QSettings::UserScope, Folder.path());
        }
    }
    bool valid() const { return Folder.isValid(); }

private:
    QTemporaryDir Folder;
};

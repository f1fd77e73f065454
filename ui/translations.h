#pragma once

#include <QLocale>
#include <QTranslator>

// The user's language for everything the program says: Kelvor's own texts, from the
// translations built into it, and Qt's (its dialogs' buttons), from the system's. The language
// is the locale's, which on Linux the environment names (LC_ALL, LC_MESSAGES, LANG). Without a
// translation for it the texts stay in English. Installed into the running application for as
// long as the object lives.
class TTranslations {
public:
    explicit TTranslations(const QLocale& Locale = QLocale());
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // Whether Kelvor's own texts have a translation in this language.
    bool translated() const { return Own; }

private:
    QTranslator KelvorTexts;
    QTranslator QtTexts;
    bool Own = false;
    bool Qt = false;
};

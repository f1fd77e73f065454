/*
 * Loads two translation catalogues for one locale and installs whichever load; Own and Qt remember
 * the outcome, so that the destructor removes just what was installed.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

TTranslations::TTranslations(const QLocale& Locale) {
    // The build puts kelvor_de.qm, kelvor_es.qm ... into the resources under /i18n.
    Own = KelvorTexts.load(Locale, QStringLiteral("kelvor"), QStringLiteral("_"),
                           QStringLiteral(":/i18n"));
    if (Own) {
        QCoreApplication::installTranslator(&KelvorTexts);
    }
    Qt = QtTexts.load(Locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Installed last, Qt's catalogue is searched before KelvorTexts.
    if (Qt) {
        QCoreApplication::installTranslator(&QtTexts);
    }
}

TTranslations::~TTranslations() {
    if (Own) {
        QCoreApplication::removeTranslator(&KelvorTexts);
    }
    if (Qt) {
        QCoreApplication::removeTranslator(&QtTexts);
    }
}

/*
 * Checks that captions, titles, number formats and run-file errors come out in German or Spanish,
 * while the simulation's own data stays as it is. The fixture takes the language from the default
 * locale, skips the test for any other, and loads the translations before the program is set up.
 * The tests then compare the widgets with a table of expected words, and the translated file
 * errors with their untranslated counterparts.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "program_fixture.h"
#include "run_file_reasons.h"
#include "run_opener.h"
#include "translations.h"

namespace {

// Run by ctest with LANG set to a language the program speaks (tests/ui/CMakeLists.txt); in any
// other environment these tests have nothing to look at and are skipped.
class Translated : public ProgramTest {
protected:
    void SetUp() override {
        Language = QLocale().language();
        if (Language != QLocale::German && Language != QLocale::Spanish) {
            GTEST_SKIP() << "run with LANG=de_DE.UTF-8 or es_ES.UTF-8";
        }
        // Must come before the base SetUp: a text is translated at the moment it is looked up, so
        // widgets built earlier would keep the untranslated one.
        Translations = std::make_unique<TTranslations>();
        ProgramTest::SetUp();
    }
    // Also runs after a skip, when resetting the empty pointers does nothing. Program belongs to
    // the base class and would outlive Translations if left to the destructors, so it is released
    // first by hand.
    void TearDown() override {
        Program.reset();
        Translations.reset();
    }
    QString Caption(const char* Name) { return Edit(Name)->labelText(); }

    QLocale::Language Language = QLocale::AnyLanguage;
    std::unique_ptr<TTranslations> Translations;
};

TEST_F(Translated, TheWindowsSpeakTheLanguageOfTheLocale) {
    // Stops here if no translation was loaded, instead of failing once for each caption below.
    ASSERT_TRUE(Translations->translated());
    struct TExpected {
        const char* Target;
        const char* Food;
        const char* Births;
        const char* Cycles;
        const char* Plague;
        const char* Tank;
        const char* Pause;
        const char* PauseButton;  // its accessible name
        const char* Selection;
    };
    // Filled by position, so the order must follow the fields of TExpected. The mnemonics are part
    // of the translation: German marks the l in "Aus&lese".
    const TExpected German{"Ziel",          "Futter",    "Geburten", "Zyklen",  "&Pest",
                           "Kelvor-Becken", "&Anhalten", "Anhalten", "Aus&lese"};
    const TExpected Spanish{"Objetivo",         "Comida", "Nacimientos", "Ciclos",    "&Plaga",
                            "Tanque de Kelvor", "&Pausa", "Pausa",       "Se&lección"};
    // SetUp lets only the two languages through, so whatever is not German is Spanish.
    const TExpected& Words = Language == QLocale::German ? German : Spanish;
    EXPECT_EQ(Caption("targetEdit"), Words.Target);
    EXPECT_EQ(Caption("foodEdit"), Words.Food);
    EXPECT_EQ(Caption("birthsEdit"), Words.Births);
    EXPECT_EQ(Caption("cyclesEdit"), Words.Cycles);
    EXPECT_EQ(ControlWindow().findChild<QPushButton*>("plagueButton")->text(), Words.Plague);
    EXPECT_EQ(TankWindow().windowTitle(), Words.Tank);
    EXPECT_EQ(Program->RunControl.pauseAction()->text(), Words.Pause);
    EXPECT_EQ(ControlWindow().findChild<QPushButton*>("pauseButton")->accessibleName(),
              Words.PauseButton);
    EXPECT_EQ(ControlWindow().findChild<QCheckBox*>("selectionBox")->text(), Words.Selection);
    // What the simulation runs on is the program's own, whatever the language.
    EXPECT_EQ(Text("targetEdit"), "Zuppel was wrong.");
    EXPECT_EQ(Text("foodEdit"), "80");
    EXPECT_EQ(ControlWindow().windowTitle(), "Kelvor");
    // Both languages write a decimal comma, and the fitness read-out follows.
    Ticks(1);
    EXPECT_EQ(Text("aveFitnessEdit"), "1,00");
}

TEST_F(Translated, ARunFilesReasonIsSaidInTheLanguageWithItsArguments) {
    // Walks the reasons by number, so one added within kRunFileReasons without a translation fails
    // here.
    for (int Reason = 0; Reason < kelvor::kRunFileReasons; ++Reason) {
        const auto Why = static_cast<kelvor::ERunFileReason>(Reason);
        const std::vector<std::string> Arguments{"7", "9"};
        const QString Said = TRunFileReasons::problem(Why, Arguments);
        // Both sides get the same arguments, so equal texts mean that the reason was left
        // untranslated.
        EXPECT_NE(Said.toStdString(), kelvor::RunFileProblem(Why, Arguments)) << Reason;
        // A percent sign left over would be a placeholder such as %1 that no argument filled.
        EXPECT_FALSE(Said.contains('%')) << Said.toStdString();
    }
    // As the dialog and the command line say it: the line, the reason, what was found.
    QTemporaryDir Folder;
    QFile File(Folder.filePath("bad.kelvor-run"));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("kelvor-run 1\nseed 1\ncycles 10\ntarget x\nfood 80\ntank 9\n");
    // Closing flushes the text to disk before readRun opens the file by its name.
    File.close();
    const QString Bad = TRunOpener::readRun(File.fileName()).Error;
    EXPECT_TRUE(Bad.contains(Language == QLocale::German ? "Zeile 6: die Größe des Beckens"
                                                         : "línea 6: el tamaño del tanque"))
        << Bad.toStdString();
    EXPECT_TRUE(Bad.contains("9")) << Bad.toStdString();
}

}  // namespace

/*
 * Turns the run file reader's reason codes into sentences for the user. Untranslated picks the
 * sentence for a reason, and problem puts the reader's arguments into its numbered places. The two
 * have to agree with the reader: the number and order of the arguments must match the placeholders
 * of the sentence, which the compiler does not check.
 */
#include "run_file_reasons.h"

namespace {

// Despite its name, gives the sentence in the user's language, with %1 and %2 still open for
// problem to fill. Each sentence is a literal inside its own tr call, because Qt's translation
// tools collect texts from the source and cannot see one built at run time.
QString Untranslated(kelvor::ERunFileReason Reason) {
    using R = kelvor::ERunFileReason;
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a reason added later. Until it has a case, such a reason would get the sentence for an
    // unknown event.
    switch (Reason) {
        case R::Empty:
            return TRunFileReasons::tr(
                "the file is empty; a run file starts with \"kelvor-run 2\"");
        case R::NotARunFile:
            return TRunFileReasons::tr("not a Kelvor run file, which starts with \"kelvor-run 2\"");
        case R::OtherVersion:
            return TRunFileReasons::tr(
                "a run file of another version; this program reads versions 1 and 2");
        case R::NoLineEnd:
            return TRunFileReasons::tr("the last line has no line end, so the file was cut short");
        case R::EndsExpecting:
            // The argument names what the reader was looking for when the file ended.
            return TRunFileReasons::tr("the file ends here; expected %1");
        case R::ExpectedHere:
            return TRunFileReasons::tr("expected %1 here");
        case R::EndMissing:
            return TRunFileReasons::tr(
                "the file ends here; expected end N, the count of events (the file was cut "
                "short)");
        case R::EventCountDiffers:
            // The first argument is the number on the end line, the second the number of events
            // found; swapped, the sentence would still read well but be wrong.
            return TRunFileReasons::tr("the end line counts %1 events, but the file holds %2");
        case R::AfterEnd:
            return TRunFileReasons::tr("nothing may follow the end line");
        case R::SeedRange:
            // The range sentences take the least value first and the greatest second. The limits
            // come from the reader and are not repeated here, so they cannot drift apart from its
            // checks.
            return TRunFileReasons::tr("the seed must be a whole number from %1 to %2");
        case R::CyclesRange:
            return TRunFileReasons::tr("the count of cycles must be a whole number from %1 to %2");
        case R::TankWidthRange:
            return TRunFileReasons::tr("the tank's width must be a whole number from %1 to %2");
        case R::TankHeightRange:
            return TRunFileReasons::tr("the tank's height must be a whole number from %1 to %2");
        case R::EventCountRange:
            return TRunFileReasons::tr("the count of events must be a whole number from %1 to %2");
        case R::EventCycleRange:
            return TRunFileReasons::tr("an event's cycle must be a whole number from %1 to %2");
        case R::SurvivorsRange:
            return TRunFileReasons::tr(
                "the plague's survivors must be a whole number from %1 to %2");
        case R::MutationChance:
            // These limits are written into the sentence itself, unlike those of the ranges above,
            // so they have to be changed here if the rule changes.
            return TRunFileReasons::tr("the mutation chance must be a number from 0 to 1");
        case R::BirthEnergy:
            return TRunFileReasons::tr("the birth energy must be a number above 0");
        case R::CaseRule:
            return TRunFileReasons::tr("the case rule must be half, full or ignore");
        case R::TankSize:
            return TRunFileReasons::tr("the tank's size must be WIDTHxHEIGHT");
        case R::TextMissing:
            return TRunFileReasons::tr("a text is missing here");
        case R::TextNeedsQuotes:
            return TRunFileReasons::tr(
                "a text with a quote or a backslash must be in double quotes");
        case R::NoClosingQuote:
            return TRunFileReasons::tr("the text has no closing quote");
        case R::TextAfterEnd:
            return TRunFileReasons::tr("unexpected text at the end of the line");
        case R::EscapeCutOff:
            return TRunFileReasons::tr("the escape at the end of the line is cut off");
        case R::HexEscape:
            return TRunFileReasons::tr("\\x must be followed by two hex digits");
        case R::UnknownEscape:
            // The literal doubles its backslashes for C++; the user sees each escape as it is
            // typed in a run file.
            return TRunFileReasons::tr(
                "unknown escape (the escapes are \\\\ \\\" \\t \\n \\r \\xHH)");
        case R::EventOutOfOrder:
            return TRunFileReasons::tr(
                "events must be in the order of their cycles, but this one comes after cycle %1");
        case R::SelectionState:
            return TRunFileReasons::tr("selection must be followed by on or off");
        // Leaves the switch for the sentence below, which also serves as the return for a value
        // outside the enum.
        case R::UnknownEvent:
            break;
    }
    return TRunFileReasons::tr(
        "unknown event (expected target, food, plague, tank or selection after the cycle)");
}

}  // namespace

QString TRunFileReasons::problem(kelvor::ERunFileReason Reason,
                                 const std::vector<std::string>& Arguments) {
    QString Text = Untranslated(Reason);
    // The arguments are numbers and the file's own words, which no language changes.
    for (const std::string& Argument : Arguments) {
        // Each arg call fills the lowest placeholder still open, so the arguments go in by order.
        // For EventCountDiffers, "5" and "3" give: the end line counts 5 events, but the file
        // holds 3.
        Text = Text.arg(QString::fromStdString(Argument));
    }
    return Text;
}

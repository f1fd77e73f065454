/*
 * Lays out a program's help from its option table and looks options up in it. HelpText writes the
 * usage lines, the summary and the groups, with one label and one wrapped description per option.
 * Find and All hand out pointers into the table, so they hold only while the table lives and its
 * groups and options are not changed.
 */
#include "option_table.h"

namespace kelvor::sim {
namespace {

// Text broken at spaces into lines of at most Width characters (a longer word keeps a line to
// itself), each line after the first indented by Indent spaces.
std::string Wrapped(std::string_view Text, size_t Width, size_t Indent) {
    std::string Out;
    size_t LineLength = 0;
    size_t Start = 0;
    while (Start < Text.size()) {
        size_t End = Text.find(' ', Start);
        if (End == std::string_view::npos) {
            End = Text.size();
        }
        const std::string_view Word = Text.substr(Start, End - Start);
        Start = End + 1;
        // Spaces in a row give empty words, which are dropped, so they come out as one space.
        if (Word.empty()) {
            continue;
        }
        // The 1 is the space before the word. Descriptions have a Width of 79 - 22 = 57: after 50
        // characters a word of 6 still fits, and one of 7 starts a new line.
        if (LineLength > 0 && LineLength + 1 + Word.size() > Width) {
            Out += '\n';
            Out.append(Indent, ' ');
            // The indent is not counted, since Width is the room to the right of it.
            LineLength = 0;
        } else if (LineLength > 0) {
            Out += ' ';
            ++LineLength;
        }
        Out += Word;
        LineLength += Word.size();
    }
    return Out;
}

// "  -h, --help", "  --seed N", "  --lineage [best|I]".
std::string Label(const TOption& Option) {
    std::string Text = "  ";
    if (!Option.Short.empty()) {
        Text += Option.Short + ", ";
    }
    Text += Option.Name;
    if (Option.TakesValue()) {
        Text += Option.ValueOptional ? " [" + Option.Value + "]" : " " + Option.Value;
    }
    return Text;
}

std::string OptionLines(const TOption& Option) {
    std::string Text = Label(Option);
    // Two spaces at least between the label and the description, as help2man expects.
    if (Text.size() + 2 <= kHelpColumn) {
        // "  --seed N" has 10 characters and gets 12 spaces. The longest label that stays beside
        // its description has 20.
        Text.append(kHelpColumn - Text.size(), ' ');
    } else {
        // A longer label keeps its own line, and the description starts in the same column on the
        // next.
        Text += '\n';
        Text.append(kHelpColumn, ' ');
    }
    return Text + Wrapped(Option.Help, kHelpWidth - kHelpColumn, kHelpColumn) + '\n';
}

}  // namespace

const TOption* TOptionTable::Find(std::string_view Name) const {
    for (const TOptionGroup& Group : Groups) {
        for (const TOption& Option : Group.Options) {
            // The check for an empty Short keeps an empty Name from matching an option that has no
            // short form.
            if (Name == Option.Name || (!Option.Short.empty() && Name == Option.Short)) {
                return &Option;
            }
        }
    }
    return nullptr;
}

std::vector<const TOption*> TOptionTable::All() const {
    std::vector<const TOption*> Options;
    for (const TOptionGroup& Group : Groups) {
        for (const TOption& Option : Group.Options) {
            Options.push_back(&Option);
        }
    }
    return Options;
}

std::string HelpText(const TOptionTable& Table) {
    std::string Text;
    for (size_t I = 0; I < Table.Usages.size(); ++I) {
        // Both openings are 7 characters long, so the program's name lines up from line to line.
        Text += (I == 0 ? "Usage: " : "  or:  ") + Table.Program + " " + Table.Usages[I] + '\n';
    }
    Text += Wrapped(Table.Summary, kHelpWidth, 0) + "\n\nOptions:\n";
    for (const TOptionGroup& Group : Table.Groups) {
        Text += '\n' + Group.Title + ":\n";
        for (const TOption& Option : Group.Options) {
            Text += OptionLines(Option);
        }
    }
    if (!Table.Closing.empty()) {
        Text += '\n' + Wrapped(Table.Closing, kHelpWidth, 0) + '\n';
    }
    return Text;
}

std::string ListInWords(const std::vector<std::string>& Words, std::string_view Last) {
    std::string Text;
    for (size_t I = 0; I < Words.size(); ++I) {
        if (I + 1 == Words.size() && I > 0) {
            Text.append(" ").append(Last).append(" ");
        } else if (I > 0) {
            Text.append(", ");
        }
        Text += Words[I];
    }
    return Text;
}

}  // namespace kelvor::sim

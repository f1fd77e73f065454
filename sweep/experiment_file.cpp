/*
 * Expands a JSON experiment file into command-line arguments and puts the user's own arguments
 * behind them. The file and the command line are each reduced to a list of TGiven. The file's
 * entries that the command line replaces are then dropped, and the rest are written out as plain
 * argument text. Problems found in the file are thrown as TUsageError naming its path.
 */
#include "experiment_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "cmdline/arguments.h"
#include "grid.h"
#include "output/terminal_text.h"
#include "sweep_plan.h"

namespace kelvor::sweep {
namespace {

using sim::QuotedArgument;
using sim::TUsageError;
using TJson = nlohmann::ordered_json;  // the file's order is the options' order

// Options that make no sense kept in a study.
constexpr std::string_view kNotKept[] = {"--help", "-h", "--version", "--experiment"};

class TReader {
public:
    explicit TReader(const std::string& Path) : Path(Path) {}

    // Marked noreturn so that Read and Value can end in it without a return statement.
    [[noreturn]] void Fail(const std::string& Problem) const {
        throw TUsageError(QuotedArgument(Path) + ": " + Problem);
    }

    TJson Read() const {
        std::ifstream In(Path, std::ios::binary);
        if (!In) {
            Fail(std::string("cannot read it: ") + std::strerror(errno));
        }
        std::ostringstream Text;
        Text << In.rdbuf();
        try {
            TJson Doc = TJson::parse(Text.str());
            // Fail throws TUsageError, which the parse_error handler below does not catch, so this
            // message arrives unchanged.
            if (!Doc.is_object()) {
                Fail("an experiment is one JSON object of options");
            }
            return Doc;
        } catch (const TJson::parse_error& Error) {
            // nlohmann's message names the line and column.
            std::string What = Error.what();
            // Cuts off nlohmann's bracketed error tag, which ends at the first space. Without a
            // space, find gives npos and npos + 1 is 0, so the whole text stays.
            Fail("not JSON: " + What.substr(What.find(' ') + 1));
        }
    }

    // The value of a key as an option's argument.
    std::string Value(const std::string& Key, const TJson& Value) const {
        if (Value.is_string()) {
            return Value.get<std::string>();
        }
        if (Value.is_number()) {
            return Value.dump();
        }
        Fail("the value of " + QuotedArgument(Key) + " must be a text or a number");
    }

private:
    std::string Path;
};

// A value of --vary, its commas and backslashes escaped as the command line writes them.
std::string VaryValue(std::string Text) {
    std::string Out;
    for (size_t I = 0; I < Text.size(); ++I) {
        // A bare comma would split the list, so a,b becomes a\,b. A backslash is escaped only
        // before a comma: a\,b becomes a\\\,b, while a\b stays as it is.
        if (Text[I] == ',' || (Text[I] == '\\' && I + 1 < Text.size() && Text[I + 1] == ',')) {
            Out += '\\';
        }
        Out += Text[I];
    }
    return Out;
}

struct TGiven {
    std::string Option;  // "--vary"
    std::string Value;   // none for a flag
    bool Flag = false;
    std::string Varied;  // the parameter of a --vary, "food"
};

std::vector<TGiven> FromFile(const TReader& Reader, const TJson& Doc) {
    const sim::TOptionTable& Table = SweepOptionTable();
    std::vector<TGiven> Out;
    for (const auto& [Key, Value] : Doc.items()) {
        std::string Option = "--";
        Option += Key;
        const sim::TOption* Known = Table.Find(Option);
        // The table knows --experiment, yet it is refused here, so a file cannot name another
        // file.
        if (Known == nullptr || Key.starts_with("-") ||
            std::find(std::begin(kNotKept), std::end(kNotKept), Option) != std::end(kNotKept)) {
            Reader.Fail("unknown key " + QuotedArgument(Key) +
                        " (the keys are kelvor-sweep's "
                        "options without the dashes, as --help lists them)");
        }
        if (Key == "vary") {
            if (!Value.is_object()) {
                Reader.Fail("vary must be an object of parameters and their values");
            }
            for (const auto& [Parameter, Values] : Value.items()) {
                std::string List;
                // A lone value is wrapped as an array of one, so 80 and [80] under food both give
                // food=80, and [40, 80] gives food=40,80.
                for (const TJson& One : Values.is_array() ? Values : TJson::array({Values})) {
                    if (!List.empty()) {
                        List += ',';
                    }
                    List += VaryValue(Reader.Value(Parameter, One));
                }
                std::string Vary = Parameter;
                Vary += '=';
                Vary += List;
                Out.push_back({Option, Vary, false, Parameter});
            }
        } else if (Known->Value.empty()) {
            if (!Value.is_boolean()) {
                Reader.Fail(QuotedArgument(Key) + " is a flag: true or false");
            }
            // False adds nothing, the same as leaving the key out.
            if (Value.get<bool>()) {
                Out.push_back({Option, "", true, ""});
            }
        } else if (Value.is_array()) {
            // A list repeats the option: [1, 2] gives it twice, with 1 and then 2, and an empty
            // list gives nothing.
            for (const TJson& One : Value) {
                Out.push_back({Option, Reader.Value(Key, One), false, ""});
            }
        } else {
            Out.push_back({Option, Reader.Value(Key, Value), false, ""});
        }
    }
    return Out;
}

// The option's name, and the parameter for a --vary, of a command line's argument.
std::vector<TGiven> FromCommandLine(const std::vector<std::string_view>& Arguments) {
    std::vector<TGiven> Out;
    sim::TArguments Args(Arguments);
    const sim::TOptionTable& Table = SweepOptionTable();
    while (Args.Next()) {
        const std::string Name(Args.Name());
        const sim::TOption* Known = Table.Find(Name);
        TGiven Given{Name, "", true, ""};
        // An option the table does not know is listed as a flag with its value unread; this list
        // serves only to decide what the file's entries lose to.
        if (Known != nullptr && !Known->Value.empty() && Name != "--experiment") {
            Given.Value = std::string(Args.Value());
            Given.Flag = false;
            if (Name == "--vary") {
                const std::string_view Text = Given.Value;
                // food=40,80 gives food. Without an equals sign find returns npos, and the whole
                // text is the name.
                Given.Varied =
                    std::string(Text.starts_with("at:") ? "at" : Text.substr(0, Text.find('=')));
            }
        } else if (Name == "--experiment") {
            // Called only to consume the path, so that it is not taken for the next argument.
            Args.Value();
            continue;
        }
        Out.push_back(std::move(Given));
    }
    return Out;
}

// Whether the command line's options replace a given one of the file.
bool Overridden(const TGiven& Kept, const std::vector<TGiven>& CommandLine) {
    std::set<std::string> Named;
    std::set<std::string> Varied;
    for (const TGiven& G : CommandLine) {
        Named.insert(G.Option);
        if (!G.Varied.empty()) {
            Varied.insert(G.Varied);
        }
    }
    if (Kept.Option == "--vary") {
        const std::optional<EParameter> Parameter = ParameterNamed(Kept.Varied);
        // The file's --vary of food goes when the command line varies food too or gives the option
        // that fixes it. The file's --vary of other parameters stays.
        return Varied.contains(Kept.Varied) ||
               (Parameter && Named.contains(std::string(FixedOption(*Parameter))));
    }
    // --seeds stands against --runs and --base-seed, so either side on the command line displaces
    // the other in the file. A --base-seed there still leaves the file's --runs in place.
    if (Kept.Option == "--seeds") {
        return Named.contains("--seeds") || Named.contains("--runs") ||
               Named.contains("--base-seed");
    }
    if (Kept.Option == "--runs" || Kept.Option == "--base-seed") {
        return Named.contains(Kept.Option) || Named.contains("--seeds");
    }
    return Named.contains(Kept.Option);
}

}  // namespace

std::vector<std::string> ExperimentArguments(const std::string& Path,
                                             const std::vector<std::string_view>& CommandLine) {
    const TReader Reader(Path);
    const std::vector<TGiven> Given = FromCommandLine(CommandLine);
    std::vector<std::string> Out;
    for (const TGiven& Kept : FromFile(Reader, Reader.Read())) {
        // Replacement is by option and not by value: if the file repeats an option and the command
        // line gives it once, all of the file's go.
        if (Overridden(Kept, Given)) {
            continue;
        }
        Out.push_back(Kept.Option);
        if (!Kept.Flag) {
            Out.push_back(Kept.Value);
        }
    }
    // The command line as it was given, less --experiment itself.
    for (size_t I = 0; I < CommandLine.size(); ++I) {
        const std::string_view Argument = CommandLine[I];
        // Both spellings are left out: --experiment with its path takes two arguments,
        // --experiment=path only one.
        if (Argument == "--experiment") {
            ++I;  // its value
        } else if (!Argument.starts_with("--experiment=")) {
            // Copies the view into a string of its own, so the result does not depend on the
            // caller's buffers.
            Out.emplace_back(Argument);
        }
    }
    return Out;
}

}  // namespace kelvor::sweep

/*
 * Builds a bash completion script by filling the four fields of a fixed template from a program's
 * option table. One pass over the options checks that their names, words and extensions can stand
 * in the script as they are, and turns each option that takes a value into a case arm. Options
 * with nothing to offer share a single arm. The arms still hold @FUNCTION@ fields of their own, so
 * the order in which the template is filled matters.
 */
#include "bash_completion.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace kelvor::sim {
namespace {

// The words go into the script unquoted, so they may hold nothing the shell would read.
void CheckPlain(std::string_view Text, std::string_view Also, const std::string& Program) {
    // Also lists the extra characters that one kind of text may use. A space is not among the
    // plain ones, since compgen -W would split the word in two there.
    for (const char C : Text) {
        const bool Plain = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') ||
                           (C >= '0' && C <= '9') || C == '-' || C == '_' || C == '.' || C == '=' ||
                           C == ',' || Also.find(C) != std::string_view::npos;
        if (!Plain) {
            throw std::logic_error(Program + "'s option table has '" + std::string(Text) +
                                   "', which its bash completion cannot offer as it is");
        }
    }
}

// An empty list gives an empty string, which ValueCompletion and Names pass on as it is.
std::string Joined(const std::vector<std::string>& Words) {
    std::string Text;
    for (const std::string& Word : Words) {
        Text += (Text.empty() ? "" : " ") + Word;
    }
    return Text;
}

// An option's short name goes just before its long one, as in "-h --help".
std::string Names(const TOptionTable& Table) {
    std::vector<std::string> All;
    for (const TOption* Option : Table.All()) {
        if (!Option->Short.empty()) {
            All.push_back(Option->Short);
        }
        All.push_back(Option->Name);
    }
    return Joined(All);
}

// The script, with @PROGRAM@, @FUNCTION@, @OPTIONS@ and @VALUES@ (the case arms for the
// options' values) to fill in.
constexpr std::string_view kScript =
    R"(# bash completion for @PROGRAM@                          -*- shell-script -*-
# Made by the build from @PROGRAM@'s table of options, as its --help and manual page are.

# Offers the words after the first for the word being completed, each after the first (a
# prefix the word has). readline replaces only what follows the word's last = or :, so that
# much is taken off again; a word ending in = or : is the start of a value, with no space after it.
@FUNCTION@_offer()
{
    local prefix=$1 breaks=${COMP_WORDBREAKS//[^=:]/} kept i
    shift
    COMPREPLY=($(compgen -W "$*" -- "${cur#"$prefix"}"))
    for i in "${!COMPREPLY[@]}"; do
        COMPREPLY[i]=$prefix${COMPREPLY[i]}
        [[ ${COMPREPLY[i]} == *[=:] ]] && compopt -o nospace
    done
    if [[ $breaks && $cur == *[$breaks]* ]]; then
        kept=${cur%"${cur##*[$breaks]}"}
        COMPREPLY=("${COMPREPLY[@]#"$kept"}")
    fi
    return 0
}

@FUNCTION@()
{
    local cur prev words cword split
    _init_completion -s -n : || return

    local options='@OPTIONS@'
    case $prev in
@VALUES@    esac
    $split && return

    @FUNCTION@_offer "" $options
} &&
    complete -F @FUNCTION@ @PROGRAM@
)";

// The search goes on after the inserted value, not inside it, so a value that holds Field itself
// is not filled again and the loop ends.
void Fill(std::string& Text, std::string_view Field, const std::string& Value) {
    for (size_t At = Text.find(Field); At != std::string::npos;
         At = Text.find(Field, At + Value.size())) {
        Text.replace(At, Field.size(), Value);
    }
}

// What the script does for the value of an option: offer words or files, or nothing.
std::string ValueCompletion(const TOption& Option) {
    const TValueHint& Hint = Option.Hint;
    const std::string Words = Joined(Hint.Words);
    switch (Hint.Kind) {
        case TValueHint::EKind::Anything:
            break;
        case TValueHint::EKind::Files:
            // The quotes keep the shell from taking the | of "csv|jsonl" for a pipe.
            return Hint.Extensions.empty() ? "_filedir" : "_filedir '" + Hint.Extensions + "'";
        case TValueHint::EKind::Words:
            // A value that may be left out may be the next option instead.
            if (Option.ValueOptional) {
                // $split is true when the value was given as --name=value, so the word can only be
                // a value. Without it the word may also be the next option, so the options' names
                // are offered too.
                return "if $split; then\n"
                       "                @FUNCTION@_offer \"\" " +
                       Words +
                       "\n"
                       "            else\n"
                       "                @FUNCTION@_offer \"\" " +
                       Words +
                       " $options\n"
                       "            fi";
            }
            return "@FUNCTION@_offer \"\" " + Words;
        case TValueHint::EKind::CycleThenWords:
            // For "12:pl" the match is "12:", which becomes the prefix, so "plague" is offered as
            // "12:plague". Until the colon is typed nothing is offered.
            return "[[ $cur =~ ^[0-9]+: ]] && @FUNCTION@_offer \"${BASH_REMATCH[0]}\" " + Words;
    }
    return "";
}

// The return in the arm keeps the script from going on to offer the options' names where a value
// belongs. An empty Body leaves just that return.
std::string CaseArm(const std::string& Names, const std::string& Body) {
    return "        " + Names + ")\n" + (Body.empty() ? "" : "            " + Body + "\n") +
           "            return\n"
           "            ;;\n";
}

}  // namespace

std::string BashCompletion(const TOptionTable& Table) {
    std::string FreeValues;  // the options whose value is a number or a text
    std::string Arms;
    for (const TOption* Option : Table.All()) {
        CheckPlain(Option->Name + Option->Short, "", Table.Program);
        for (const std::string& Word : Option->Hint.Words) {
            CheckPlain(Word, ":", Table.Program);
        }
        // A | may stand here because ValueCompletion puts the extensions in single quotes.
        CheckPlain(Option->Hint.Extensions, "|", Table.Program);
        // The checks come before this, since the names of options without a value go into the
        // script too.
        if (!Option->TakesValue()) {
            continue;
        }
        if (const std::string Body = ValueCompletion(*Option); !Body.empty()) {
            Arms += CaseArm(Option->Name, Body);
        } else {
            // The names become alternatives of one case pattern, as in "--cycles | --food".
            FreeValues += (FreeValues.empty() ? "" : " | ") + Option->Name;
        }
    }
    if (!FreeValues.empty()) {
        // With no such option the pattern would be empty, which bash cannot parse, so the arm is
        // left out.
        Arms = CaseArm(FreeValues, "") + Arms;
    }
    // "kelvor-sim" gives the function name "_kelvor_sim".
    std::string Function = "_" + Table.Program;
    for (char& C : Function) {
        C = C == '-' ? '_' : C;
    }
    std::string Script(kScript);
    // The arms go in before @FUNCTION@ is filled, as they contain that field; the other way round
    // it would stay in the script as text.
    Fill(Script, "@VALUES@", Arms);
    Fill(Script, "@OPTIONS@", Names(Table));
    Fill(Script, "@FUNCTION@", Function);
    Fill(Script, "@PROGRAM@", Table.Program);
    return Script;
}

}  // namespace kelvor::sim

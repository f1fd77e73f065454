#pragma once

#include <string>

#include "option_table.h"

namespace kelvor::sim {

// The bash completion of a program, made from its table of options (for bash-completion's
// share/bash-completion/completions): the options' names, and for their values what the table
// hints, the words or the files. Throws std::logic_error for a word or file extension that the
// script could not hold as it is.
std::string BashCompletion(const TOptionTable& Table);

}  // namespace kelvor::sim

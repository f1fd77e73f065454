#pragma once

#include <QCoreApplication>
#include <QString>

#include "model/run_file.h"

// Why a run file cannot be read, in the user's language: the reader's reason and its
// arguments as the windows say them. In English the texts are the reader's own.
class TRunFileReasons {
    Q_DECLARE_TR_FUNCTIONS(TRunFileReasons)

public:
    static QString problem(kelvor::ERunFileReason Reason,
                           const std::vector<std::string>& Arguments);
    static QString problem(const kelvor::TRunFileError& Error) {
        return problem(Error.Reason(), Error.Arguments());
    }
};

/*
 * Opens a replacement for each path at construction and commits them one by one in Close.
 */
#include "output_files.h"

#include "output/text_output.h"

namespace kelvor::sweep {

TOutputFiles::TOutputFiles(const std::vector<std::string>& Paths) {
    for (const std::string& Path : Paths) {
        Files.push_back(std::make_unique<sim::TReplacedFile>(Path));
    }
}

bool TOutputFiles::Close(std::string& Problem) {
    bool Written = true;
    for (std::unique_ptr<sim::TReplacedFile>& File : Files) {
        try {
            File->Commit();
        } catch (const sim::TWriteError& Error) {
            // A failure does not end the loop: the files after it are still committed, and Problem
            // keeps the first reason.
            if (Written) {
                Problem = Error.what();
            }
            Written = false;
        }
    }
    return Written;
}

}  // namespace kelvor::sweep

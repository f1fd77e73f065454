#include "output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "output/terminal_text.h"

namespace kelvor::sweep {
namespace {

struct TOpened {
    int Descriptor = -1;
    bool Made = false;
};

// Open for writing without emptying it yet; Made when it did not exist before.
TOpened OpenKeeping(const std::string& Path) {
    TOpened Opened;
    Opened.Descriptor = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    Opened.Made = Opened.Descriptor >= 0;
    if (Opened.Descriptor < 0 && errno == EEXIST) {
        Opened.Descriptor = ::open(Path.c_str(), O_WRONLY | O_CLOEXEC);
    }
    return Opened;
}

}  // namespace

TOutputFiles::TOutputFiles(const std::vector<std::string>& Given) : Paths(Given) {
    std::vector<TOpened> Opened;
    const auto Fail = [&](const std::string& Path) {
        const std::string Reason = std::strerror(errno);
        for (size_t I = 0; I < Opened.size(); ++I) {
            if (Opened[I].Descriptor >= 0) {
                ::close(Opened[I].Descriptor);
            }
            if (Opened[I].Made) {
                ::unlink(Paths[I].c_str());
            }
        }
        throw std::runtime_error("cannot write " + sim::QuotedArgument(Path) + ": " + Reason);
    };
    for (const std::string& Path : Paths) {
        Opened.push_back(OpenKeeping(Path));
        if (Opened.back().Descriptor < 0) {
            Fail(Path);
        }
    }
    // Every file can be written: now their old contents go. Only a regular file has any; a
    // pipe or a terminal has none to drop.
    for (size_t I = 0; I < Opened.size(); ++I) {
        struct stat Status {};
        if (::fstat(Opened[I].Descriptor, &Status) == 0 && S_ISREG(Status.st_mode) &&
            ::ftruncate(Opened[I].Descriptor, 0) != 0) {
            Fail(Paths[I]);
        }
    }
    for (TOpened& O : Opened) {
        Streams.push_back(::fdopen(O.Descriptor, "wb"));
        if (Streams.back() == nullptr) {
            ::close(O.Descriptor);
        }
    }
    for (size_t I = 0; I < Streams.size(); ++I) {
        if (Streams[I] == nullptr) {
            const std::string Problem =
                "cannot write " + sim::QuotedArgument(Paths[I]) + ": " + std::strerror(errno);
            for (std::FILE* Stream : Streams) {
                if (Stream != nullptr) {
                    std::fclose(Stream);
                }
            }
            throw std::runtime_error(Problem);
        }
    }
}

TOutputFiles::~TOutputFiles() {
    for (std::FILE* Stream : Streams) {
        if (Stream != nullptr) {
            std::fclose(Stream);
        }
    }
}

bool TOutputFiles::Close(std::string& Problem) {
    bool Written = true;
    for (size_t I = 0; I < Streams.size(); ++I) {
        if (Streams[I] != nullptr && std::fclose(Streams[I]) != 0 && Written) {
            Problem = "cannot write " + sim::QuotedArgument(Paths[I]) + ": " + std::strerror(errno);
            Written = false;
        }
        Streams[I] = nullptr;
    }
    return Written;
}

}  // namespace kelvor::sweep

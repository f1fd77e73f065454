#pragma once

#include <sched.h>

#include <memory>
#include <string>
#include <vector>

namespace kelvor::sweep {

// The processes a sweep is spread over: this one alone, or the ranks of an MPI job. Rank 0
// writes the outputs; the others send it their runs' results.
class TRanks {
public:
    virtual ~TRanks() = default;
    virtual int Rank() const = 0;
    virtual int Size() const = 0;
    // The threads to run when --jobs is not given: the cores this process may use, shared
    // evenly with the other ranks that may use them too.
    virtual unsigned DefaultJobs() const = 0;
    // Rank 0's Ok, on every rank: whether to go on after what only rank 0 checked.
    virtual bool Agree(bool Ok) = 0;
    // Every rank's Jobs, by rank, on every rank.
    virtual std::vector<unsigned> AllJobs(unsigned Jobs) = 0;
    // Rank 0's Bytes, on every rank.
    virtual std::string Share(const std::string& Bytes) = 0;
    // From a rank to rank 0, which receives them from each rank in the order they were sent.
    virtual void Send(const std::string& Bytes) = 0;
    virtual std::string Receive(int From) = 0;
    // Ends every rank at once with Status, for a failure that would leave the others waiting.
    [[noreturn]] virtual void Abort(int Status) = 0;
};

// The threads for each of the ranks on one machine, from the cores each may run on: a core
// counts 1 / (the ranks that may use it) to each of them, so that ranks bound to cores of their
// own keep them all and ranks free to use the whole machine split it; rounded so that the
// threads add up to the cores (the larger remainders get the extra ones, the earlier rank
// on a tie), and at least one each.
std::vector<unsigned> ShareCores(const std::vector<cpu_set_t>& Masks);

// A process on its own.
std::unique_ptr<TRanks> LoneRank();

// The ranks of the MPI job this process was started in by mpirun or a scheduler's launcher;
// a lone rank when it was started on its own, or the program was built without MPI.
std::unique_ptr<TRanks> JoinRanks(int& Argc, char**& Argv);

}  // namespace kelvor::sweep

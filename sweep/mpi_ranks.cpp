#include <mpi.h>
#include <sched.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include "ranks.h"

namespace kelvor::sweep {
namespace {

// A launcher says so in the environment: Open MPI's mpirun, PMIx (srun --mpi=pmix) or PMI
// (MPICH's launchers, srun --mpi=pmi2). Without one, MPI_Init would make a job of one, which
// takes a while and may warn; running alone is the same and quicker.
bool StartedByLauncher() {
    for (const char* Name : {"OMPI_COMM_WORLD_SIZE", "PMIX_RANK", "PMI_RANK"}) {
        if (std::getenv(Name) != nullptr) {
            return true;
        }
    }
    return false;
}

constexpr int kResultTag = 1;
// MPI counts in int; a larger result goes in pieces.
constexpr uint64_t kLargestPiece = uint64_t{1} << 30;

// Waits for a request without holding a core: MPI's own blocking calls poll, and the core is
// wanted by the runs.
void Await(MPI_Request& Request) {
    auto Pause = std::chrono::microseconds(20);
    for (;;) {
        int Done = 0;
        MPI_Test(&Request, &Done, MPI_STATUS_IGNORE);
        if (Done != 0) {
            return;
        }
        std::this_thread::sleep_for(Pause);
        Pause = std::min(Pause * 2, std::chrono::microseconds(1000));
    }
}

class TMpiRanks : public TRanks {
public:
    TMpiRanks(int& Argc, char**& Argv) {
        // Only the main thread calls MPI; the runs' threads never do.
        int Provided = 0;
        MPI_Init_thread(&Argc, &Argv, MPI_THREAD_FUNNELED, &Provided);
        MPI_Comm_rank(MPI_COMM_WORLD, &Me);
        MPI_Comm_size(MPI_COMM_WORLD, &Count);
        MPI_Comm_split_type(MPI_COMM_WORLD, MPI_COMM_TYPE_SHARED, 0, MPI_INFO_NULL, &Machine);
        Jobs = ShareOfCores();
    }
    ~TMpiRanks() override {
        MPI_Comm_free(&Machine);
        MPI_Finalize();
    }

    int Rank() const override { return Me; }
    int Size() const override { return Count; }
    unsigned DefaultJobs() const override { return Jobs; }

    bool Agree(bool Ok) override {
        int Flag = Ok ? 1 : 0;
        MPI_Bcast(&Flag, 1, MPI_INT, 0, MPI_COMM_WORLD);
        return Flag != 0;
    }

    std::vector<unsigned> AllJobs(unsigned Jobs) override {
        std::vector<unsigned> All(static_cast<size_t>(Count));
        MPI_Allgather(&Jobs, 1, MPI_UNSIGNED, All.data(), 1, MPI_UNSIGNED, MPI_COMM_WORLD);
        return All;
    }

    std::string Share(const std::string& Bytes) override {
        uint64_t Size = Bytes.size();
        MPI_Bcast(&Size, 1, MPI_UINT64_T, 0, MPI_COMM_WORLD);
        std::string Shared = Me == 0 ? Bytes : std::string(Size, '\0');
        for (uint64_t Offset = 0; Offset < Size; Offset += kLargestPiece) {
            MPI_Bcast(Shared.data() + Offset,
                      static_cast<int>(std::min(kLargestPiece, Size - Offset)), MPI_BYTE, 0,
                      MPI_COMM_WORLD);
        }
        return Shared;
    }

    // Synchronous sends: one completes only once rank 0 takes it, so that a rank cannot run
    // ahead of the writer by more than its own runs in flight. The size goes first and may
    // wait long for the writer; the bytes follow at once, while both ends are at it.
    void Send(const std::string& Bytes) override {
        uint64_t Size = Bytes.size();
        Transfer(&Size, sizeof Size, 0, ESide::Sending, EWait::Patiently);
        for (uint64_t Offset = 0; Offset < Size; Offset += kLargestPiece) {
            Transfer(const_cast<char*>(Bytes.data()) + Offset,
                     std::min(kLargestPiece, Size - Offset), 0, ESide::Sending, EWait::Busily);
        }
    }

    std::string Receive(int From) override {
        uint64_t Size = 0;
        Transfer(&Size, sizeof Size, From, ESide::Receiving, EWait::Patiently);
        std::string Bytes(Size, '\0');
        for (uint64_t Offset = 0; Offset < Size; Offset += kLargestPiece) {
            Transfer(Bytes.data() + Offset, std::min(kLargestPiece, Size - Offset), From,
                     ESide::Receiving, EWait::Busily);
        }
        return Bytes;
    }

    [[noreturn]] void Abort(int Status) override {
        MPI_Abort(MPI_COMM_WORLD, Status);
        std::_Exit(Status);
    }

private:
    enum class ESide { Sending, Receiving };
    // Patiently: sleeping between looks, for a wait as long as a run. Busily: in MPI's own
    // wait, which moves the bytes as fast as it can, for a transfer under way.
    enum class EWait { Patiently, Busily };

    void Transfer(void* Data, uint64_t Size, int Peer, ESide Side, EWait Wait) {
        MPI_Request Request;
        const int Length = static_cast<int>(Size);
        if (Side == ESide::Sending) {
            MPI_Issend(Data, Length, MPI_BYTE, Peer, kResultTag, MPI_COMM_WORLD, &Request);
        } else {
            MPI_Irecv(Data, Length, MPI_BYTE, Peer, kResultTag, MPI_COMM_WORLD, &Request);
        }
        if (Wait == EWait::Patiently) {
            Await(Request);
        } else {
            MPI_Wait(&Request, MPI_STATUS_IGNORE);
        }
    }

    // This rank's share of the cores of its machine (see ShareCores).
    unsigned ShareOfCores() const {
        int Here = 0, MeHere = 0;
        MPI_Comm_size(Machine, &Here);
        MPI_Comm_rank(Machine, &MeHere);
        cpu_set_t Mine;
        CPU_ZERO(&Mine);
        if (sched_getaffinity(0, sizeof Mine, &Mine) != 0) {
            // Every rank must take part in the exchange below; without a mask, say every core.
            for (unsigned Cpu = 0; Cpu < std::thread::hardware_concurrency(); ++Cpu) {
                CPU_SET(Cpu, &Mine);
            }
        }
        std::vector<cpu_set_t> All(static_cast<size_t>(Here));
        MPI_Allgather(&Mine, sizeof Mine, MPI_BYTE, All.data(), sizeof Mine, MPI_BYTE, Machine);
        return ShareCores(All)[static_cast<size_t>(MeHere)];
    }

    int Me = 0;
    int Count = 1;
    MPI_Comm Machine = MPI_COMM_NULL;
    unsigned Jobs = 1;
};

}  // namespace

std::unique_ptr<TRanks> JoinRanks(int& Argc, char**& Argv) {
    if (!StartedByLauncher()) {
        return LoneRank();
    }
    return std::make_unique<TMpiRanks>(Argc, Argv);
}

}  // namespace kelvor::sweep

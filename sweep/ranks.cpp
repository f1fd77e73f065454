#include "ranks.h"

#include <sched.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace kelvor::sweep {
namespace {

class TLoneRank : public TRanks {
public:
    int Rank() const override { return 0; }
    int Size() const override { return 1; }
    unsigned DefaultJobs() const override { return UsableCores(); }
    bool Agree(bool Ok) override { return Ok; }
    void Send(const std::string&) override {
        throw std::logic_error("a lone rank has no one to send to");
    }
    std::string Receive(int) override {
        throw std::logic_error("a lone rank has no one to receive from");
    }
    [[noreturn]] void Abort(int Status) override { std::exit(Status); }
};

}  // namespace

unsigned UsableCores() {
    // A launcher or a scheduler may have bound the process to some of the machine's cores.
    cpu_set_t Set;
    CPU_ZERO(&Set);
    if (sched_getaffinity(0, sizeof Set, &Set) == 0 && CPU_COUNT(&Set) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&Set));
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

std::unique_ptr<TRanks> LoneRank() {
    return std::make_unique<TLoneRank>();
}

}  // namespace kelvor::sweep

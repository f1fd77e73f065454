/*
 * Provides the single-process form of the ranks and the arithmetic that divides a machine's cores
 * among several. ShareCores works in three passes: fractional shares, whole threads with the
 * leftovers dealt out, then a minimum of one.
 */
#include "ranks.h"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

#include "model/workers.h"

namespace kelvor::sweep {
namespace {

// The group calls hand back the caller's own value, as there is no other rank to ask; Send and
// Receive have no peer, so calling them is a logic error.
class TLoneRank : public TRanks {
public:
    int Rank() const override { return 0; }
    int Size() const override { return 1; }
    // A launcher or a scheduler may have bound the process to some of the machine's cores.
    unsigned DefaultJobs() const override { return std::max(1u, UsableCores()); }
    bool Agree(bool Ok) override { return Ok; }
    std::vector<unsigned> AllJobs(unsigned Jobs) override { return {Jobs}; }
    std::string Share(const std::string& Bytes) override { return Bytes; }
    void Send(const std::string&) override {
        throw std::logic_error("a lone rank has no one to send to");
    }
    std::string Receive(int) override {
        throw std::logic_error("a lone rank has no one to receive from");
    }
    [[noreturn]] void Abort(int Status) override { std::exit(Status); }
};

}  // namespace

std::vector<unsigned> ShareCores(const std::vector<cpu_set_t>& Masks) {
    std::vector<double> Shares(Masks.size(), 0.0);
    for (int Cpu = 0; Cpu < CPU_SETSIZE; ++Cpu) {
        int Users = 0;
        for (const cpu_set_t& Mask : Masks) {
            Users += CPU_ISSET(Cpu, &Mask) ? 1 : 0;
        }
        for (size_t R = 0; R < Masks.size(); ++R) {
            if (CPU_ISSET(Cpu, &Masks[R])) {
                // Users is at least 1 here, since this rank's own mask was counted.
                Shares[R] += 1.0 / Users;
            }
        }
    }
    double Total = 0;
    std::vector<unsigned> Threads(Masks.size());
    for (size_t R = 0; R < Masks.size(); ++R) {
        Total += Shares[R];
        // Summed fractions can land just under a whole number: ten tenths add up to
        // 0.9999999999999999, which would floor to 0 without the margin.
        Threads[R] = static_cast<unsigned>(std::floor(Shares[R] + 1e-9));
    }
    // What the floors left over goes, a thread each, to the largest remainders.
    std::vector<size_t> ByRemainder(Masks.size());
    std::iota(ByRemainder.begin(), ByRemainder.end(), 0);
    std::stable_sort(ByRemainder.begin(), ByRemainder.end(), [&](size_t A, size_t B) {
        return Shares[A] - Threads[A] > Shares[B] - Threads[B] + 1e-9;
    });
    // Two ranks free on the same 3 cores have 1.5 each and floor to 1 and 1; the one thread left
    // goes to the first, giving 2 and 1.
    auto Left =
        static_cast<long>(std::lround(Total)) - std::accumulate(Threads.begin(), Threads.end(), 0L);
    for (size_t I = 0; I < ByRemainder.size() && Left > 0; ++I, --Left) {
        ++Threads[ByRemainder[I]];
    }
    // This can push the sum past the cores: four ranks on 2 cores get 1, 1, 0, 0 above and end
    // with one each.
    for (unsigned& T : Threads) {
        T = std::max(T, 1u);
    }
    return Threads;
}

std::unique_ptr<TRanks> LoneRank() {
    return std::make_unique<TLoneRank>();
}

}  // namespace kelvor::sweep

/*
 * Packs a run's result into bytes and unpacks it again. Encode and Decode walk the same fields in
 * the same order with no tags between them, so a change to one needs the same change in the other.
 * Texts and lists go behind a 64-bit count, and an optional part behind a one-byte flag. Reads go
 * through TReader::Take, which throws when the bytes run out.
 */
#include "run_result.h"

#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace kelvor::sweep {
namespace {

// Fields in a fixed order, numbers as their bytes: both ends of a sweep are the same program
// on machines of one kind.
class TWriter {
public:
    // The width comes from the argument's type, while the reader has to name it: changing a
    // field's type changes the format and needs a matching Get.
    template <typename T>
    void Put(const T& Value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Out.append(reinterpret_cast<const char*>(&Value), sizeof Value);
    }
    // Callers wrap a std::string in a view to reach this overload; passed directly it would pick
    // the template and fail the assertion.
    void Put(std::string_view Text) {
        Put(static_cast<uint64_t>(Text.size()));
        Out.append(Text);
    }
    std::string Out;
};

class TReader {
public:
    explicit TReader(std::string_view Bytes) : In(Bytes) {}
    template <typename T>
    T Get() {
        static_assert(std::is_trivially_copyable_v<T>);
        T Value;
        // Copied rather than cast, since a number after a text can start at any offset.
        std::memcpy(&Value, Take(sizeof Value).data(), sizeof Value);
        return Value;
    }
    std::string Text() { return std::string(Take(Get<uint64_t>())); }
    bool AtEnd() const { return In.empty(); }

private:
    // The size is checked before anything is cut, so a false text length throws before a string of
    // that length is built. The view returned points into the caller's bytes.
    std::string_view Take(uint64_t Size) {
        if (Size > In.size()) {
            throw std::runtime_error("a run's result arrived cut short");
        }
        const std::string_view Part = In.substr(0, Size);
        In.remove_prefix(Size);
        return Part;
    }
    std::string_view In;
};

}  // namespace

std::string Encode(const TRunResult& R) {
    TWriter W;
    W.Put(R.Run);
    W.Put(R.Outcome);
    W.Put(std::string_view(R.Rows));
    W.Put(std::string_view(R.Failure));
    W.Put(R.Summary.Cycles);
    W.Put(static_cast<uint8_t>(R.Summary.Reached));
    W.Put(R.Summary.AveFitness);
    W.Put(R.Summary.BestFitness);
    W.Put(R.Summary.Population);
    W.Put(R.Summary.Births);
    W.Put(static_cast<uint64_t>(R.Curve.size()));
    // The same bytes as one Put per value, which is how Decode reads them.
    W.Out.append(reinterpret_cast<const char*>(R.Curve.data()), R.Curve.size() * sizeof(double));
    W.Put(static_cast<uint64_t>(R.Samples.size()));
    for (const TRunSample& S : R.Samples) {
        W.Put(S.Cycle);
        W.Put(S.AveFitness);
        W.Put(S.BestFitness);
        W.Put(S.Population);
        W.Put(S.TargetLength);
        W.Put(S.Births);
        W.Put(S.Food);
        W.Put(std::string_view(S.BestGenome));
        W.Put(static_cast<uint8_t>(S.Diversity.has_value()));
        if (S.Diversity) {
            W.Put(static_cast<uint64_t>(S.Diversity->DistinctGenomes));
            W.Put(S.Diversity->GenomeEntropy);
            W.Put(S.Diversity->MeanLength);
        }
    }
    // A member of a local is not moved on return by itself; without the move the whole buffer
    // would be copied.
    return std::move(W.Out);
}

TRunResult Decode(std::string_view Bytes) {
    TReader In(Bytes);
    TRunResult R;
    R.Run = In.Get<uint64_t>();
    R.Outcome = In.Get<ERunOutcome>();
    // Checked at once, so that no value above Interrupted gets into a result.
    if (R.Outcome > ERunOutcome::Interrupted) {
        throw std::runtime_error("a run's result arrived garbled");
    }
    R.Rows = In.Text();
    R.Failure = In.Text();
    R.Summary.Cycles = In.Get<int64_t>();
    R.Summary.Reached = In.Get<uint8_t>() != 0;
    R.Summary.AveFitness = In.Get<double>();
    R.Summary.BestFitness = In.Get<double>();
    R.Summary.Population = In.Get<int64_t>();
    R.Summary.Births = In.Get<int64_t>();
    const auto Points = In.Get<uint64_t>();
    // Bounds the count before memory is reserved for it: a message of 80 bytes cannot hold more
    // than 10 points. A count that passes but is still too large fails in Get.
    if (Points > Bytes.size() / sizeof(double)) {
        throw std::runtime_error("a run's result arrived cut short");
    }
    R.Curve.resize(Points);
    for (double& Point : R.Curve) {
        Point = In.Get<double>();
    }
    const auto Samples = In.Get<uint64_t>();
    // A looser bound, as a sample takes far more than one byte, but enough to tie the allocation
    // to the message's size.
    if (Samples > Bytes.size()) {
        throw std::runtime_error("a run's result arrived cut short");
    }
    R.Samples.resize(Samples);
    for (TRunSample& S : R.Samples) {
        S.Cycle = In.Get<int64_t>();
        S.AveFitness = In.Get<double>();
        S.BestFitness = In.Get<double>();
        S.Population = In.Get<int64_t>();
        S.TargetLength = In.Get<int64_t>();
        S.Births = In.Get<int64_t>();
        S.Food = In.Get<int32_t>();
        S.BestGenome = In.Text();
        if (In.Get<uint8_t>() != 0) {
            TDiversity D;
            D.DistinctGenomes = static_cast<size_t>(In.Get<uint64_t>());
            D.GenomeEntropy = In.Get<double>();
            D.MeanLength = In.Get<double>();
            S.Diversity = D;
        }
    }
    // Bytes left over mean that the two ends disagree on the layout, so the values already read
    // cannot be relied on.
    if (!In.AtEnd()) {
        throw std::runtime_error("a run's result arrived with bytes to spare");
    }
    return R;
}

}  // namespace kelvor::sweep

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvor::sweep {

// Runs of a sweep by their index, kept as blocks of consecutive runs: what is left to run of
// a stored sweep is mostly one block, or a few, however many runs it has.
class TRunList {
public:
    TRunList() = default;
    // Every run from First, Count of them.
    static TRunList Block(uint64_t First, uint64_t Count);

    // Adds Run, which comes after every run the list holds.
    void Append(uint64_t Run);
    uint64_t Size() const { return Total; }
    // The Item-th run of the list, counting from 0.
    uint64_t At(uint64_t Item) const;

    // As bytes for the other ranks, and back; Decode throws std::runtime_error for bytes that
    // are not a list.
    std::string Encode() const;
    static TRunList Decode(std::string_view Bytes);

private:
    struct TBlock {
        uint64_t First = 0;
        uint64_t Count = 0;
        uint64_t Before = 0;  // runs in the blocks before it
    };
    std::vector<TBlock> Blocks;
    uint64_t Total = 0;
};

}  // namespace kelvor::sweep

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvor {

// How a mutant's genome differs from its parent's, in four bytes: Removed bytes at At give way
// to Inserted bytes (none or one, which is all a mutation makes). A line of descent keeps this
// in place of the genome of an ancestor nobody carries any more, and rebuilds the text from the
// parent's when it is shown.
struct TGenomeEdit {
    static constexpr uint8_t kNotAnEdit = UINT8_MAX;
    uint8_t At = 0;
    uint8_t Removed = 0;
    uint8_t Inserted = kNotAnEdit;  // kNotAnEdit: the two differ by more than four bytes say
    char Byte = 0;

    bool Fits() const { return Inserted != kNotAnEdit; }

    // The edit from Parent to Child, or one that does not fit.
    static TGenomeEdit Between(std::string_view Parent, std::string_view Child);
    // Turns the parent's text into the child's.
    void ApplyTo(std::string& Text) const;
};

}  // namespace kelvor

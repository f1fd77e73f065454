/*
 * Reduces a child's difference from its parent to one replaced span, which can be replayed on
 * text.
 */
#include "genome_edit.h"

#include <algorithm>

namespace kelvor {

TGenomeEdit TGenomeEdit::Between(std::string_view Parent, std::string_view Child) {
    const size_t Shorter = std::min(Parent.size(), Child.size());
    size_t Prefix = 0;
    while (Prefix < Shorter && Parent[Prefix] == Child[Prefix]) {
        ++Prefix;
    }
    size_t Suffix = 0;
    // The suffix may not overlap the prefix: "aa" to "aaa" gives prefix 2, suffix 0, one byte
    // inserted at 2.
    while (Suffix < Shorter - Prefix &&
           Parent[Parent.size() - 1 - Suffix] == Child[Child.size() - 1 - Suffix]) {
        ++Suffix;
    }
    const size_t Removed = Parent.size() - Prefix - Suffix;
    const size_t Inserted = Child.size() - Prefix - Suffix;
    if (Prefix >= kNotAnEdit || Removed >= kNotAnEdit || Inserted > 1) {
        return TGenomeEdit{};
    }
    return TGenomeEdit{static_cast<uint8_t>(Prefix), static_cast<uint8_t>(Removed),
                       static_cast<uint8_t>(Inserted), Inserted == 1 ? Child[Prefix] : '\0'};
}

void TGenomeEdit::ApplyTo(std::string& Text) const {
    // Text shorter than At makes replace throw std::out_of_range.
    Text.replace(At, Removed, Inserted, Byte);
}

}  // namespace kelvor

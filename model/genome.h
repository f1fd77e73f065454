#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvor {

// A critter's genome: an immutable byte string shared by every critter that carries it. Nine
// births in ten copy the parent's genome unchanged, so sharing keeps a million critters small.
// Its key names these bytes for as long as any critter carries them: the population that made
// the genome gives each one a key of its own, never used twice in a run, so that whoever keeps
// something about a genome (the tank's rendered text, a line of descent) can file it there.
class TGenome {
public:
    // A genome that holds nothing: no bytes, no key, shared by nobody.
    TGenome() noexcept : Rep(nullptr) {}
    explicit TGenome(std::string_view Bytes, uint64_t Key = 0);
    TGenome(const TGenome& Other) noexcept : Rep(Other.Rep) { Retain(); }
    TGenome(TGenome&& Other) noexcept : Rep(Other.Rep) { Other.Rep = nullptr; }
    TGenome& operator=(const TGenome& Other) noexcept {
        Other.Retain();
        Release();
        Rep = Other.Rep;
        return *this;
    }
    TGenome& operator=(TGenome&& Other) noexcept {
        if (this != &Other) {
            Release();
            Rep = Other.Rep;
            Other.Rep = nullptr;
        }
        return *this;
    }
    ~TGenome() { Release(); }

    std::string_view View() const {
        return Rep == nullptr ? std::string_view() : std::string_view(Rep->Bytes(), Rep->Length);
    }
    std::string Str() const { return std::string(View()); }
    size_t Length() const { return Rep == nullptr ? 0 : Rep->Length; }
    uint64_t Key() const { return Rep == nullptr ? 0 : Rep->Key; }

    friend bool operator==(const TGenome& A, const TGenome& B) { return A.View() == B.View(); }
    friend bool operator==(const TGenome& A, std::string_view B) { return A.View() == B; }
    // Whether the two carry the very same shared bytes, not only equal ones.
    bool SharesWith(const TGenome& Other) const { return Rep == Other.Rep; }

    // Whether this genome holds nothing, as one moved from does.
    bool HoldsNothing() const { return Rep == nullptr; }
    // Lets go of the bytes without releasing them: only for a genome whose holder was copied
    // whole into one that held nothing, which now holds them in its place.
    void Disown() noexcept { Rep = nullptr; }

    // Asks for the shared bytes and count to be brought into the cache ahead of a release.
    void Prefetch() const { __builtin_prefetch(Rep, 1); }

    // How many holders share these bytes.
    uint32_t ShareCount() const { return Rep == nullptr ? 0 : Rep->Refs; }

private:
    // Reference counts are plain integers: genomes are made, copied and dropped on the
    // simulation's own thread only (helper threads that score critters only read the bytes).
    struct TRep {
        uint32_t Refs;
        uint32_t Length;
        uint64_t Key;
        char* Bytes() { return reinterpret_cast<char*>(this + 1); }
        const char* Bytes() const { return reinterpret_cast<const char*>(this + 1); }
    };
    void Retain() const noexcept {
        if (Rep != nullptr) {
            ++Rep->Refs;
        }
    }
    void Release() noexcept {
        if (Rep != nullptr && --Rep->Refs == 0) {
            Free(Rep);
        }
        Rep = nullptr;
    }
    static void Free(TRep* Rep) noexcept;
    TRep* Rep;
};

}  // namespace kelvor

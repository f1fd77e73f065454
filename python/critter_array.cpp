#include "critter_array.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

#include "model/workers.h"

namespace kelvor::python {
namespace {

// Where each field lies in a row: the numbers first, each at an offset of its own size, so
// that NumPy reads them aligned; the genome last, as wide as the longest.
struct TRowLayout {
    static constexpr size_t Fitness = 0;
    static constexpr size_t Energy = 8;
    static constexpr size_t Age = 16;
    static constexpr size_t Left = 20;
    static constexpr size_t Top = 24;
    static constexpr size_t Color = 28;
    static constexpr size_t Width = 32;
    static constexpr size_t Height = 34;
    static constexpr size_t DX = 36;
    static constexpr size_t DY = 37;
    static constexpr size_t Genome = 38;
    size_t GenomeBytes;
    size_t Size() const { return (Genome + GenomeBytes + 7) / 8 * 8; }
};

py::dtype RowType(const TRowLayout& L) {
    py::dict Fields;
    Fields["names"] = py::make_tuple("genome", "fitness", "energy", "age", "left", "top", "dx",
                                     "dy", "width", "height", "color");
    Fields["formats"] = py::make_tuple("S" + std::to_string(L.GenomeBytes), "<f8", "<f8", "<i4",
                                       "<i4", "<i4", "i1", "i1", "<i2", "<i2", "<u4");
    Fields["offsets"] = py::make_tuple(L.Genome, L.Fitness, L.Energy, L.Age, L.Left, L.Top, L.DX,
                                       L.DY, L.Width, L.Height, L.Color);
    Fields["itemsize"] = L.Size();
    return py::dtype::from_args(Fields);
}

template <typename T>
void Put(std::byte* Row, size_t Offset, T Value) {
    std::memcpy(Row + Offset, &Value, sizeof Value);
}

// The model's colour is red + 256 green + 65536 blue; a row says 0xRRGGBB, as #RRGGBB reads.
uint32_t RedGreenBlue(TColor C) {
    return ((C & 0xFF) << 16) | (C & 0xFF00) | ((C >> 16) & 0xFF);
}

void FillRow(std::byte* Row, const TCritter& C, const TRowLayout& L) {
    Put(Row, L.Fitness, C.Fitness);
    Put(Row, L.Energy, C.Energy);
    Put(Row, L.Age, C.Age);
    Put(Row, L.Left, C.Label.Left);
    Put(Row, L.Top, C.Label.Top);
    Put(Row, L.Color, RedGreenBlue(C.Label.Font.Color));
    Put(Row, L.Width, C.Label.Width);
    Put(Row, L.Height, C.Label.Height);
    Put(Row, L.DX, C.DX);
    Put(Row, L.DY, C.DY);
    const std::string_view G = C.Genome.View();
    std::memcpy(Row + L.Genome, G.data(), G.size());
    std::memset(Row + L.Genome + G.size(), 0, L.Size() - L.Genome - G.size());
}

// At a million critters the work is memory's: reading each genome where it is shared (a cache
// miss a critter, as often as not) and the first touch of the array's fresh pages. Both are
// shared among the cores the process may use, in pieces of this many rows or more.
constexpr size_t kRowsEach = 64 * 1024;

// Genomes lie wherever they were made: asked for a few critters ahead, their bytes are in the
// cache by the time the row needs them.
void PrefetchGenome(std::span<const TCritter> All, size_t I, size_t End) {
    constexpr size_t kAhead = 16;
    if (I + kAhead < End) {
        All[I + kAhead].Genome.Prefetch();
    }
}

size_t LongestGenome(std::span<const TCritter> All, TWorkers& Workers) {
    std::atomic<size_t> Longest = 1;  // NumPy has no zero-width bytes
    Workers.ForEachPiece(All.size(), kRowsEach, [&](size_t Begin, size_t End) {
        size_t Mine = 0;
        for (size_t I = Begin; I < End; ++I) {
            PrefetchGenome(All, I, End);
            Mine = std::max(Mine, All[I].Genome.Length());
        }
        for (size_t Seen = Longest.load();
             Mine > Seen && !Longest.compare_exchange_weak(Seen, Mine);) {
        }
    });
    return Longest.load();
}

}  // namespace

py::array CritterArray(const TPop& Pop) {
    const auto All = Pop.All();
    TWorkers Workers(static_cast<unsigned>(
        std::clamp<size_t>(All.size() / kRowsEach, 1, std::max(1u, UsableCores()))));
    size_t Longest = 0;
    {
        py::gil_scoped_release Released;
        Longest = LongestGenome(All, Workers);
    }
    const TRowLayout Layout{Longest};
    py::array Rows(RowType(Layout), std::vector<py::ssize_t>{static_cast<py::ssize_t>(All.size())});
    auto* Data = static_cast<std::byte*>(Rows.mutable_data());
    {
        py::gil_scoped_release Released;
        Workers.ForEachPiece(All.size(), kRowsEach, [&](size_t Begin, size_t End) {
            for (size_t I = Begin; I < End; ++I) {
                PrefetchGenome(All, I, End);
                FillRow(Data + I * Layout.Size(), All[I], Layout);
            }
        });
    }
    return Rows;
}

}  // namespace kelvor::python

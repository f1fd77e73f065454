#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/genome.h"
#include "model/tank.h"

// Label texts rendered as coverage, 0 (box) to 255 (glyph), at the picture's scale, so that a
// label is painted by tinting its text's coverage in its colour. A text is rendered once for
// all the labels that show it in the same face, and kept while labels keep showing it.
//
// At the population ceiling labels are a few letters long, and thousands of critters share
// each text though their genomes were made apart: keyed by text, about 160 renders a frame
// serve four thousand labels. The coverage of every text lies in one pool that is compacted
// as texts are forgotten, so that a cache whose texts come and go in every size keeps one
// block of memory instead of scattering small ones through the heap.
class TTextMasks {
public:
    using TFontOf = std::function<QFont(const kelvor::TLabelFont&)>;
    explicit TTextMasks(TFontOf FontOf);
    ~TTextMasks();

    // Where a text's coverage lies in the pool: Height rows of Width bytes, in device pixels.
    struct TMask {
        size_t Offset = 0;
        int32_t Width = 0;
        int32_t Height = 0;
    };

    // Starts a frame painted at Scale device pixels a logical pixel; masks of another scale are
    // forgotten.
    void BeginFrame(int Scale);
    // The coverage of Genome's text in Face, in a box of Width x Height logical pixels (its
    // extent).
    TMask Of(const kelvor::TGenome& Genome, kelvor::TLabelFont Face, int Width, int Height);
    // Valid until the next Of or EndFrame.
    const uint8_t* Pool() const { return Storage.data(); }
    // Ends the frame: texts unused for a while are forgotten, and the pool gives back what
    // they held.
    void EndFrame();

    // Coverage bytes kept past the end of a frame at Scale, whatever the texts' lengths; past
    // this the texts shown longest ago go first.
    static size_t Budget(int Scale);

    size_t Count() const { return Masks.size(); }
    // Bytes of coverage held for the texts kept, and what the pool has reserved.
    size_t Bytes() const { return LiveBytes; }
    size_t ReservedBytes() const { return Storage.capacity(); }
    // Texts rendered since the cache was made, for measuring how well it serves.
    uint64_t Renders() const { return RenderCount; }

private:
    struct TKey {
        uint32_t Face;
        std::string Text;
    };
    struct TKeyView {
        uint32_t Face;
        std::string_view Text;
    };
    struct THash {
        using is_transparent = void;
        size_t operator()(const TKeyView& K) const;
        size_t operator()(const TKey& K) const { return (*this)(TKeyView{K.Face, K.Text}); }
    };
    struct TEqual {
        using is_transparent = void;
        static TKeyView View(const TKey& K) { return {K.Face, K.Text}; }
        static TKeyView View(const TKeyView& K) { return K; }
        template <class A, class B>
        bool operator()(const A& X, const B& Y) const {
            return View(X).Face == View(Y).Face && View(X).Text == View(Y).Text;
        }
    };
    struct TEntry {
        TMask Mask;
        int32_t LogicalWidth = -1;  // none yet
        int32_t LogicalHeight = 0;
        uint64_t LastUsed = 0;
    };
    using TMap = std::unordered_map<TKey, TEntry, THash, TEqual>;

    static uint32_t FaceCode(kelvor::TLabelFont Face);
    void Render(TEntry& Entry, std::string_view Text, kelvor::TLabelFont Face);
    void Forget(TMap::iterator Entry);
    void ForgetBeyond(size_t Budget);
    void Compact();
    void Reserve();

    TFontOf FontOf;
    TMap Masks;
    std::vector<uint8_t> Storage;
    size_t LiveBytes = 0;
    int Scale = 1;
    uint64_t Frame = 0;
    uint64_t RenderCount = 0;
    // Most labels drawn in a frame were drawn in the last one too, and children share their
    // parent's genome: a table by the genome's key, which the population gives each new
    // genome, finds a text's entry without hashing the text. A slot is only a hint, checked
    // against the entry's own text; all are cleared whenever an entry goes, since node
    // addresses stay put only until an erase.
    struct TRecent {
        uint64_t GenomeKey = 0;
        uint32_t Face = 0;
        TMap::value_type* Node = nullptr;
    };
    static constexpr size_t kRecentSlots = 4096;
    std::vector<TRecent> Recent;
    bool RecentStale = false;  // an entry has gone since the table was cleared
    void ForgetRecent();

    // Texts are drawn on one scratch image by one painter for the whole frame.
    QImage Scratch;
    std::unique_ptr<QPainter> Painter;
    uint32_t PainterFace = ~0u;
};

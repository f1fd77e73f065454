#include "text_masks.h"

#include <algorithm>
#include <cstring>

namespace {

// A text no label has shown for this many frames is forgotten, and rendered anew if it shows
// again.
constexpr uint64_t kLifetime = 64;

}  // namespace

TTextMasks::TTextMasks(TFontOf FontOf) : FontOf(std::move(FontOf)), Recent(kRecentSlots) {}

TTextMasks::~TTextMasks() = default;

size_t TTextMasks::THash::operator()(const TKeyView& K) const {
    return std::hash<std::string_view>{}(K.Text) ^ (size_t{K.Face} * 0x9E3779B97F4A7C15u);
}

size_t TTextMasks::Budget(int Scale) {
    // At the ceiling the cache keeps about seven megabytes of texts a few letters long.
    return (size_t{8} << 20) * static_cast<size_t>(Scale) * static_cast<size_t>(Scale);
}

uint32_t TTextMasks::FaceCode(kelvor::TLabelFont Face) {
    return Face.Own | Face.Bold << 1 | Face.Size << 2;
}

void TTextMasks::BeginFrame(int NewScale) {
    ++Frame;
    if (NewScale != Scale || Storage.capacity() == 0) {
        Masks.clear();
        ForgetRecent();
        Storage.clear();
        LiveBytes = 0;
        Scale = NewScale;
        Reserve();
    }
}

// The pool takes at once what the budget lets it fill, and its pages become resident only
// as texts fill them. Grown by doubling instead, it moved at every doubling, and the blocks
// it left behind stayed in the heap.
void TTextMasks::Reserve() {
    std::vector<uint8_t> Fresh;
    Fresh.reserve(std::max(2 * Budget(Scale), Storage.size()));
    Fresh.assign(Storage.begin(), Storage.end());
    Storage.swap(Fresh);
}

TTextMasks::TMask TTextMasks::Of(const kelvor::TGenome& Genome, kelvor::TLabelFont Face, int Width,
                                 int Height) {
    const uint32_t Code = FaceCode(Face);
    const std::string_view Text = Genome.View();
    TRecent& Slot = Recent[Genome.Key() % kRecentSlots];
    TMap::value_type* Node = Slot.Node;
    if (Node == nullptr || Slot.GenomeKey != Genome.Key() || Slot.Face != Code ||
        Node->first.Text != Text) {
        auto Found = Masks.find(TKeyView{Code, Text});
        if (Found == Masks.end()) {
            Found = Masks.emplace(TKey{Code, std::string(Text)}, TEntry{}).first;
        }
        Node = &*Found;
        Slot = {Genome.Key(), Code, Node};
    }
    TEntry& Entry = Node->second;
    if (Entry.LogicalWidth != Width || Entry.LogicalHeight != Height) {
        Entry.LogicalWidth = Width;
        Entry.LogicalHeight = Height;
        Render(Entry, Text, Face);
    }
    Entry.LastUsed = Frame;
    return Entry.Mask;
}

void TTextMasks::ForgetRecent() {
    Recent.assign(kRecentSlots, TRecent{});
    RecentStale = false;
}

void TTextMasks::Render(TEntry& Entry, std::string_view Text, kelvor::TLabelFont Face) {
    ++RenderCount;
    const int Width = std::max(Entry.LogicalWidth, 0);
    const int Height = std::max(Entry.LogicalHeight, 0);
    const int DeviceWidth = Width * Scale;
    const int DeviceHeight = Height * Scale;
    LiveBytes -= static_cast<size_t>(Entry.Mask.Width) * Entry.Mask.Height;
    Entry.Mask = {Storage.size(), DeviceWidth, DeviceHeight};
    const size_t Bytes = static_cast<size_t>(DeviceWidth) * DeviceHeight;
    Storage.resize(Storage.size() + Bytes);
    LiveBytes += Bytes;
    if (Bytes == 0) {
        return;
    }
    // White text on black: any channel is the glyph's coverage.
    if (Scratch.width() < DeviceWidth || Scratch.height() < DeviceHeight) {
        Painter.reset();
        Scratch = QImage(std::max(DeviceWidth, Scratch.width()),
                         std::max(DeviceHeight, Scratch.height()), QImage::Format_RGB32);
        Scratch.setDevicePixelRatio(Scale);
    }
    if (!Painter) {
        Painter = std::make_unique<QPainter>(&Scratch);
        Painter->setPen(Qt::white);
        PainterFace = ~0u;
    }
    const uint32_t Code = FaceCode(Face);
    if (Code != PainterFace) {
        Painter->setFont(FontOf(Face));
        PainterFace = Code;
    }
    const QRect Box(0, 0, Width, Height);
    Painter->fillRect(Box, Qt::black);
    Painter->drawText(Box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size())));
    uint8_t* Out = Storage.data() + Entry.Mask.Offset;
    for (int Y = 0; Y < DeviceHeight; ++Y) {
        const auto* Row = reinterpret_cast<const QRgb*>(Scratch.constScanLine(Y));
        for (int X = 0; X < DeviceWidth; ++X) {
            *Out++ = static_cast<uint8_t>(qGreen(Row[X]));
        }
    }
}

void TTextMasks::EndFrame() {
    // The scratch image lives for one frame: a long text in a large face would otherwise keep
    // its size for good.
    Painter.reset();
    Scratch = QImage();
    if (Frame % 8 == 0) {
        for (auto It = Masks.begin(); It != Masks.end();) {
            const auto Next = std::next(It);
            if (Frame - It->second.LastUsed > kLifetime) {
                Forget(It);
            }
            It = Next;
        }
    }
    ForgetBeyond(Budget(Scale));
    // Compacted once a third of the pool is held by forgotten texts.
    const size_t Dead = Storage.size() - LiveBytes;
    if (Dead > (64u << 10) && Dead * 3 > Storage.size()) {
        Compact();
    }
    if (RecentStale) {
        ForgetRecent();
    }
}

void TTextMasks::Forget(TMap::iterator Entry) {
    LiveBytes -= static_cast<size_t>(Entry->second.Mask.Width) * Entry->second.Mask.Height;
    Masks.erase(Entry);
    RecentStale = true;
}

void TTextMasks::ForgetBeyond(size_t Budget) {
    if (LiveBytes <= Budget) {
        return;
    }
    // Down to three quarters, so that a cache at its budget is not sorted every frame.
    std::vector<TMap::iterator> ByUse;
    ByUse.reserve(Masks.size());
    for (auto It = Masks.begin(); It != Masks.end(); ++It) {
        ByUse.push_back(It);
    }
    std::sort(ByUse.begin(), ByUse.end(),
              [](const auto& A, const auto& B) { return A->second.LastUsed < B->second.LastUsed; });
    for (const auto& It : ByUse) {
        if (LiveBytes <= Budget / 4 * 3 || It->second.LastUsed == Frame) {
            break;
        }
        Forget(It);
    }
}

// Moves the texts kept down over the space of those forgotten, in the order they lie.
void TTextMasks::Compact() {
    std::vector<TEntry*> ByOffset;
    ByOffset.reserve(Masks.size());
    for (auto& [Key, Entry] : Masks) {
        ByOffset.push_back(&Entry);
    }
    std::sort(ByOffset.begin(), ByOffset.end(),
              [](const TEntry* A, const TEntry* B) { return A->Mask.Offset < B->Mask.Offset; });
    size_t End = 0;
    for (TEntry* Entry : ByOffset) {
        const size_t Bytes = static_cast<size_t>(Entry->Mask.Width) * Entry->Mask.Height;
        if (Entry->Mask.Offset != End && Bytes != 0) {
            std::memmove(Storage.data() + End, Storage.data() + Entry->Mask.Offset, Bytes);
        }
        Entry->Mask.Offset = End;
        End += Bytes;
    }
    Storage.resize(End);
    // A frame that needed more than the budget, as a huge tank's can, grew the pool past what
    // it was given; that is handed back once the texts fit again.
    if (Storage.capacity() > 2 * Budget(Scale) && End <= Budget(Scale)) {
        Reserve();
    }
}

/*
 * Writes the pieces of an interrupted run as short texts and makes them again. Save sorts the
 * pieces by the place they were last attached to; Restore parses each text, looks up its data and
 * prefab, checks for room and attaches the new piece. A text that fails a check is logged and
 * skipped, so the other pieces still come back. TextOf and Parse must agree on the order of the
 * fields.
 */
#include "run/board/BoardRecord.h"

#include <array>

#include "engine/math/Numbers.h"
#include "engine/text/Strings.h"
#include "foundation/data/grid/GridGPObjectData.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/save/SaveManager.h"
#include "platform/Log.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGP.h"
#include "run/board/GridGPBlock.h"
#include "run/board/GridGPDropSlot.h"
#include "run/board/GridGPSlot.h"
#include "run/board/PieceCatalog.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

constexpr int kDropSlotCount = 3;
constexpr int kDropSlotFieldCount = 3;
// Sizes the array of numbers in Parse, so it must not be smaller than the count for drop slots.
constexpr int kGridFieldCount = 5;
/// Each level takes twice as many pieces as the one before, so no run comes near this.
constexpr int kHighestMergeLevel = 20;

struct SavedPiece {
    const GridGPObjectData* data = nullptr;
    Template<GridGPEntity> prefab;
    int rotationIndex = 0;
    int mergeLevel = 0;
    Vec2i cell{0, 0};
};

std::string TextOf(const GridGPObject& piece) {
    return fmt::format("{}|{}|{}", piece.GetData()->m_Key, piece.GetRotationIndex(), piece.GetMergeLevel());
}

// The text "a|1|2|4|0" gives key a, rotation 1, level 2 and cell (4, 0). The drop slot form
// "a|1|2" leaves the cell at (0, 0), which RestorePiece then does not use.
std::optional<SavedPiece> Parse(std::string_view text, int fieldCount) {
    const std::vector<std::string> fields = Split(text, '|');
    if (Count(fields) != fieldCount) return {};
    std::array<int, kGridFieldCount - 1> numbers{};
    for (int i = 1; i < fieldCount; ++i) {
        const std::optional<int> number = ParseInt(fields[i]);
        if (!number) return {};
        numbers[i - 1] = *number;
    }
    const auto [rotation, level, x, y] = numbers;
    const GridGPObjectData* data = PieceCatalog::Find(fields.front());
    if (!data || level < GridGPObject::kNoMergeLevel || level > kHighestMergeLevel) return {};
    // With rotation switched off, the recorded rotation is replaced by 0 and the plain prefab, so
    // a record made while it was on can still be read.
    if (!RemoteClasses::RotationSystem::GetConfig().enableSystem) {
        return SavedPiece{data, data->m_EntityPrefab, 0, level, {x, y}};
    }
    // The rotation comes from the text, so it is checked before it serves as an index.
    if (!HasIndex(data->m_RotationPrefabs, rotation)) return {};
    return SavedPiece{data, data->m_RotationPrefabs[rotation], rotation, level, {x, y}};
}

GridGPObject& CreateSavedObject(const SavedPiece& saved, const PieceCatalog& catalog) {
    GridGPObject& piece = GridGPObject::Create(saved.prefab, *saved.data);
    piece.SetRotationIndex(saved.rotationIndex);
    piece.SetMergeLevel(saved.mergeLevel);
    catalog.ApplySetColors(piece);
    return piece;
}

/// Onto its recorded cell when no drop slot is given.
GridGPObject* RestorePiece(const SaveManager::SavedText& text, GridGPDropSlot* dropSlot, const PieceCatalog& catalog) {
    // Save writes an empty text for a drop slot without a piece, so this is no error.
    if (!text || text->empty()) return nullptr;
    const std::optional<SavedPiece> saved = Parse(*text, dropSlot ? kDropSlotFieldCount : kGridFieldCount);
    GridGPSlot* cell = saved && !dropSlot ? BottomGP::Instance()->GetGridSlot(saved->cell) : nullptr;
    // Asked of the prefab before anything is created, so a refusal leaves no object to remove. The
    // cell is null unless the text was parsed, which guards the use of saved here.
    const bool hasRoom = dropSlot ? !dropSlot->IsBusy() : cell && saved->prefab->CanAttachTo(*cell);
    if (!saved || !hasRoom) {
        Log::Error("Skipping the saved piece \"{}\": {}", *text, saved ? "it has no room there" : "it cannot be read");
        return nullptr;
    }
    GridGPObject& piece = CreateSavedObject(*saved, catalog);
    // One of the two places is null here, and the other one receives the piece.
    piece.Attach(dropSlot, cell, true);
    return &piece;
}

}  // namespace

void BoardRecord::Save(std::span<const Handle<GridGPObject>> pieces) {
    SaveManager& save = *SaveManager::Instance();
    std::array<std::string, kDropSlotCount> inDropSlots;
    int gridCount = 0;
    for (const GridGPObject* piece : pieces) {
        // A piece with neither a previous drop slot nor a previous cell is left out of the record.
        if (const GridGPDropSlot* dropSlot = piece->GetPreviousDropSlot()) {
            inDropSlots.at(dropSlot->GetIndex()) = TextOf(*piece);
        } else if (const GridGPSlot* cell = piece->GetMainBlock().GetPreviousSlot()) {
            const Vec2i at = cell->GetCoords();
            // The counter advances only for grid pieces, so their entries run from 0 without gaps
            // even when drop slot pieces come in between.
            save.SetResumeGridBlock(gridCount++, fmt::format("{}|{}|{}", TextOf(*piece), at.x, at.y));
        }
    }
    save.SetResumeGridBlockCount(gridCount);
    // Empty drop slots are written too, which replaces any text left there by an earlier save.
    for (int i = 0; i < kDropSlotCount; ++i) save.SetResumeDropSlotBlock(i, inDropSlots[i]);
}

std::vector<GridGPObject*> BoardRecord::Restore(const PieceCatalog& catalog) {
    const SaveManager& save = *SaveManager::Instance();
    const BottomGP& board = *BottomGP::Instance();
    std::vector<GridGPObject*> pieces;
    for (int i = 0; i < kDropSlotCount; ++i) {
        pieces.push_back(RestorePiece(save.GetResumeDropSlotBlock(i), board.GetDropSlot(i), catalog));
    }
    // A piece covers at least one cell, so no valid record holds more pieces than the grid has
    // cells; the cap keeps a wrong count from stretching the loop.
    const int gridCount = std::min(save.GetResumeGridBlockCount(), Count(board.GetGrid().GetSlots()));
    for (int i = 0; i < gridCount; ++i) pieces.push_back(RestorePiece(save.GetResumeGridBlock(i), nullptr, catalog));
    std::erase(pieces, nullptr);
    return pieces;
}

}  // namespace brindlemar

#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <vector>

#include "engine/render/Atlas.h"
#include "platform/WorkerPool.h"

namespace brindlemar {

/// Has pictures and glyphs rasterised on worker threads, and puts them into the atlas. What one frame orders is
/// delivered together, so a figure never appears limb by limb.
class Rasterizer {
public:
    using Job = std::function<Artwork()>;
    /// Brief: a frame waits a moment for its art, and what is slow joins a later frame. Whole: a frame waits for all
    /// its art, but what is slow may send a draft ahead. Endless: a frame waits for all its art at its proper size.
    enum class Patience { Brief, Whole, Endless };

    explicit Rasterizer(Gpu& gpu) : m_Atlas(gpu) {}

    Atlas& GetAtlas() { return m_Atlas; }

    bool IsOrdered(const RasterSlot& slot) const { return slot.atlasGeneration == m_Atlas.Generation(); }
    /// Null until it is delivered.
    const Raster* Find(const RasterSlot& slot) const {
        return IsOrdered(slot) && slot.raster ? &*slot.raster : nullptr;
    }
    /// The slot must stay where it is. The job runs on another thread, so it must own all it reads.
    void Order(RasterSlot& slot, Job job);
    /// For what is slow to make and has a stand-in: it holds up neither the frame nor the frame's other orders.
    void OrderForLater(RasterSlot& slot, Job job);
    bool IsInAHurry() const { return m_Patience == Patience::Brief; }
    bool TakesDrafts() const { return m_Patience != Patience::Endless; }

    /// Delivers the earlier frames' orders that are done by now.
    void BeginFrame(Patience patience);
    /// Waits for this frame's orders. True when there were some, and they came before patience ran out.
    bool AwaitOrders();
    /// Whether something that was ordered is still missing.
    bool IsBehind() const { return !m_Overdue.empty(); }

private:
    struct Pending {
        RasterSlot* slot;
        int atlasGeneration;
        std::shared_ptr<std::packaged_task<Artwork()>> task;
        std::future<Artwork> artwork;
    };
    using Batch = std::vector<Pending>;

    Pending Prepare(RasterSlot& slot, Job job) const;
    void Start(Pending& pending);
    bool Deliver(Batch& batch, std::chrono::steady_clock::time_point deadline);

    Atlas m_Atlas;
    Patience m_Patience = Patience::Endless;
    Batch m_Open;
    Batch m_ForLater;
    std::vector<Batch> m_Overdue;
    WorkerPool m_Workers;
};

}  // namespace brindlemar

/*
 * Runs jobs on workers and puts their bitmaps into the atlas on the calling thread, a batch at a
 * time. A frame calls BeginFrame, places its orders, then calls AwaitOrders; a batch that misses
 * the deadline stays overdue until a later BeginFrame finds it done.
 */
#include "engine/render/Rasterizer.h"

#include <utility>

#include "platform/Log.h"

namespace brindlemar {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration kBriefWait = std::chrono::milliseconds(4);
constexpr Clock::duration kEndlessWait = std::chrono::hours(1);

}  // namespace

void Rasterizer::Order(RasterSlot& slot, Job job) {
    Start(m_Open.emplace_back(Prepare(slot, std::move(job))));
}

void Rasterizer::OrderForLater(RasterSlot& slot, Job job) {
    m_ForLater.push_back(Prepare(slot, std::move(job)));
}

void Rasterizer::BeginFrame(Patience patience) {
    m_Patience = patience;
    // A deadline of now only polls, so unfinished batches stay without holding up the frame.
    std::erase_if(m_Overdue, [this](Batch& batch) { return Deliver(batch, Clock::now()); });
}

bool Rasterizer::AwaitOrders() {
    if (!m_ForLater.empty()) {
        for (Pending& pending : m_ForLater) Start(pending);
        // Goes straight to the overdue batches, so this frame does not wait for it.
        m_Overdue.push_back(std::exchange(m_ForLater, {}));
    }
    if (m_Open.empty()) return false;

    Batch batch = std::exchange(m_Open, {});
    if (Deliver(batch, Clock::now() + (IsInAHurry() ? kBriefWait : kEndlessWait))) return true;
    m_Overdue.push_back(std::move(batch));
    return false;
}

Rasterizer::Pending Rasterizer::Prepare(RasterSlot& slot, Job job) const {
    // Clears the old raster and marks the slot as ordered, which keeps later lookups from ordering
    // it again.
    slot = {m_Atlas.Generation()};
    const auto task = std::make_shared<std::packaged_task<Artwork()>>([job = std::move(job)] {
        const Artwork artwork = job();
        return Artwork{Atlas::Padded(artwork.bitmap), artwork.area};
    });
    return {&slot, m_Atlas.Generation(), task, task->get_future()};
}

void Rasterizer::Start(Pending& pending) {
    m_Workers.Add([task = std::move(pending.task)] { (*task)(); });
}

bool Rasterizer::Deliver(Batch& batch, Clock::time_point deadline) {
    for (const Pending& pending : batch) {
        // Nothing is taken before the whole batch is ready, so a failed wait leaves it intact for
        // another try.
        if (pending.artwork.wait_until(deadline) != std::future_status::ready) return false;
    }
    for (Pending& pending : batch) {
        // Skips what was ordered for an earlier generation of the atlas.
        if (pending.atlasGeneration != m_Atlas.Generation()) continue;
        try {
            const Artwork artwork = pending.artwork.get();
            pending.slot->raster = {m_Atlas.Add(artwork.bitmap), artwork.area};
        } catch (const std::runtime_error& error) {
            // The slot stays ordered but empty, so a failed job is not repeated within this
            // generation.
            Log::Error("{}", error.what());
        }
    }
    return true;
}

}  // namespace brindlemar

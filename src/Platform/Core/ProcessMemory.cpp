#include "Platform/Core/ProcessMemory.h"

#include "Platform/Core/ProcessorBudget.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Below this a mapping is not worth a huge page.
constexpr std::size_t kHugePageAdviceMinimum = std::size_t(4) << 20;

std::size_t roundedToPages(std::size_t size)
{
    static const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    return (size + page - 1) / page * page;
}

void adviseHugePages(void* data, std::size_t size)
{
#if defined(MADV_HUGEPAGE)
    if (size >= kHugePageAdviceMinimum)
        ::madvise(data, size, MADV_HUGEPAGE); // advice only: small pages when refused
#else
    (void)data;
    (void)size;
#endif
}

} // namespace

bool configureProcessAllocator()
{
#if defined(__GLIBC__)
    // A fixed value also switches off glibc's dynamic raising of both thresholds.
    const bool mapped = mallopt(M_MMAP_THRESHOLD, int(kProcessMappedBlockThreshold)) == 1;
    const bool trimmed = mallopt(M_TRIM_THRESHOLD, int(kProcessTrimThreshold)) == 1;
    const bool shared = mallopt(M_ARENA_MAX, kProcessArenaCount) == 1;
    return mapped && trimmed && shared;
#else
    return false;
#endif
}

namespace {
std::mutex g_smallPagesMutex;
int g_smallPagesHolds = 0;
bool g_smallPagesBefore = false;  // the process's own setting under the first hold
} // namespace

SmallPagesHold::SmallPagesHold()
{
    std::lock_guard lock(g_smallPagesMutex);
    if (g_smallPagesHolds++ > 0)
        return;
    g_smallPagesBefore = prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) == 1;
    if (!g_smallPagesBefore)
        prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);  // advice only: huge pages as before when refused
}

SmallPagesHold::~SmallPagesHold()
{
    std::lock_guard lock(g_smallPagesMutex);
    if (--g_smallPagesHolds == 0 && !g_smallPagesBefore)
        prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
}

void releaseFreedHeapMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

MappedPages mapPages(std::size_t bytes, bool hugePages)
{
    if (bytes == 0)
        return {};
    const std::size_t size = roundedToPages(bytes);
    void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED)
        return {};
    if (hugePages)
        adviseHugePages(data, size);
    return {data, size};
}

namespace {

// A part of a range to populate, whole pages.
struct PageRange {
    std::uintptr_t from = 0, to = 0;
};

// The parts of [data, data + bytes) that threads populate side by side: the kernel allocates a
// page at a time, about a microsecond each, so a frame's worth (thousands of pages) is shared
// among a few threads, each on its own part.
std::vector<PageRange> populationParts(const void* data, std::size_t bytes)
{
    static const std::uintptr_t page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(data) / page * page;
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(data) + bytes;
    constexpr std::uintptr_t kPartBytes = std::uintptr_t(8) << 20;
    static const std::uintptr_t cpus = std::uintptr_t(usableProcessorCount());
    const unsigned parts = std::max(1u, unsigned(std::min<std::uintptr_t>({4, cpus, (end - start) / kPartBytes})));
    const std::uintptr_t partBytes = ((end - start) / parts + page - 1) / page * page;
    std::vector<PageRange> ranges;
    for (std::uintptr_t from = start; from < end; from += partBytes)
        ranges.push_back({from, std::min(end, from + partBytes)});
    return ranges;
}

// In steps of a few megabytes: the call holds the process's memory map for reading, and a thread
// starting meanwhile (which maps its stack) waits for it, and every other fault after it.
bool populateRange(PageRange range, PageUse use)
{
#if defined(MADV_POPULATE_READ) && defined(MADV_POPULATE_WRITE)
    const int advice = use == PageUse::reading ? MADV_POPULATE_READ : MADV_POPULATE_WRITE;
    constexpr std::uintptr_t kStep = std::uintptr_t(2) << 20;
    for (std::uintptr_t from = range.from; from < range.to; from += kStep)
        if (::madvise(reinterpret_cast<void*>(from), std::min(kStep, range.to - from), advice) != 0)
            return false;
    return true;
#else
    (void)range;
    (void)use;
    return false;
#endif
}

} // namespace

bool populatePages(const void* data, std::size_t bytes, PageUse use)
{
    if (!data || bytes == 0)
        return false;
    const std::vector<PageRange> parts = populationParts(data, bytes);
    std::vector<std::thread> helpers;
    std::vector<char> done(parts.size(), 0);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        try {
            helpers.emplace_back([&done, &parts, i, use] { done[i] = populateRange(parts[i], use); });
        } catch (const std::system_error&) {
            done[i] = populateRange(parts[i], use);  // no thread to spare: this one does it
        }
    }
    done[0] = populateRange(parts[0], use);
    for (std::thread& helper : helpers)
        helper.join();
    return std::ranges::all_of(done, [](char d) { return d != 0; });
}

PagePopulation::PagePopulation(const void* data, std::size_t bytes, PageUse use)
{
    if (!data || bytes == 0)
        return;
    for (const PageRange part : populationParts(data, bytes)) {
        try {
            m_threads.emplace_back([part, use] { populateRange(part, use); });
        } catch (const std::system_error&) {
            populateRange(part, use);
        }
    }
}

PagePopulation& PagePopulation::operator=(PagePopulation&& other) noexcept
{
    if (this != &other) {
        wait();
        m_threads = std::move(other.m_threads);
    }
    return *this;
}

void PagePopulation::wait()
{
    for (std::thread& thread : m_threads)
        thread.join();
    m_threads.clear();
}

bool growPages(MappedPages& pages, std::size_t bytes)
{
    if (bytes <= pages.size)
        return true;
    if (!pages.data) {
        pages = mapPages(bytes);
        return pages.data != nullptr;
    }
    const std::size_t size = roundedToPages(bytes);
    void* data = ::mremap(pages.data, pages.size, size, MREMAP_MAYMOVE);
    if (data == MAP_FAILED)
        return false;
    adviseHugePages(data, size);
    pages = {data, size};
    return true;
}

void unmapPages(MappedPages& pages)
{
    if (pages.data)
        ::munmap(pages.data, pages.size);
    pages = {};
}

namespace {

// Bytes per line and in all of a frame of `size`; none when QImage cannot hold it.
std::optional<std::pair<qsizetype, std::size_t>> frameLayout(QSize size, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (size.isEmpty() || depth == 0 || size.width() > (std::numeric_limits<int>::max() - 31) / depth)
        return std::nullopt;
    const qsizetype bytesPerLine = qsizetype((size.width() * depth + 31) / 32 * 4);
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    if (bytesPerLine > std::numeric_limits<int>::max() || bytes / std::size_t(bytesPerLine) != std::size_t(size.height()))
        return std::nullopt;
    return std::pair {bytesPerLine, bytes};
}

// An image over `pages`; `release` gets the pages back when the last copy of the image goes.
template <typename Lease> QImage imageOnPages(QSize size, QImage::Format format, qsizetype bytesPerLine, Lease* lease)
{
    const auto unmap = [](void* info) { delete static_cast<Lease*>(info); };
    QImage image(static_cast<uchar*>(lease->pages.data), size.width(), size.height(), bytesPerLine, format, unmap, lease);
    if (image.isNull())
        unmap(lease);
    return image;
}

struct OwnPages {
    MappedPages pages;
    ~OwnPages() { unmapPages(pages); }
};

} // namespace

QImage mappedImage(QSize size, QImage::Format format)
{
    const auto layout = frameLayout(size, format);
    if (!layout)
        return {};
    auto* lease = new OwnPages {mapPages(layout->second)};
    if (!lease->pages.data) {
        delete lease;
        return {};
    }
    return imageOnPages(size, format, layout->first, lease);
}

// --- Frame page pool

struct FramePagePool::State {
    using Clock = std::chrono::steady_clock;
    struct Held {
        MappedPages pages;
        Clock::time_point until;
    };

    std::chrono::milliseconds keep;
    std::size_t maxBytes;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::vector<Held> held; // oldest first
    std::size_t heldBytes = 0;
    bool stopping = false;
    std::thread reaper;

    // The smallest waiting mapping of at least `bytes` and not much more, taken out of the pool.
    MappedPages take(std::size_t bytes)
    {
        const std::size_t size = roundedToPages(bytes);
        std::lock_guard lock(mutex);
        auto best = held.end();
        for (auto it = held.begin(); it != held.end(); ++it)
            if (it->pages.size >= size && it->pages.size - size <= size / 4 && (best == held.end() || it->pages.size < best->pages.size))
                best = it;
        if (best == held.end())
            return {};
        const MappedPages pages = best->pages;
        heldBytes -= pages.size;
        held.erase(best);
        return pages;
    }

    // Keeps the pages of a frame that went, the oldest ones making room; unmaps what does not fit.
    void give(MappedPages pages)
    {
        std::vector<MappedPages> dropped;
        {
            std::lock_guard lock(mutex);
            if (stopping || pages.size > maxBytes) {
                dropped.push_back(pages);
            } else {
                while (heldBytes + pages.size > maxBytes && !held.empty()) {
                    heldBytes -= held.front().pages.size;
                    dropped.push_back(held.front().pages);
                    held.erase(held.begin());
                }
                held.push_back({pages, Clock::now() + keep});
                heldBytes += pages.size;
                if (!reaper.joinable())
                    reaper = std::thread([this] { reap(); });
                wake.notify_one();
            }
        }
        for (MappedPages& p : dropped)
            unmapPages(p);
    }

    // The reaper thread: unmaps mappings once their time is up, until the pool goes.
    void reap()
    {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (held.empty()) {
                wake.wait(lock);
                continue;
            }
            const Clock::time_point due = held.front().until;
            if (Clock::now() < due) {
                wake.wait_until(lock, due);
                continue;
            }
            // Unmapped under the lock, so no caller sees the bytes gone while the pages are still there.
            MappedPages pages = held.front().pages;
            held.erase(held.begin());
            heldBytes -= pages.size;
            unmapPages(pages);
            // No frame for a while: the work on them (renders, encodes on other threads) has
            // ended too, and what it freed in the heaps goes back with the pages.
            if (held.empty()) {
                lock.unlock();
                releaseFreedHeapMemory();
                lock.lock();
            }
        }
    }

    std::vector<MappedPages> takeAll()
    {
        std::lock_guard lock(mutex);
        std::vector<MappedPages> all;
        for (const Held& h : held)
            all.push_back(h.pages);
        held.clear();
        heldBytes = 0;
        return all;
    }
};

namespace {

struct PooledPages {
    MappedPages pages;
    std::shared_ptr<FramePagePool::State> pool;
    ~PooledPages() { pool->give(pages); }
};

} // namespace

FramePagePool::FramePagePool(std::chrono::milliseconds keep, std::size_t maxBytes)
    : d(std::make_shared<State>())
{
    d->keep = keep;
    d->maxBytes = maxBytes;
}

FramePagePool::~FramePagePool()
{
    {
        std::lock_guard lock(d->mutex);
        d->stopping = true;
        d->wake.notify_all();
    }
    if (d->reaper.joinable())
        d->reaper.join();
    clear();
}

QImage FramePagePool::image(QSize size, QImage::Format format, Pages how)
{
    const auto layout = frameLayout(size, format);
    if (!layout)
        return {};
    // Kept pages are present already: the frame that had them wrote every row.
    MappedPages pages = d->take(layout->second);
    if (!pages.data) {
        pages = mapPages(layout->second, how == Pages::atFirstTouch);
        if (how == Pages::present)
            populatePages(pages.data, pages.size, PageUse::writing);
    }
    if (!pages.data)
        return {};
    return imageOnPages(size, format, layout->first, new PooledPages {pages, d});
}

std::size_t FramePagePool::heldBytes() const
{
    std::lock_guard lock(d->mutex);
    return d->heldBytes;
}

void FramePagePool::clear()
{
    for (MappedPages& pages : d->takeAll())
        unmapPages(pages);
}

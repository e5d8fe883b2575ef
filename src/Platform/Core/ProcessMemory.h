#pragma once

#include <QImage>

#include <chrono>
#include <cstddef>
#include <memory>
#include <thread>
#include <vector>

// Blocks at least this large (a frame, its filtered rows, an encoded file) get a mapping of
// their own, which free() unmaps at once.
inline constexpr std::size_t kProcessMappedBlockThreshold = std::size_t(1) << 20;
// Free space above this at the top of a heap is given back to the system on free(). It is all
// that bounds what a thread's arena keeps once its work is over: malloc_trim gives back free
// pages inside each heap but never shrinks the top of any heap but the main one.
inline constexpr std::size_t kProcessTrimThreshold = std::size_t(256) << 10;

// Threads share this many heaps (glibc gives each new thread an arena of its own until there are
// this many, then shares them): enough for the recognisers that read one page side by side (one
// per core, up to a dozen), each of which allocates at every step along a line; threads that share
// a heap queue on its lock. Memory freed in an arena stays there until releaseFreedHeapMemory,
// which whoever ends a burst of work on several threads calls; even then each heap keeps a little,
// so there are no more.
inline constexpr int kProcessArenaCount = 12;

// Sets the C library allocator so that memory a capture used returns to the system once freed,
// instead of staying in glibc's heaps and per-thread arenas (glibc raises its mapping threshold
// after each large free, so later frames would come from the heap and stay there), with a few
// arenas whose freed blocks go back through releaseFreedHeapMemory. Call first
// in main, before any other thread starts. False when the allocator refused a setting (an allocator
// other than glibc's, such as a sanitizer's, may ignore them).
bool configureProcessAllocator();

// Gives the free memory of every arena back to the system, the pages inside each heap as well as
// its top (malloc_trim). Takes a few milliseconds for a heap of some hundred megabytes, during
// which other threads' allocations wait for the arena being trimmed: call it off the main thread,
// when a burst of work has ended. Does nothing with an allocator other than glibc's.
void releaseFreedHeapMemory();

// While one lives, new anonymous memory of the whole process comes in small pages, whatever it
// was advised (PR_SET_THP_DISABLE): for a library that makes hundreds of megabytes of pictures at
// once and advises huge pages for them itself (x264). A fresh huge page may take the kernel, or a
// hypervisor under it, much longer to find and clear than the small pages it spans (0.5 against
// 2.9 GB/s measured on a virtual machine), and a recording's frames queue while the encoder waits.
// Holds nest; the setting the process had is back when the last one goes. Any thread.
class SmallPagesHold {
public:
    SmallPagesHold();
    ~SmallPagesHold();
    SmallPagesHold(const SmallPagesHold&) = delete;
    SmallPagesHold& operator=(const SmallPagesHold&) = delete;
};

// Anonymous pages of our own for large buffers (frames, filtered rows): at least `bytes`, rounded
// up to whole pages, backed by huge pages where the kernel allows it so that first touching them
// costs a fault per 2 MiB instead of per 4 KiB. Null when the system has no memory.
struct MappedPages {
    void* data = nullptr;
    std::size_t size = 0;
};
// `hugePages` false: small pages only, for pages populated at once (populatePages), where a huge
// page could wait for the kernel to compact memory first, tens of milliseconds on a busy machine.
MappedPages mapPages(std::size_t bytes, bool hugePages = true);
// The mapping grown to at least `bytes`, its content kept; `pages` unchanged on failure.
bool growPages(MappedPages& pages, std::size_t bytes);
void unmapPages(MappedPages& pages);

// Makes every page of [data, data + bytes) present in this process's page tables in one call
// (MADV_POPULATE_READ or _WRITE), instead of one fault per page at first use; what they hold is
// unchanged. Pages of shared memory another process has written are mapped for `reading`; fresh
// ones are allocated for `writing`. False where the kernel cannot (before Linux 5.14) or the range
// is not mapped (a buffer that went meanwhile): the pages then come at first use, as before.
// A range of many megabytes is shared among a few threads for the time of the call.
enum class PageUse { reading, writing };
bool populatePages(const void* data, std::size_t bytes, PageUse use);

// populatePages on threads of its own, so the pages come while the caller goes on; whoever
// touches a page meanwhile just takes it (or its fault) first. The range must stay mapped until
// wait(), which the destructor calls.
class PagePopulation {
public:
    PagePopulation() = default;
    PagePopulation(const void* data, std::size_t bytes, PageUse use);
    ~PagePopulation() { wait(); }
    PagePopulation(PagePopulation&& other) noexcept = default;
    PagePopulation& operator=(PagePopulation&& other) noexcept;
    PagePopulation(const PagePopulation&) = delete;
    PagePopulation& operator=(const PagePopulation&) = delete;

    void wait();

private:
    std::vector<std::thread> m_threads;
};

// A frame of `size` on pages of its own (see mapPages), unmapped when the last copy of the image
// goes; its content is undefined. Null when the system has no memory for it.
QImage mappedImage(QSize size, QImage::Format format);

// How long the memory of a capture session (its frame's pages, the shared memory the X server
// wrote it into, the overlay's drawing memory) waits unused for the next session before it goes:
// a capture within that of the last one takes pages already there, and an idle program is back
// to its own size within 15 s of its last capture.
inline constexpr std::chrono::milliseconds kCaptureMemoryKeep {14'000};

// Frames on pages kept for the next frame: when the last copy of a frame it made goes, its pages
// wait here (up to `maxBytes` in all) for a later frame of about the same size instead of going
// back to the system, so grabbing the same display again touches pages that are already there
// rather than fresh ones the kernel must zero first. Pages unused for `keep` are unmapped by the
// pool's own thread, which then gives the heaps' free memory back (releaseFreedHeapMemory). The content of a frame is undefined: whoever
// asks writes every row. Any thread; frames may outlive the pool (their pages are then unmapped when they go).
class FramePagePool {
public:
    explicit FramePagePool(std::chrono::milliseconds keep = kCaptureMemoryKeep, std::size_t maxBytes = std::size_t(256) << 20);
    ~FramePagePool();
    FramePagePool(const FramePagePool&) = delete;
    FramePagePool& operator=(const FramePagePool&) = delete;

    // How a frame gets its pages: at first touch (fresh ones huge where the kernel allows), or
    // all present on return (fresh ones small and populated), so that whoever fills it next, while
    // it waits for something else, takes no fault.
    enum class Pages { atFirstTouch, present };
    // As mappedImage, on kept pages of this pool when it holds a fitting mapping.
    QImage image(QSize size, QImage::Format format, Pages pages = Pages::atFirstTouch);
    // Bytes of the mappings waiting for a frame.
    std::size_t heldBytes() const;
    // Unmaps every waiting mapping now.
    void clear();

    struct State;

private:
    std::shared_ptr<State> d;
};

#include "Platform/ProcessMemory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <limits>
#include <utility>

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
        ::madvise(data, size, MADV_HUGEPAGE);  // advice only: small pages when refused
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
    return mapped && trimmed;
#else
    return false;
#endif
}

MappedPages mapPages(std::size_t bytes)
{
    if (bytes == 0)
        return {};
    const std::size_t size = roundedToPages(bytes);
    void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED)
        return {};
    adviseHugePages(data, size);
    return {data, size};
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

QImage mappedImage(QSize size, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (size.isEmpty() || depth == 0 || size.width() > (std::numeric_limits<int>::max() - 31) / depth)
        return {};
    const qsizetype bytesPerLine = qsizetype((size.width() * depth + 31) / 32 * 4);
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    if (bytesPerLine > std::numeric_limits<int>::max() || bytes / std::size_t(bytesPerLine) != std::size_t(size.height()))
        return {};
    auto* pages = new MappedPages(mapPages(bytes));
    if (!pages->data) {
        delete pages;
        return {};
    }
    const auto unmap = [](void* info) {
        auto* mapped = static_cast<MappedPages*>(info);
        unmapPages(*mapped);
        delete mapped;
    };
    QImage image(static_cast<uchar*>(pages->data), size.width(), size.height(), bytesPerLine, format, unmap, pages);
    if (image.isNull())
        unmap(pages);
    return image;
}

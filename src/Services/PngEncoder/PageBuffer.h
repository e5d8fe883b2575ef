#pragma once

#include <cstddef>
#include <cstdint>

#include "Platform/Core/ProcessMemory.h"

// A byte buffer mapped from the kernel in whole pages, so that release() hands the memory back to
// the system at once instead of leaving it in the allocator's arenas. Not copyable; one thread at
// a time.
class PageBuffer {
public:
    PageBuffer() = default;
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;
    PageBuffer(PageBuffer&& other) noexcept;
    PageBuffer& operator=(PageBuffer&& other) noexcept;
    ~PageBuffer();

    // At least `size` bytes; the content is kept. False (and the buffer unchanged) when the
    // system has no memory for it.
    bool reserve(std::size_t size);
    void release();

    std::uint8_t* data() const { return static_cast<std::uint8_t*>(m_pages.data); }
    std::size_t capacity() const { return m_pages.size; }

private:
    MappedPages m_pages;
};

#include "Services/PngEncoder/PageBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <utility>

namespace {

std::size_t roundedToPages(std::size_t size)
{
    static const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    return (size + page - 1) / page * page;
}

} // namespace

PageBuffer::PageBuffer(PageBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_capacity(std::exchange(other.m_capacity, 0))
{
}

PageBuffer& PageBuffer::operator=(PageBuffer&& other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_capacity = std::exchange(other.m_capacity, 0);
    }
    return *this;
}

PageBuffer::~PageBuffer()
{
    release();
}

bool PageBuffer::reserve(std::size_t size)
{
    if (size <= m_capacity)
        return true;
    const std::size_t capacity = roundedToPages(size);
    void* mapped = m_data ? ::mremap(m_data, m_capacity, capacity, MREMAP_MAYMOVE)
                          : ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return false;
    m_data = static_cast<std::uint8_t*>(mapped);
    m_capacity = capacity;
    return true;
}

void PageBuffer::release()
{
    if (m_data)
        ::munmap(m_data, m_capacity);
    m_data = nullptr;
    m_capacity = 0;
}

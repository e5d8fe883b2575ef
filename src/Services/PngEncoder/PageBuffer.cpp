#include "Services/PngEncoder/PageBuffer.h"

#include <utility>

PageBuffer::PageBuffer(PageBuffer&& other) noexcept : m_pages(std::exchange(other.m_pages, {})) {}

PageBuffer& PageBuffer::operator=(PageBuffer&& other) noexcept
{
    if (this != &other) {
        release();
        m_pages = std::exchange(other.m_pages, {});
    }
    return *this;
}

PageBuffer::~PageBuffer()
{
    release();
}

bool PageBuffer::reserve(std::size_t size)
{
    return growPages(m_pages, size);
}

void PageBuffer::release()
{
    unmapPages(m_pages);
}

#pragma once

#include <functional>
#include <utility>

// A two-way binding of one control of the quick properties bar: a read and a write function,
// both run on the GUI thread. The editor state hands out a fresh one on every request; it holds
// the state weakly, so once the state is gone reading gives the binding's fallback value and
// writing does nothing (the functions themselves take care of that).
template <typename T> class QuickPropertyBinding {
public:
    QuickPropertyBinding(std::function<T()> read, std::function<void(T)> write)
        : m_read(std::move(read))
        , m_write(std::move(write))
    {
    }

    T value() const { return m_read(); }
    void setValue(T value) const { m_write(std::move(value)); }

private:
    std::function<T()> m_read;
    std::function<void(T)> m_write;
};

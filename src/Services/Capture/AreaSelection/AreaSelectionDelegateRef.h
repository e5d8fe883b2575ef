#pragma once

#include <memory>

// A weak reference to a delegate that is not a QObject. The delegate derives from
// AreaSelectionDelegateLifetime; once it is destroyed every reference to it reads as null.
class AreaSelectionDelegateLifetime {
public:
    AreaSelectionDelegateLifetime() = default;
    AreaSelectionDelegateLifetime(const AreaSelectionDelegateLifetime&) : AreaSelectionDelegateLifetime() {}
    AreaSelectionDelegateLifetime& operator=(const AreaSelectionDelegateLifetime&) { return *this; }
    virtual ~AreaSelectionDelegateLifetime() = default;

    std::weak_ptr<const void> lifetimeToken() const { return m_token; }

private:
    std::shared_ptr<const void> m_token = std::make_shared<int>(0);
};

template <class Delegate>
class AreaSelectionDelegateRef {
public:
    AreaSelectionDelegateRef() = default;
    AreaSelectionDelegateRef(Delegate* delegate)
        : m_delegate(delegate)
        , m_token(delegate ? delegate->lifetimeToken() : std::weak_ptr<const void>())
    {
    }

    Delegate* get() const { return m_token.expired() ? nullptr : m_delegate; }
    explicit operator bool() const { return get() != nullptr; }
    Delegate* operator->() const { return get(); }

private:
    Delegate* m_delegate = nullptr;
    std::weak_ptr<const void> m_token;
};

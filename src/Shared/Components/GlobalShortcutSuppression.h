#pragma once

// Turns the program's global hot keys off while a recorder listens, so a combination that is
// already assigned is recorded instead of firing. Calls nest: the hot keys come back after the
// last end; an end without a begin does nothing. GUI thread.
class GlobalShortcutSuppression {
public:
    virtual ~GlobalShortcutSuppression() = default;
    virtual void beginTemporaryShortcutSuppression() = 0;
    virtual void endTemporaryShortcutSuppression() = 0;
};

// The suppression of an object that counts them itself (the shortcut manager, which App hands in).
template <class Counter>
class ForwardingShortcutSuppression final : public GlobalShortcutSuppression {
public:
    explicit ForwardingShortcutSuppression(Counter& counter) : m_counter(counter) {}
    void beginTemporaryShortcutSuppression() override { m_counter.beginTemporaryShortcutSuppression(); }
    void endTemporaryShortcutSuppression() override { m_counter.endTemporaryShortcutSuppression(); }

private:
    Counter& m_counter;
};

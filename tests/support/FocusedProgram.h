#pragma once

#include <QRect>
#include <QString>

#include <cstdint>

struct xcb_connection_t;

// The focused program of a test: a window of another X client that has the input focus and counts
// the key presses it receives; it types through XTest on its own connection.
class FocusedProgram {
public:
    explicit FocusedProgram(const QString& display, QRect frame = QRect(0, 0, 200, 200));
    ~FocusedProgram();
    FocusedProgram(const FocusedProgram&) = delete;
    FocusedProgram& operator=(const FocusedProgram&) = delete;

    uint32_t window() const { return m_window; }
    // The window that has the input focus now.
    uint32_t focus();
    // Control + the key, pressed and released.
    void typeCtrl(uint8_t keycode);
    // Key presses of `keycode` the window received so far.
    int pressesOf(uint8_t keycode);

private:
    void sync();

    xcb_connection_t* m_c = nullptr;
    uint32_t m_root = 0;
    uint32_t m_window = 0;
    int m_presses = 0;
};

#pragma once

#include "Platform/X11/KeyCodeMapping.h"
#include "Shared/Components/GlobalShortcutSuppression.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

// Counts suppressions as the shortcut manager does: an end at zero does nothing.
class CountingSuppression final : public GlobalShortcutSuppression {
public:
    void beginTemporaryShortcutSuppression() override { ++count; }
    void endTemporaryShortcutSuppression() override
    {
        if (count > 0)
            --count;
    }
    int count = 0;
};

// A widget that counts the key presses that reach it.
class KeyTarget final : public QWidget {
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++presses; }
};

// A key press as the X11 platform delivers it: the stored key code's X keycode as native scan
// code, sent through the application so its event filters see it.
inline void pressKey(QWidget& target, uint32_t storedKeyCode, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, modifiers, KeyCodeMapping::xKeycode(storedKeyCode).value_or(0), 0, 0);
    QCoreApplication::sendEvent(&target, &event);
}

namespace StoredKey {
inline constexpr uint32_t a = 0, y = 16, one = 18, five = 23, equal = 24, q = 12, comma = 43, slash = 44, grave = 50;
inline constexpr uint32_t returnKey = 36, tab = 48, space = 49, backspace = 51, escape = 53, f5 = 96, print = 105,
                          forwardDelete = 117, left = 123;
}  // namespace StoredKey

// What a key press while recording does, as the owner and the hot keys see it.
enum class KeyOutcome { keepsRecording, cancels, clears, records };

template <class Model, class Value>
void expectOutcome(KeyOutcome outcome, const std::vector<std::optional<Value>>& reports, const Value& recorded,
                   const Model& model, const CountingSuppression& suppression)
{
    switch (outcome) {
    case KeyOutcome::keepsRecording:
        EXPECT_TRUE(model.isRecording());
        EXPECT_EQ(suppression.count, 1);
        EXPECT_TRUE(reports.empty());
        return;
    case KeyOutcome::cancels:
        EXPECT_TRUE(reports.empty());
        break;
    case KeyOutcome::clears:
        EXPECT_EQ(reports, std::vector<std::optional<Value>>{std::nullopt});
        break;
    case KeyOutcome::records:
        EXPECT_EQ(reports, std::vector<std::optional<Value>>{recorded});
        break;
    }
    EXPECT_FALSE(model.isRecording());
    EXPECT_EQ(suppression.count, 0);
}

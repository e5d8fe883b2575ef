#pragma once

#include "Features/QuickAccess/QuickAccessActionKind.h"

#include <QLatin1StringView>
#include <QObject>

class UserDefaults;

enum class QuickAccessSwipeDirection { left, right };

inline constexpr std::array kQuickAccessSwipeDirections{QuickAccessSwipeDirection::left, QuickAccessSwipeDirection::right};

QStringView toRaw(QuickAccessSwipeDirection direction);
std::optional<QuickAccessSwipeDirection> quickAccessSwipeDirectionFromRaw(QStringView raw);
QString displayName(QuickAccessSwipeDirection direction);
QStringView systemImage(QuickAccessSwipeDirection direction);

// The action a card swipe runs in each direction; none means the card springs back. A missing key
// reads as dismiss, "none" and names of no action as none. GUI thread.
class QuickAccessSwipeActionStore : public QObject {
    Q_OBJECT
public:
    static constexpr QLatin1StringView noneValue{"none"};

    explicit QuickAccessSwipeActionStore(UserDefaults& defaults, QObject* parent = nullptr);

    static QuickAccessSwipeActionStore& shared();

    std::optional<QuickAccessActionKind> swipeLeftAction() const { return m_left; }
    std::optional<QuickAccessActionKind> swipeRightAction() const { return m_right; }
    std::optional<QuickAccessActionKind> action(QuickAccessSwipeDirection direction) const;
    // Writes the raw value or "none", only when the value changes.
    void setAction(QuickAccessSwipeDirection direction, std::optional<QuickAccessActionKind> action);
    void resetToDefaults();

signals:
    void swipeLeftActionChanged();
    void swipeRightActionChanged();

private:
    UserDefaults& m_defaults;
    std::optional<QuickAccessActionKind> m_left;
    std::optional<QuickAccessActionKind> m_right;
};

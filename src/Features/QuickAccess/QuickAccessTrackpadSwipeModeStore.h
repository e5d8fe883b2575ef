#pragma once

#include <QLatin1StringView>
#include <QObject>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

class UserDefaults;

// How a two-finger horizontal scroll moves a card: with the fingers or with the scroll direction.
enum class QuickAccessTrackpadSwipeMode { natural, inverted };

inline constexpr std::array kQuickAccessTrackpadSwipeModes{QuickAccessTrackpadSwipeMode::natural,
                                                           QuickAccessTrackpadSwipeMode::inverted};

QStringView toRaw(QuickAccessTrackpadSwipeMode mode);
std::optional<QuickAccessTrackpadSwipeMode> quickAccessTrackpadSwipeModeFromRaw(QStringView raw);
QString displayName(QuickAccessTrackpadSwipeMode mode);
// Multiplies each horizontal scroll step before it moves the card: -1 natural, +1 inverted.
double translationMultiplier(QuickAccessTrackpadSwipeMode mode);

// The trackpad swipe mode under QuickAccessSettingKeys::trackpadSwipeMode; anything but the exact text
// "natural" reads as inverted. GUI thread.
class QuickAccessTrackpadSwipeModeStore : public QObject {
    Q_OBJECT
public:

    explicit QuickAccessTrackpadSwipeModeStore(UserDefaults& defaults, QObject* parent = nullptr);

    static QuickAccessTrackpadSwipeModeStore& shared();

    QuickAccessTrackpadSwipeMode mode() const { return m_mode; }
    // Written only when it changes.
    void setMode(QuickAccessTrackpadSwipeMode mode);

signals:
    void modeChanged();

private:
    UserDefaults& m_defaults;
    QuickAccessTrackpadSwipeMode m_mode = QuickAccessTrackpadSwipeMode::inverted;
};

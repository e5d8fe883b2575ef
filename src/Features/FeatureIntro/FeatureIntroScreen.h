#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One page of the feature-introduction card, ready to show. Heading, text and button titles
// are keys looked up with featureIntroLocalized(); key-cap texts are shown as they are.
struct FeatureIntroScreen {
    QString id;
    QString title;
    QString description;
    std::optional<QString> systemImage;
    std::optional<QString> customImageName;
    std::optional<QStringList> shortcutKeys;
    std::optional<QString> actionTitle;
    // Runs before the action button closes the card; none: the button only closes it.
    std::function<void()> action;
    std::optional<QString> nextActionTitle;
};

// What the page's picture area shows: the first of symbol, image and key caps it has.
enum class FeatureIntroPicture { symbol, image, keyCaps, empty };
FeatureIntroPicture featureIntroPicture(const FeatureIntroScreen& screen);

// The page's one button: the next-page button wins over the action button.
enum class FeatureIntroButton { none, nextPage, action };
FeatureIntroButton featureIntroButton(const FeatureIntroScreen& screen);

// The translation context of a text key: "WhatsNew" for keys beginning with "whats-new",
// "Common" otherwise.
QString featureIntroTableName(const QString& key);
// The key's text in the running language; the key itself when no translation holds it.
QString featureIntroLocalized(const QString& key);
// The application's version: its set version, "1.0" when none is set.
QString featureIntroAppVersion();
// The page's text: for the page "welcome_intro" the text is a format whose "%1" receives
// `version` (a text without it is shown as it is).
QString featureIntroDescription(const FeatureIntroScreen& screen, const QString& version);

// How the user can start a smart element capture right now.
struct FeatureIntroSmartCaptureAccess {
    // The key caps of the shortcut registered for it; none when no shortcut is registered.
    std::optional<QStringList> shortcutKeys;
    // The tray menu shows its Smart Element Capture entry.
    bool inTrayMenu = false;
    // Where the desktop lets programs set no global shortcuts: the command line that starts it,
    // for the user to bind in the desktop's own keyboard settings.
    std::optional<QString> desktopCommand;
};
// A page whose action starts a smart element capture, told for the user's own setup: the key
// caps of the user's shortcut (a keyboard symbol and where to set one when there is none: the
// Settings pane, or the command to bind in the desktop's settings where programs can set none),
// and the tray entry named only when the tray menu shows it.
void applySmartCaptureAccess(FeatureIntroScreen& screen, const FeatureIntroSmartCaptureAccess& access);

// Which page of a card is shown, and how the arrows, dots and swipes move it.
class FeatureIntroPager {
public:
    // Horizontal drag distance beyond which a swipe turns the page.
    static constexpr double swipeThreshold = 20;

    explicit FeatureIntroPager(int count) : m_count(count) {}

    int count() const { return m_count; }
    int currentIndex() const { return m_index; }
    bool canGoBack() const { return m_index > 0; }
    bool canGoForward() const { return m_index + 1 < m_count; }

    // Each returns whether the page changed.
    bool back();
    bool forward();
    bool select(int index);
    // A drag ended with this horizontal translation: below −20 forward, above +20 back.
    bool swipe(double translation);

private:
    int m_count;
    int m_index = 0;
};

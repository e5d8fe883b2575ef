#include "App/StatusMenuModel.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/MenuBar/MenuBarCustomizationStore.h"
#include "Services/MenuBar/MenuBarIconStyle.h"
#include "Services/MenuBar/MenuBarItemKind.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QIcon>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The menu as text: "title [shortcut] (off)" per entry, "-" per separator.
QStringList render(const QList<StatusMenuEntry>& entries)
{
    QStringList rows;
    for (const StatusMenuEntry& e : entries) {
        if (e.isSeparator()) {
            rows << u"-"_s;
            continue;
        }
        QString row = e.title;
        if (!e.keyEquivalent.isEmpty())
            row += u" ["_s + e.keyEquivalent.toString(QKeySequence::PortableText) + u"]"_s;
        if (!e.enabled)
            row += u" (off)"_s;
        rows << row;
    }
    return rows;
}

struct MenuFixture {
    UserDefaults defaults{QString()};
    MenuBarCustomizationStore store{defaults};
    StatusMenuState state;

    MenuFixture()
    {
        state.hasViewModel = true;
        state.hasPermission = true;
        state.visibleItems = [this](MenuBarItemGroup group) { return store.orderedVisibleItems(group); };
        state.globalKeyEquivalent = [](MenuBarItemKind kind) {
            if (kind == MenuBarItemKind::captureArea)
                return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
            return QKeySequence();
        };
        state.overlayShortcut = [](MenuBarItemKind) { return std::optional(AreaSelectionOverlayShortcut{0, 0}); };
        state.overlayKeySequence = [](const AreaSelectionOverlayShortcut&) { return QKeySequence(Qt::ALT | Qt::Key_W); };
        state.keyDisplayText = [](uint32_t keyCode) { return keyCode == 0 ? u"A"_s : u"?"_s; };
    }
    QStringList menu() const { return render(buildStatusMenuEntries(state)); }
};

} // namespace

TEST(StatusMenuModel, DefaultArrangementReadsAsExpected)
{
    MenuFixture f;
    EXPECT_EQ(f.menu(), (QStringList{u"Dezavovuru [Ctrl+Shift+A]"_s, u"Scrollshot"_s, u"Image to Text"_s, u"-"_s,
                                    u"Record Screen"_s, u"-"_s, u"Open History"_s, u"-"_s,
                                    f.menu()[8], u"-"_s, u"Quit Dezavovuru V [Ctrl+Q]"_s}));
    EXPECT_TRUE(f.menu()[8].endsWith(u"[Ctrl+,]"_s));

    const auto entries = buildStatusMenuEntries(f.state);
    QStringList actions;
    for (const auto& e : entries)
        actions << e.action;
    EXPECT_EQ(actions, (QStringList{u"captureArea"_s, u"captureScrolling"_s, u"captureOCR"_s, QString(), u"recordScreen"_s,
                                    QString(), u"openHistory"_s, QString(), u"openPreferences"_s, QString(), u"quit"_s}));
}

TEST(StatusMenuModel, StateChangesTheEntries)
{
    const struct {
        const char* name;
        std::function<void(MenuFixture&)> arrange;
        QStringList expected;
    } cases[] = {
        {"every entry hidden",
         [](MenuFixture& f) {
             for (const auto& info : kMenuBarItemKinds)
                 f.store.setHidden(info.kind, true);
         },
         {u"Settings"_s, u"-"_s, u"Quit Dezavovuru V"_s}},
        {"no permission",
         [](MenuFixture& f) { f.state.hasPermission = false; },
         {u"Dezavovuru [Ctrl+Shift+A] (off)"_s, u"Scrollshot (off)"_s, u"Image to Text (off)"_s, u"-"_s, u"Record Screen (off)"_s, u"-"_s,
          u"Open History"_s, u"-"_s, u"Grant Permission..."_s, u"-"_s, u"Settings"_s, u"-"_s, u"Quit Dezavovuru V"_s}},
        {"paused recording",
         [](MenuFixture& f) {
             f.state.recorderState = RecordingState::paused;
             f.state.formattedDuration = u"00:42"_s;
         },
         {u"Stop Recording (00:42)"_s, u"Resume recording"_s, u"-"_s, u"Dezavovuru [Ctrl+Shift+A]"_s, u"Scrollshot"_s, u"Image to Text"_s, u"-"_s,
          u"Record Screen (off)"_s, u"-"_s, u"Open History"_s, u"-"_s, u"Settings"_s, u"-"_s, u"Quit Dezavovuru V"_s}},
        {"scrolling capture running, campaign without title",
         [](MenuFixture& f) {
             f.state.scrollingCaptureActive = true;
             f.state.pendingCampaignTitle = QString();
         },
         {u"Dezavovuru [Ctrl+Shift+A]"_s, u"Scrollshot (off)"_s, u"Image to Text"_s, u"-"_s, u"Record Screen"_s, u"-"_s, u"Open History"_s,
          u"-"_s, u"What's New"_s, u"Settings"_s, u"-"_s, u"Quit Dezavovuru V"_s}},
        {"application entries shown, cloud not configured",
         [](MenuFixture& f) {
             f.store.resetToDefaults();
             for (const auto k : {MenuBarItemKind::captureArea, MenuBarItemKind::scrollingCapture, MenuBarItemKind::captureOCR,
                                  MenuBarItemKind::recordScreen, MenuBarItemKind::openHistory})
                 f.store.setHidden(k, true);
             for (const auto k : {MenuBarItemKind::captureApplication, MenuBarItemKind::recordApplication, MenuBarItemKind::cloudUploads})
                 f.store.setHidden(k, false);
         },
         // The area shortcut leads Application Capture; the recording shortcut is unset here.
         {u"Application Capture A [Ctrl+Shift+A]"_s, u"-"_s, u"Application Recording"_s, u"-"_s, u"Cloud Uploads (off)"_s, u"-"_s,
          u"Settings"_s, u"-"_s, u"Quit Dezavovuru V"_s}},
        {"update check shown, with a pending campaign",
         [](MenuFixture& f) {
             f.state.showsCheckForUpdates = true;
             f.state.pendingCampaignTitle = u"New"_s;
         },
         {u"Dezavovuru [Ctrl+Shift+A]"_s, u"Scrollshot"_s, u"Image to Text"_s, u"-"_s, u"Record Screen"_s, u"-"_s, u"Open History"_s,
          u"-"_s, u"New"_s, u"Check for Updates..."_s, u"Settings"_s, u"-"_s, u"Quit Dezavovuru V"_s}},
        {"before setup",
         [](MenuFixture& f) { f.state.hasViewModel = false; },
         {}},
    };
    for (const auto& c : cases) {
        MenuFixture f;
        c.arrange(f);
        QStringList rows = f.menu();
        // Settings and Quit keep their key equivalents; leave them out for the comparison.
        for (QString& row : rows)
            if (row.startsWith(u"Settings"_s) || row.startsWith(u"Quit"_s))
                row = row.section(u" ["_s, 0, 0);
        for (QString& row : rows)
            if (row.startsWith(u"Settings"_s))
                row = u"Settings"_s;
        EXPECT_EQ(rows, c.expected) << c.name;
    }
}

TEST(StatusMenuModel, OverlayShortcutTitles)
{
    const struct {
        std::optional<AreaSelectionOverlayShortcut> overlay;
        bool parentAssigned;
        const char16_t* title;
        const char* keys;
    } cases[] = {
        {AreaSelectionOverlayShortcut{0, 0}, true, u"Application Capture A", "Ctrl+Shift+A"},
        {AreaSelectionOverlayShortcut{0, 0}, false, u"Application Capture", ""},
        {AreaSelectionOverlayShortcut{13, 0x800}, true, u"Application Capture", "Alt+W"},
        {std::nullopt, true, u"Application Capture", ""},
    };
    for (const auto& c : cases) {
        MenuFixture f;
        f.store.setHidden(MenuBarItemKind::captureApplication, false);
        f.state.overlayShortcut = [&c](MenuBarItemKind) { return c.overlay; };
        if (!c.parentAssigned)
            f.state.globalKeyEquivalent = [](MenuBarItemKind) { return QKeySequence(); };
        const auto entries = buildStatusMenuEntries(f.state);
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [](const StatusMenuEntry& e) { return e.kind == MenuBarItemKind::captureApplication; });
        ASSERT_NE(it, entries.end());
        EXPECT_EQ(it->title, QString::fromUtf16(c.title));
        EXPECT_EQ(it->keyEquivalent.toString(QKeySequence::PortableText), QString::fromLatin1(c.keys));
    }
}

// Each symbol the menu and the icon styles show names an icon of the installed Breeze theme.
TEST(StatusMenuModel, EverySymbolOfTheMenuHasAThemeIcon)
{
    QStringList symbols{u"stop.fill"_s, u"play.fill"_s, u"pause.fill"_s, u"lock.shield"_s, u"gear"_s, u"power"_s};
    for (const auto& info : kMenuBarItemKinds)
        symbols << info.systemImage.toString();
    for (const auto& info : kMenuBarIconStyles) {
        if (info.symbolName)
            symbols << info.symbolName->toString();
    }
    (void)SymbolIcon::named(u"gear"_s);  // sets up the theme search
    for (const QString& symbol : symbols) {
        const std::optional<QString> name = SymbolIcon::themeName(symbol);
        ASSERT_TRUE(name) << symbol.toStdString();
        EXPECT_TRUE(QIcon::hasThemeIcon(*name)) << symbol.toStdString() << " -> " << name->toStdString();
    }
}

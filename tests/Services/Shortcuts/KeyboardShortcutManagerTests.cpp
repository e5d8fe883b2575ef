#include "Services/Shortcuts/KeyboardShortcutManager.h"

#include "Services/Shortcuts/ShortcutAction.h"
#include "support/FakeHotKeyRegistrar.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Shortcuts/KeyboardShortcutDelegate.h"
#include "support/SharedLog.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using K = GlobalShortcutKind;
using M = KeyboardShortcutManager;

inline void PrintTo(const ShortcutConfig& c, std::ostream* os)
{
    *os << "{" << c.keyCode << ", 0x" << std::hex << c.modifiers << std::dec << "}";
}

namespace {

class RecordingDelegate final : public KeyboardShortcutDelegate {
public:
    void shortcutTriggered(ShortcutAction action) override { actions.push_back(action); }
    std::vector<ShortcutAction> actions;
};

// A manager over in-memory defaults and fake hot keys; the defaults outlive managers so that a
// second start can be made over the same store.
class ShortcutManagerTest : public testing::Test {
protected:
    M& start()
    {
        m_manager.reset();
        m_manager = std::make_unique<M>(defaults, registrar, DiagnosticLogger::shared(), [this] { return sessionActive; });
        return *m_manager;
    }
    void store(K kind, ShortcutConfig config) { defaults.set(storageKey(kind).toString(), config.toJson()); }
    std::optional<ShortcutConfig> stored(K kind) const
    {
        const auto data = defaults.data(storageKey(kind).toString());
        return data ? ShortcutConfig::fromJson(*data) : std::nullopt;
    }
    QStringList storedList(QLatin1StringView key) const
    {
        QStringList names;
        for (const QVariant& v : defaults.array(key).value_or(QVariantList{}))
            names << v.toString();
        return names;
    }
    std::set<uint32_t> registeredIDs() const
    {
        std::set<uint32_t> ids;
        for (const auto& [id, combination] : registrar.registered())
            ids.insert(id);
        return ids;
    }
    // The log lines written since the test began that contain `text`.
    QStringList logLinesWith(const QString& text) const
    {
        QStringList found;
        const QStringList lines = sharedLogLines();
        for (qsizetype i = m_logStart; i < lines.size(); ++i)
            if (lines[i].contains(text))
                found << lines[i];
        return found;
    }
    QString lastAudit() const
    {
        const QStringList audits = logLinesWith(u"Shortcut registration audit"_s);
        return audits.isEmpty() ? QString() : audits.last();
    }

    void SetUp() override { m_logStart = sharedLogLines().size(); }

    UserDefaults defaults{QString()};
    FakeHotKeyRegistrar registrar;
    bool sessionActive = false;

private:
    std::unique_ptr<M> m_manager;
    qsizetype m_logStart = 0;
};

}  // namespace

TEST_F(ShortcutManagerTest, FreshInstallationKeepsThreeShortcutsAndRegistersThem)
{
    M& manager = start();
    EXPECT_EQ(defaults.boolValue(M::ovetDefaultsKey), true);
    EXPECT_EQ(defaults.boolValue(M::shortcutsEnabledKey), true);
    EXPECT_TRUE(manager.isEnabled());
    const QStringList cleared = storedList(M::clearedShortcutsKey);
    ASSERT_EQ(cleared.size(), 17);
    EXPECT_EQ(cleared.first(), u"activeWindow"_s);
    EXPECT_EQ(cleared.last(), u"videoEditor"_s);
    EXPECT_TRUE(std::is_sorted(cleared.begin(), cleared.end()));
    EXPECT_EQ(stored(K::area), ShortcutConfig::defaultArea);
    for (const auto& info : kGlobalShortcutKinds)
        EXPECT_EQ(manager.shortcut(info.kind).has_value(), !M::unboundByDefaultKinds().contains(info.kind)) << info.raw.toString();
    EXPECT_EQ(manager.shortcut(K::recording), ShortcutConfig::defaultRecording);
    EXPECT_EQ(manager.shortcut(K::uploadClipboardToCloud), ShortcutConfig::defaultUploadClipboardToCloud);
    // Area, its Ctrl+Shift+A companion (Super+Shift+A here), recording, clipboard upload.
    EXPECT_EQ(registeredIDs(), (std::set<uint32_t>{M::areaHotkeyID, M::recordingHotkeyID, M::areaControlShiftAHotkeyID,
                                                   M::uploadClipboardToCloudHotkeyID}));
    EXPECT_EQ(registrar.registration(M::areaControlShiftAHotkeyID), (FakeHotKeyRegistrar::Combination{0, 0x1200}));
    // The recording controls are cleared by the seeding and have nothing stored.
    EXPECT_FALSE(defaults.hasStoredValue(u"pauseResumeRecordingShortcut"_s));
    EXPECT_TRUE(defaults.hasStoredValue(u"ocrShortcut"_s));
    EXPECT_EQ(logLinesWith(u"Global shortcuts moved to Ovet defaults"_s).size(), 1);
    EXPECT_TRUE(lastAudit().contains(u"(session idle): fullscreen=cleared, area=Ctrl+Shift+A[registered], "_s)) << lastAudit();
}

TEST_F(ShortcutManagerTest, UpgradeMigration)
{
    // What an earlier version stored under a kind's key, and what this start makes of it.
    const struct {
        K kind;
        std::optional<QByteArray> stored;
        std::optional<ShortcutConfig> shortcut;  // nothing: cleared
        ShortcutConfig field;
    } cases[] = {
        {K::recording, ShortcutConfig::legacyDefaultRecording.toJson(), ShortcutConfig::defaultRecording, ShortcutConfig::defaultRecording},
        {K::fullscreen, ShortcutConfig::defaultFullscreen.toJson(), std::nullopt, ShortcutConfig::defaultFullscreen},  // the legacy seed
        {K::ocr, ShortcutConfig{20, 0x900}.toJson(), ShortcutConfig{20, 0x900}, ShortcutConfig{20, 0x900}},  // the user's choice
        {K::history, ShortcutConfig{0, 0}.toJson(), std::nullopt, ShortcutConfig{0, 0}},  // a placeholder
        {K::area, ShortcutConfig{21, 0x300}.toJson(), ShortcutConfig::defaultArea, ShortcutConfig::defaultArea},  // Ctrl+Shift+4
        {K::annotate, ShortcutConfig{0, 0x300}.toJson(), std::nullopt, ShortcutConfig{0, 0}},  // the old annotate default
        {K::pauseResumeRecording, ShortcutConfig{35, 0x300}.toJson(), ShortcutConfig{35, 0x300}, ShortcutConfig{35, 0x300}},
        {K::togglePenRecording, std::nullopt, std::nullopt, ShortcutConfig{0, 0}},  // seeded as cleared
        {K::smartElement, ShortcutConfig{21, 0x1A00}.toJson(), ShortcutConfig{21, 0x1A00}, ShortcutConfig{21, 0x1A00}},
        // Unreadable data keeps the factory value, which is the legacy seed: cleared by the migration.
        {K::videoEditor, QByteArray("{not json"), std::nullopt, ShortcutConfig::defaultVideoEditor},
        {K::uploadClipboardToCloud, std::nullopt, ShortcutConfig::defaultUploadClipboardToCloud, ShortcutConfig::defaultUploadClipboardToCloud},
    };
    for (const auto& c : cases)
        if (c.stored)
            defaults.set(storageKey(c.kind).toString(), *c.stored);
    defaults.set(M::disabledShortcutsKey, QStringList{u"ocr"_s, u"dadevoviza"_s});

    M& manager = start();
    for (const auto& c : cases) {
        EXPECT_EQ(manager.shortcut(c.kind), c.shortcut) << toRaw(c.kind).toString();
        EXPECT_EQ(manager.storedShortcut(c.kind), c.field) << toRaw(c.kind).toString();
    }
    EXPECT_EQ(stored(K::recording), ShortcutConfig::defaultRecording);
    EXPECT_EQ(stored(K::area), ShortcutConfig::defaultArea);
    EXPECT_FALSE(manager.isShortcutEnabled(K::ocr));
    EXPECT_TRUE(manager.isShortcutEnabled(K::history));
    EXPECT_FALSE(registeredIDs().contains(M::ocrHotkeyID));
    EXPECT_TRUE(registeredIDs().contains(M::smartElementHotkeyID));
}

TEST_F(ShortcutManagerTest, LaterStartsKeepTheUsersChoices)
{
    start().setFullscreenShortcut(ShortcutConfig::defaultFullscreen);  // set back to its legacy seed
    const QStringList clearedBefore = storedList(M::clearedShortcutsKey);
    store(K::area, ShortcutConfig{21, 0x300});
    store(K::history, ShortcutConfig{4, 0x900});
    defaults.set(storageKey(K::objectCutout).toString(), QByteArray("garbage"));

    M& again = start();
    EXPECT_EQ(again.shortcut(K::fullscreen), ShortcutConfig::defaultFullscreen);
    EXPECT_EQ(again.shortcut(K::area), ShortcutConfig::defaultArea);
    EXPECT_EQ(again.historyShortcut(), (ShortcutConfig{4, 0x900}));
    EXPECT_EQ(again.objectCutoutShortcut(), ShortcutConfig::defaultObjectCutout);
    EXPECT_EQ(storedList(M::clearedShortcutsKey), clearedBefore);
    EXPECT_EQ(logLinesWith(u"Global shortcuts moved to Ovet defaults"_s).size(), 1);
}

TEST_F(ShortcutManagerTest, UnreadableSetsAreEmpty)
{
    const struct {
        QVariant value;
        std::set<K> kinds;
    } cases[] = {
        {QStringList{u"ocr"_s, u"dadevoviza"_s, u"ocr"_s}, {K::ocr}},
        {QVariantList{u"ocr"_s, 5}, {}},
        {u"ocr"_s, {}},
        {QVariant(), {}},
    };
    for (const auto& c : cases) {
        defaults.set(M::disabledShortcutsKey, c.value);
        M& manager = start();
        for (const auto& info : kGlobalShortcutKinds)
            EXPECT_EQ(manager.isShortcutEnabled(info.kind), !c.kinds.contains(info.kind)) << info.raw.toString();
    }
    EXPECT_EQ(M::disabledShortcutSet(std::nullopt), std::set<K>{});
}

TEST_F(ShortcutManagerTest, SettersClearAndRestore)
{
    M& manager = start();
    manager.setPauseResumeRecordingShortcut(ShortcutConfig{35, 0x300});
    EXPECT_EQ(stored(K::pauseResumeRecording), (ShortcutConfig{35, 0x300}));
    manager.setPauseResumeRecordingShortcut(std::nullopt);
    EXPECT_FALSE(defaults.hasStoredValue(u"pauseResumeRecordingShortcut"_s));
    EXPECT_EQ(manager.pauseResumeRecordingShortcut(), (ShortcutConfig{35, 0x300}));

    manager.setOCRShortcut(ShortcutConfig{31, 0x300});
    manager.setOCRShortcut(std::nullopt);
    EXPECT_EQ(stored(K::ocr), (ShortcutConfig{31, 0x300}));
    EXPECT_TRUE(storedList(M::clearedShortcutsKey).contains(u"ocr"_s));
    manager.setOCRShortcut(ShortcutConfig{31, 0x300});
    EXPECT_FALSE(storedList(M::clearedShortcutsKey).contains(u"ocr"_s));
    EXPECT_TRUE(registeredIDs().contains(M::ocrHotkeyID));

    // The Ctrl+Shift+A companion exists only while area has its default.
    manager.setAreaShortcut(ShortcutConfig{11, 0x300});
    EXPECT_FALSE(registeredIDs().contains(M::areaControlShiftAHotkeyID));
    EXPECT_EQ(registrar.registration(M::areaHotkeyID), (FakeHotKeyRegistrar::Combination{11, 0x300}));
    manager.setAreaShortcut(ShortcutConfig::defaultArea);
    EXPECT_TRUE(registeredIDs().contains(M::areaControlShiftAHotkeyID));
    manager.setAreaShortcut(std::nullopt);
    EXPECT_FALSE(registeredIDs().contains(M::areaHotkeyID));
    EXPECT_FALSE(registeredIDs().contains(M::areaControlShiftAHotkeyID));
}

TEST_F(ShortcutManagerTest, SwitchesSuspensionsAndTheAudit)
{
    M& manager = start();
    manager.setShortcutEnabled(false, K::recording);
    EXPECT_EQ(manager.shortcut(K::recording), ShortcutConfig::defaultRecording);
    EXPECT_EQ(stored(K::recording), ShortcutConfig::defaultRecording);
    EXPECT_FALSE(registeredIDs().contains(M::recordingHotkeyID));
    EXPECT_EQ(storedList(M::disabledShortcutsKey), QStringList{u"recording"_s});
    EXPECT_TRUE(lastAudit().contains(u"recording=disabled,"_s)) << lastAudit();
    manager.setShortcutEnabled(true, K::recording);
    EXPECT_TRUE(registeredIDs().contains(M::recordingHotkeyID));

    const auto before = registrar.registered();
    manager.disable();
    EXPECT_TRUE(registrar.registered().empty());
    EXPECT_EQ(defaults.boolValue(M::shortcutsEnabledKey), false);
    manager.enable();
    EXPECT_EQ(registrar.registered(), before);
    EXPECT_EQ(defaults.boolValue(M::shortcutsEnabledKey), true);

    manager.beginTemporaryShortcutSuppression();
    manager.beginTemporaryShortcutSuppression();
    EXPECT_TRUE(manager.isTemporarilySuspended());
    manager.endTemporaryShortcutSuppression();
    EXPECT_TRUE(registrar.registered().empty());
    manager.endTemporaryShortcutSuppression();
    EXPECT_EQ(registrar.registered(), before);
    manager.endTemporaryShortcutSuppression();  // unmatched: the count stays at 0
    manager.beginTemporaryShortcutSuppression();
    EXPECT_TRUE(registrar.registered().empty());
    manager.endTemporaryShortcutSuppression();
    EXPECT_EQ(registrar.registered(), before);

    // A stored "off" keeps everything unregistered at the next start.
    manager.disable();
    M& off = start();
    EXPECT_FALSE(off.isEnabled());
    EXPECT_TRUE(registrar.registered().empty());
}

TEST_F(ShortcutManagerTest, AuditTags)
{
    M& manager = start();
    manager.setAnnotateShortcut(ShortcutConfig{0, 0});
    manager.setPauseResumeRecordingShortcut(ShortcutConfig{35, 0x300});
    manager.setHistoryShortcut(ShortcutConfig{96, ShortcutConfig::fnMask});
    const QString audit = lastAudit();
    EXPECT_TRUE(audit.contains(u", annotate=A[skipped:no-modifier], "_s)) << audit;
    EXPECT_TRUE(audit.contains(u", pauseResumeRecording=Ctrl+Shift+P[session-gated], "_s)) << audit;
    EXPECT_TRUE(audit.endsWith(u", history=Fn+F5[fn-monitor]"_s)) << audit;
    EXPECT_FALSE(registeredIDs().contains(M::annotateHotkeyID));
    // Fn shortcuts are kept, never registered.
    EXPECT_FALSE(registeredIDs().contains(M::historyHotkeyID));
    ASSERT_EQ(manager.fnBindings().size(), 1u);
    EXPECT_EQ(manager.fnBindings()[0].id, M::historyHotkeyID);
    EXPECT_TRUE(manager.hasFnBoundShortcuts());
    manager.setShortcutEnabled(false, K::history);
    EXPECT_FALSE(manager.hasFnBoundShortcuts());
}

// The audit says "registered" only for what the desktop binds: a key refused at once says so, and
// where the desktop answers later (the portal) the audit is written again with its answer.
TEST_F(ShortcutManagerTest, TheAuditFollowsWhatTheDesktopReallyBinds)
{
    registrar.markTaken({0, 0x300});  // area's Ctrl+Shift+A
    registrar.setAnswersLater(true);
    M& manager = start();
    EXPECT_TRUE(lastAudit().contains(u", area=Ctrl+Shift+A[refused], "_s)) << lastAudit();
    EXPECT_TRUE(lastAudit().contains(u", recording=Shift+Alt+R[pending], "_s)) << lastAudit();
    EXPECT_FALSE(manager.isHotKeyBound(K::recording));

    const qsizetype audits = logLinesWith(u"Shortcut registration audit"_s).size();
    registrar.answer(M::recordingHotkeyID, false);
    EXPECT_TRUE(lastAudit().contains(u", recording=Shift+Alt+R[not-bound], "_s)) << lastAudit();
    EXPECT_FALSE(manager.isHotKeyBound(K::recording));
    registrar.answer(M::recordingHotkeyID, true);
    EXPECT_TRUE(lastAudit().contains(u", recording=Shift+Alt+R[registered], "_s)) << lastAudit();
    EXPECT_TRUE(manager.isHotKeyBound(K::recording));
    EXPECT_FALSE(manager.isHotKeyBound(K::area));
    // An answer that changes nothing writes nothing.
    registrar.answer(M::recordingHotkeyID, true);
    EXPECT_EQ(logLinesWith(u"Shortcut registration audit"_s).size(), audits + 2);

    // A desktop found to have no global shortcuts binds none of them.
    registrar.setOffersHotKeys(false);
    EXPECT_TRUE(lastAudit().contains(u", recording=Shift+Alt+R[not-bound], "_s)) << lastAudit();
    EXPECT_FALSE(lastAudit().contains(u"[registered]"_s)) << lastAudit();
}

// Where the desktop binds no keys for programs (sway's portal), no registration is tried at each
// pass and none is warned of; the log says so once. Found out after a first pass (the portal
// answers later), the next passes try none either.
TEST_F(ShortcutManagerTest, ADesktopWithoutHotKeysIsAskedForNone)
{
    for (const bool knownAtStart : {true, false}) {
        SCOPED_TRACE(knownAtStart ? "known at start" : "found out later");
        SetUp();
        registrar.setOffersHotKeys(!knownAtStart);
        M& manager = start();
        registrar.setOffersHotKeys(false);
        manager.setShortcut(K::ocr, ShortcutConfig{17, 0x300});
        manager.beginTemporaryShortcutSuppression();
        manager.endTemporaryShortcutSuppression();
        manager.refreshShortcutRegistration();
        EXPECT_TRUE(logLinesWith(u"Failed to register shortcut"_s).isEmpty()) << logLinesWith(u"Failed to register shortcut"_s).join(u'\n');
        EXPECT_EQ(logLinesWith(u"The desktop lets programs set no global shortcuts: none registered"_s).size(), 1);
        EXPECT_TRUE(registrar.registered().empty());
        EXPECT_TRUE(lastAudit().contains(u"[not-offered]"_s)) << lastAudit();
        EXPECT_FALSE(lastAudit().contains(u"[registered]"_s)) << lastAudit();
        EXPECT_FALSE(manager.isHotKeyBound(K::ocr));

        // A desktop that offers them again gets them.
        registrar.setOffersHotKeys(true);
        EXPECT_TRUE(registeredIDs().contains(M::ocrHotkeyID));
        EXPECT_TRUE(manager.isHotKeyBound(K::ocr));
    }
}

TEST_F(ShortcutManagerTest, RecordingControlsOnlyDuringASession)
{
    M& manager = start();
    manager.setPauseResumeRecordingShortcut(ShortcutConfig{35, 0x300});
    EXPECT_FALSE(manager.shouldRegisterNow(K::pauseResumeRecording));
    EXPECT_TRUE(manager.shouldRegisterNow(K::ocr));
    EXPECT_FALSE(registeredIDs().contains(M::pauseResumeRecordingHotkeyID));

    // The engine announces the new state before its own value changes.
    manager.recordingSessionActivityChanged(true);
    EXPECT_TRUE(registeredIDs().contains(M::pauseResumeRecordingHotkeyID));
    EXPECT_TRUE(lastAudit().contains(u"(session active)"_s));
    sessionActive = true;
    manager.recordingSessionActivityChanged(true);  // repeated: nothing to do
    EXPECT_TRUE(registeredIDs().contains(M::pauseResumeRecordingHotkeyID));
    manager.recordingSessionActivityChanged(false);
    sessionActive = false;
    EXPECT_FALSE(registeredIDs().contains(M::pauseResumeRecordingHotkeyID));
}

TEST_F(ShortcutManagerTest, OverlayShortcutsWithModifiersAreGlobal)
{
    const struct {
        QByteArray stored;
        bool registered;
    } cases[] = {
        {ShortcutConfig{0, 0x900}.toJson(), true},
        {ShortcutConfig{0, 0}.toJson(), false},
        {"null", false},
        {"garbage", false},
    };
    for (const auto& c : cases) {
        defaults.set(AreaSelectionOverlayShortcut::settingsKey(SelectionMode::dadevoviza), c.stored);
        defaults.set(AreaSelectionOverlayShortcut::settingsKey(SelectionMode::recording), c.stored);
        M& manager = start();
        EXPECT_EQ(registeredIDs().contains(M::applicationCaptureHotkeyID), c.registered) << c.stored.constData();
        manager.setShortcutEnabled(false, K::recording);
        EXPECT_FALSE(registeredIDs().contains(M::applicationRecordingHotkeyID));
        manager.setShortcutEnabled(true, K::recording);
        // Both carry the same combination: the second is refused as a duplicate, with a warning.
        EXPECT_FALSE(registeredIDs().contains(M::applicationRecordingHotkeyID));
    }
    EXPECT_FALSE(logLinesWith(u"Failed to register shortcut application-recording"_s).isEmpty());
}

TEST_F(ShortcutManagerTest, ATakenCombinationFailsAloneAndIsLogged)
{
    registrar.markTaken({0, 0x300});
    M& manager = start();
    EXPECT_FALSE(registeredIDs().contains(M::areaHotkeyID));
    EXPECT_TRUE(registeredIDs().contains(M::recordingHotkeyID));
    const QStringList failures = logLinesWith(u"Failed to register shortcut area"_s);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(u"status"_s) && failures[0].contains(u"10"_s)) << failures[0];
    EXPECT_TRUE(failures[0].contains(u"Another program already uses this shortcut"_s)) << failures[0];
    EXPECT_EQ(manager.shortcut(K::area), ShortcutConfig::defaultArea);
}

TEST_F(ShortcutManagerTest, PressesReachTheDelegateOnALaterTurn)
{
    M& manager = start();
    RecordingDelegate delegate;
    manager.setDelegate(&delegate);
    ASSERT_TRUE(registrar.press({0, 0x300}));
    EXPECT_TRUE(delegate.actions.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delegate.actions.empty(); }));
    ASSERT_TRUE(registrar.press({0, 0x1200}));
    ASSERT_TRUE(registrar.press({32, 0x300}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegate.actions.size() == 3; }));
    EXPECT_EQ(delegate.actions, (std::vector{ShortcutAction::area, ShortcutAction::area, ShortcutAction::uploadClipboardToCloud}));
    EXPECT_EQ(logLinesWith(u"Shortcut triggered: area"_s).size(), 2);

    // Every id fires its own action; ids outside 1 to 23 do nothing.
    delegate.actions.clear();
    for (uint32_t id = 0; id <= 24; ++id)
        manager.handleHotkey(id);
    ASSERT_EQ(delegate.actions.size(), 23u);
    EXPECT_EQ(delegate.actions[M::historyHotkeyID - 1], ShortcutAction::history);
    EXPECT_EQ(delegate.actions[M::deleteRecordingHotkeyID - 1], ShortcutAction::delete_);
    EXPECT_EQ(delegate.actions[M::applicationRecordingHotkeyID - 1], ShortcutAction::applicationRecording);
    EXPECT_EQ(M::hotkeySignature(1), 0x5A534631u);
    EXPECT_EQ(M::hotkeySignature(23), 0x5A53464Eu);
}

TEST_F(ShortcutManagerTest, AGoneDelegateIsLoggedNotCalled)
{
    M& manager = start();
    {
        RecordingDelegate shortLived;
        manager.setDelegate(&shortLived);
    }
    EXPECT_EQ(manager.delegate(), nullptr);
    manager.handleHotkey(M::ocrHotkeyID);
    EXPECT_EQ(logLinesWith(u"Shortcut ocr ignored: delegate is nil"_s).size(), 1);
}

TEST_F(ShortcutManagerTest, ALegacyCorrectionDoesNotBindTheRecordingControls)
{
    // The correction saves every kind before the recording controls are seeded; they still start
    // without shortcuts.
    store(K::area, ShortcutConfig{21, 0x300});
    M& manager = start();
    EXPECT_EQ(manager.shortcut(K::area), ShortcutConfig::defaultArea);
    for (const K control : {K::pauseResumeRecording, K::togglePenRecording, K::restartRecording, K::deleteRecording}) {
        EXPECT_EQ(manager.shortcut(control), std::nullopt) << toRaw(control).toString();
        EXPECT_FALSE(defaults.hasStoredValue(storageKey(control).toString())) << toRaw(control).toString();
    }
    sessionActive = true;
    manager.recordingSessionActivityChanged(true);
    EXPECT_FALSE(registeredIDs().contains(M::pauseResumeRecordingHotkeyID));
}

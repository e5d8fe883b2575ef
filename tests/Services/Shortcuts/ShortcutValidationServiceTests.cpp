#include "Services/Shortcuts/ShortcutValidationService.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/Shortcuts/SystemDadevovizaShortcutManager.h"
#include "Shared/Localization/Texts/PreferencesShortcuts.h"
#include "Shared/Localization/Texts/ShortcutValidation.h"
#include "Shared/Localization/Texts/SystemShortcuts.h"
#include "support/FakeHotKeyRegistrar.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using K = GlobalShortcutKind;
using Decision = ShortcutValidationDecision;
using Annotate = AnnotateActionShortcutKind;
using Overlay = CaptureOverlayShortcutKind;

namespace {

constexpr uint32_t kCmd = ShortcutConfig::commandMask;
constexpr uint32_t kShift = ShortcutConfig::shiftMask;
constexpr uint32_t kOpt = ShortcutConfig::optionMask;
constexpr uint32_t kCtl = ShortcutConfig::controlMask;
constexpr uint32_t kFn = ShortcutConfig::fnMask;
constexpr ShortcutConfig kCmdShiftA{0, kCmd | kShift};
constexpr ShortcutConfig kCtlShiftA{0, kCtl | kShift};  // the area default's companion
constexpr ShortcutConfig kCmdShiftC{8, kCmd | kShift};
constexpr ShortcutConfig kCmdShift3{20, kCmd | kShift};
constexpr ShortcutConfig kCmdShiftH{4, kCmd | kShift};
constexpr ShortcutConfig kCmdReturn{36, kCmd};  // the open-editor default

// Every shortcut owner the validation reads: the global shortcuts and the desktop's screenshot
// keys real, the editor and the cards as the test sets them.
struct Owners {
    UserDefaults defaults{QString()};
    FakeHotKeyRegistrar registrar;
    TestLogger logger;
    KeyboardShortcutManager global{defaults, registrar, logger};
    SystemShortcutSnapshot system{{}, {u"gsettings"_s}};
    SystemDadevovizaShortcutManager systemCheck{{
        .defaults = defaults,
        .logger = logger,
        .shortcuts = global,
        .readSystemShortcuts = [this]() -> std::optional<SystemShortcutSnapshot> { return system; },
        .keyboardSettingsCommand = {},
        .startProgram = {},
    }};
    std::map<Annotate, ShortcutConfig> annotate{{Annotate::copyAndClose, kCmdShiftC}};
    std::map<QChar, QString> tools{{u'r', u"Rectangle"_s}, {u'a', u"Arrow"_s}};  // key → tool's name
    std::vector<ShortcutValidationService::CardShortcut> cards;
    ShortcutValidationService service{{
        .globalShortcuts = global,
        .systemShortcuts = systemCheck,
        .defaults = defaults,
        .annotateActionShortcut = [this](Annotate a) -> std::optional<ShortcutConfig> {
            const auto found = annotate.find(a);
            return found == annotate.end() ? std::nullopt : std::optional(found->second);
        },
        .conflictingAnnotateTool = [this](QChar c, const QString& excluded) -> std::optional<QString> {
            const auto found = tools.find(c);
            return found == tools.end() || found->second == excluded ? std::nullopt : std::optional(found->second);
        },
        .cardShortcuts = [this] { return cards; },
        .openEditorHotKey = [this] { return ShortcutValidationService::storedOpenEditorHotKey(defaults); },
    }};

    void setOverlay(Overlay kind, std::optional<ShortcutConfig> shortcut)
    {
        const QString key(AreaSelectionOverlayShortcut::settingsKey(kind == Overlay::applicationCapture ? SelectionMode::dadevoviza
                                                                                                        : SelectionMode::recording));
        defaults.set(key, shortcut ? shortcut->toJson() : QByteArray("null"));
    }
    void enableOpenEditor(std::optional<QByteArray> stored = std::nullopt)
    {
        defaults.set(u"quickAccess.openEditorShortcutEnabled"_s, true);
        if (stored)
            defaults.set(u"quickAccess.openEditorShortcut"_s, *stored);
    }
};

Decision alreadyUsedBy(const QString& name) { return Decision::blockedBy(L10n::ShortcutValidation::alreadyUsedBy(name)); }
Decision inAnnotate(const QString& name) { return Decision::blockedBy(L10n::ShortcutValidation::alreadyUsedByInAnnotate(name)); }
Decision matchesSystem(const QString& name) { return Decision::allowed(L10n::ShortcutValidation::matchesSystemConflict(name)); }
Decision shadows(const QString& name) { return Decision::allowed(L10n::ShortcutValidation::quickAccessShadowsGlobal(name)); }

std::string describe(const Decision& d)
{
    return (d.blocked ? "blocked" : "allowed") + (d.issue ? ": " + d.issue->message.toStdString() : std::string());
}

}  // namespace

// A fresh start holds area at Ctrl+Shift+A (with its Super+Shift+A companion), recording at
// Alt+Shift+R and the clipboard upload at Ctrl+Shift+U; every other kind is cleared.
TEST(ShortcutValidation, EveryFamilyAgainstEveryOwner)
{
    using Arrange = std::function<void(Owners&)>;
    using Validate = std::function<Decision(const ShortcutValidationService&)>;
    const Arrange nothing = [](Owners&) {};
    const QString area = displayName(K::area);
    const QString history = displayName(K::history);
    const QString copyAndClose = displayName(Annotate::copyAndClose);
    const QString editLatest = L10n::PreferencesShortcuts::editLatestCapture();
    const auto systemScreen = [](Owners& o) { o.system.entries.push_back({SystemScreenshotAction::screenToFile, u"t"_s, {kCmdShift3}}); };
    const auto copyCard = [](Owners& o) { o.cards.push_back({u"copy"_s, u"Copy"_s, {8, kCmd | kOpt}}); };

    const struct {
        const char* name;
        Arrange arrange;
        Validate validate;
        Decision expected;
    } cases[] = {
        // Global shortcuts
        {"global: removing", nothing, [](auto& s) { return s.validateGlobalShortcut(std::nullopt, K::ocr); }, Decision::allowed()},
        {"global: another kind holds it", nothing, [](auto& s) { return s.validateGlobalShortcut(kCmdShiftA, K::ocr); },
         alreadyUsedBy(area)},
        {"global: the kind itself", nothing, [](auto& s) { return s.validateGlobalShortcut(kCmdShiftA, K::area); }, Decision::allowed()},
        {"global: holder switched off", [](Owners& o) { o.global.setShortcutEnabled(false, K::area); },
         [](auto& s) { return s.validateGlobalShortcut(kCmdShiftA, K::ocr); }, Decision::allowed()},
        {"global: holder cleared", [](Owners& o) { o.global.setShortcut(K::area, std::nullopt); },
         [](auto& s) { return s.validateGlobalShortcut(kCmdShiftA, K::ocr); }, Decision::allowed()},
        {"global: the area companion", nothing, [](auto& s) { return s.validateGlobalShortcut(kCtlShiftA, K::ocr); },
         alreadyUsedBy(area)},
        {"global: companion gone with another area key", [](Owners& o) { o.global.setShortcut(K::area, ShortcutConfig{11, kCmd | kShift}); },
         [](auto& s) { return s.validateGlobalShortcut(kCtlShiftA, K::ocr); }, Decision::allowed()},
        {"global: companion for area itself", nothing, [](auto& s) { return s.validateGlobalShortcut(kCtlShiftA, K::area); },
         Decision::allowed()},
        {"global: the open-editor hot key", [](Owners& o) { o.enableOpenEditor(); },
         [](auto& s) { return s.validateGlobalShortcut(kCmdReturn, K::annotate); }, alreadyUsedBy(editLatest)},
        {"global: open-editor switched off", nothing, [](auto& s) { return s.validateGlobalShortcut(kCmdReturn, K::annotate); },
         Decision::allowed()},
        {"global: open-editor stored as none", [](Owners& o) { o.enableOpenEditor("null"); },
         [](auto& s) { return s.validateGlobalShortcut(kCmdReturn, K::annotate); }, Decision::allowed()},
        {"global: open-editor stored key", [](Owners& o) { o.enableOpenEditor(kCmdShiftH.toJson()); },
         [](auto& s) { return s.validateGlobalShortcut(kCmdShiftH, K::annotate); }, alreadyUsedBy(editLatest)},
        {"global: editor action", nothing, [](auto& s) { return s.validateGlobalShortcut(kCmdShiftC, K::ocr); }, inAnnotate(copyAndClose)},
        {"global: editor action switched off", [](Owners& o) { o.annotate.clear(); },
         [](auto& s) { return s.validateGlobalShortcut(kCmdShiftC, K::ocr); }, Decision::allowed()},
        {"global: system screenshot key", systemScreen, [](auto& s) { return s.validateGlobalShortcut(kCmdShift3, K::fullscreen); },
         matchesSystem(L10n::SystemShortcuts::macOSCaptureFullscreen())},
        {"global: system key, kind not relevant", systemScreen, [](auto& s) { return s.validateGlobalShortcut(kCmdShift3, K::ocr); },
         Decision::allowed()},
        {"global: cards are not consulted", copyCard, [](auto& s) { return s.validateGlobalShortcut(ShortcutConfig{8, kCmd | kOpt}, K::ocr); },
         Decision::allowed()},

        // Editor actions
        {"annotate: removing", nothing, [](auto& s) { return s.validateAnnotateActionShortcut(std::nullopt, Annotate::togglePin); },
         Decision::allowed()},
        {"annotate: another action", nothing, [](auto& s) { return s.validateAnnotateActionShortcut(kCmdShiftC, Annotate::togglePin); },
         alreadyUsedBy(copyAndClose)},
        {"annotate: the action itself", nothing,
         [](auto& s) { return s.validateAnnotateActionShortcut(kCmdShiftC, Annotate::copyAndClose); }, Decision::allowed()},
        {"annotate: a global kind", nothing, [](auto& s) { return s.validateAnnotateActionShortcut(kCmdShiftA, Annotate::togglePin); },
         alreadyUsedBy(area)},
        {"annotate: the area companion", nothing,
         [](auto& s) { return s.validateAnnotateActionShortcut(kCtlShiftA, Annotate::togglePin); }, alreadyUsedBy(area)},
        {"annotate: the open-editor hot key", [](Owners& o) { o.enableOpenEditor(); },
         [](auto& s) { return s.validateAnnotateActionShortcut(kCmdReturn, Annotate::togglePin); }, alreadyUsedBy(editLatest)},
        {"annotate: a card shortcut is not consulted", copyCard,
         [](auto& s) { return s.validateAnnotateActionShortcut(ShortcutConfig{8, kCmd | kOpt}, Annotate::togglePin); }, Decision::allowed()},
        {"annotate: system keys are not consulted", systemScreen,
         [](auto& s) { return s.validateAnnotateActionShortcut(kCmdShift3, Annotate::togglePin); }, Decision::allowed()},

        // Editor tool keys
        {"tool: another tool's key", nothing, [](auto& s) { return s.validateAnnotateToolShortcut(u'r', u"Arrow"_s); },
         alreadyUsedBy(u"Rectangle"_s)},
        {"tool: its own key", nothing, [](auto& s) { return s.validateAnnotateToolShortcut(u'r', u"Rectangle"_s); }, Decision::allowed()},
        {"tool: a free key", nothing, [](auto& s) { return s.validateAnnotateToolShortcut(u'x', u"Arrow"_s); }, Decision::allowed()},

        // Card actions
        {"card: removing", nothing, [](auto& s) { return s.validateQuickAccessActionShortcut(std::nullopt, u"save"_s); },
         Decision::allowed()},
        {"card: shift alone", nothing, [](auto& s) { return s.validateQuickAccessActionShortcut(ShortcutConfig{8, kShift}, u"save"_s); },
         Decision::blockedBy(L10n::ShortcutValidation::quickAccessModifierRequired())},
        {"card: fn comes first", nothing, [](auto& s) { return s.validateQuickAccessActionShortcut(ShortcutConfig{8, kFn}, u"save"_s); },
         Decision::blockedBy(L10n::ShortcutValidation::quickAccessFnUnsupported())},
        {"card: another card action", copyCard,
         [](auto& s) { return s.validateQuickAccessActionShortcut(ShortcutConfig{8, kCmd | kOpt}, u"save"_s); }, alreadyUsedBy(u"Copy"_s)},
        {"card: the action itself", copyCard,
         [](auto& s) { return s.validateQuickAccessActionShortcut(ShortcutConfig{8, kCmd | kOpt}, u"copy"_s); }, Decision::allowed()},
        {"card: a global kind shadows", [](Owners& o) { o.global.setShortcut(K::history, kCmdShiftH); },
         [](auto& s) { return s.validateQuickAccessActionShortcut(kCmdShiftH, u"save"_s); }, shadows(history)},
        {"card: the companion shadows", nothing, [](auto& s) { return s.validateQuickAccessActionShortcut(kCtlShiftA, u"save"_s); },
         shadows(area)},
        {"card: the open-editor hot key shadows", [](Owners& o) { o.enableOpenEditor(); },
         [](auto& s) { return s.validateQuickAccessActionShortcut(kCmdReturn, u"save"_s); }, shadows(editLatest)},
        {"card: editor actions are not consulted", nothing,
         [](auto& s) { return s.validateQuickAccessActionShortcut(kCmdShiftC, u"save"_s); }, Decision::allowed()},

        // Selection overlay keys
        {"overlay: removing", nothing, [](auto& s) { return s.validateCaptureOverlayShortcut(std::nullopt, Overlay::applicationCapture); },
         Decision::allowed()},
        {"overlay: a single key", nothing,
         [](auto& s) { return s.validateCaptureOverlayShortcut(AreaSelectionOverlayShortcut{0, 0}, Overlay::applicationCapture); },
         Decision::allowed()},
        {"overlay: a global kind", nothing,
         [](auto& s) { return s.validateCaptureOverlayShortcut(AreaSelectionOverlayShortcut{0, kCmd | kShift}, Overlay::applicationCapture); },
         alreadyUsedBy(area)},
        {"overlay: the area companion", nothing,
         [](auto& s) { return s.validateCaptureOverlayShortcut(AreaSelectionOverlayShortcut{0, kCtl | kShift}, Overlay::applicationCapture); },
         alreadyUsedBy(area)},
        {"overlay: the open-editor hot key", [](Owners& o) { o.enableOpenEditor(); },
         [](auto& s) { return s.validateCaptureOverlayShortcut(AreaSelectionOverlayShortcut{36, kCmd}, Overlay::applicationRecording); },
         alreadyUsedBy(editLatest)},
        {"overlay: an editor action", nothing,
         [](auto& s) { return s.validateCaptureOverlayShortcut(AreaSelectionOverlayShortcut{8, kCmd | kShift}, Overlay::applicationCapture); },
         inAnnotate(copyAndClose)},
        {"overlay: the other overlay key", [](Owners& o) { o.setOverlay(Overlay::applicationRecording, ShortcutConfig{13, kCmd | kOpt}); },
         [](auto& s) { return s.validateCaptureOverlayShortcut(AreaSelectionOverlayShortcut{13, kCmd | kOpt}, Overlay::applicationCapture); },
         alreadyUsedBy(displayName(Overlay::applicationRecording))},
        {"overlay: its own stored key", [](Owners& o) { o.setOverlay(Overlay::applicationCapture, ShortcutConfig{13, kCmd | kOpt}); },
         [](auto& s) { return s.validateCaptureOverlayShortcut(AreaSelectionOverlayShortcut{13, kCmd | kOpt}, Overlay::applicationCapture); },
         Decision::allowed()},
        {"overlay: system key as area",
         [](Owners& o) { o.system.entries.push_back({SystemScreenshotAction::areaToFile, u"t"_s, {{21, kCmd | kShift}}}); },
         [](auto& s) { return s.validateCaptureOverlayShortcut(AreaSelectionOverlayShortcut{21, kCmd | kShift}, Overlay::applicationCapture); },
         matchesSystem(L10n::SystemShortcuts::macOSCaptureArea())},
        {"overlay: system key as recording",
         [](Owners& o) { o.system.entries.push_back({SystemScreenshotAction::screenshotOptions, u"t"_s, {{23, kCmd | kShift}}}); },
         [](auto& s) { return s.validateCaptureOverlayShortcut(AreaSelectionOverlayShortcut{23, kCmd | kShift}, Overlay::applicationRecording); },
         matchesSystem(L10n::SystemShortcuts::macOSDadevovizaOptions())},

        // The open-editor hot key
        {"open editor: removing", nothing, [](auto& s) { return s.validateOpenEditorShortcut(std::nullopt); }, Decision::allowed()},
        {"open editor: a global kind", nothing, [](auto& s) { return s.validateOpenEditorShortcut(kCmdShiftA); }, alreadyUsedBy(area)},
        {"open editor: the area companion", nothing, [](auto& s) { return s.validateOpenEditorShortcut(kCtlShiftA); }, alreadyUsedBy(area)},
        {"open editor: its own current key", [](Owners& o) { o.enableOpenEditor(); },
         [](auto& s) { return s.validateOpenEditorShortcut(kCmdReturn); }, Decision::allowed()},
        {"open editor: an editor action", nothing, [](auto& s) { return s.validateOpenEditorShortcut(kCmdShiftC); },
         inAnnotate(copyAndClose)},
        {"open editor: an overlay key", [](Owners& o) { o.setOverlay(Overlay::applicationCapture, ShortcutConfig{13, kCmd | kOpt}); },
         [](auto& s) { return s.validateOpenEditorShortcut(ShortcutConfig{13, kCmd | kOpt}); },
         alreadyUsedBy(displayName(Overlay::applicationCapture))},
        {"open editor: a free key", nothing, [](auto& s) { return s.validateOpenEditorShortcut(ShortcutConfig{14, kCmd | kOpt}); },
         Decision::allowed()},
    };
    for (const auto& c : cases) {
        Owners owners;
        c.arrange(owners);
        const Decision decision = c.validate(owners.service);
        EXPECT_EQ(decision, c.expected) << c.name << ": got " << describe(decision) << ", expected " << describe(c.expected);
    }
}

TEST(ShortcutValidation, StoredOpenEditorHotKey)
{
    const struct { std::optional<bool> enabled; std::optional<QByteArray> stored; std::optional<ShortcutConfig> expected; } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {false, kCmdShiftH.toJson(), std::nullopt},
        {true, std::nullopt, kCmdReturn},
        {true, kCmdShiftH.toJson(), kCmdShiftH},
        {true, QByteArray("null"), std::nullopt},
        {true, QByteArray("{\"keyCode\":-1}"), kCmdReturn},
    };
    for (const auto& c : cases) {
        UserDefaults defaults{QString()};
        if (c.enabled)
            defaults.set(u"quickAccess.openEditorShortcutEnabled"_s, *c.enabled);
        if (c.stored)
            defaults.set(u"quickAccess.openEditorShortcut"_s, *c.stored);
        EXPECT_EQ(ShortcutValidationService::storedOpenEditorHotKey(defaults), c.expected)
            << c.enabled.value_or(false) << " " << c.stored.value_or("-").toStdString();
    }
}

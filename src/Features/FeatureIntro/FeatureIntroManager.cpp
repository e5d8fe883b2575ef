#include "Features/FeatureIntro/FeatureIntroManager.h"

#include "Features/FeatureIntro/FeatureIntroTracker.h"
#include "Features/FeatureIntro/FeatureIntroWindowController.h"
#include "Services/MenuBar/MenuBarCustomizationStore.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

// The resource lives in a static library: registered on first use (outside any namespace).
static void initCampaignResource()
{
    Q_INIT_RESOURCE(featureintro);
}

FeatureIntroManager::FeatureIntroManager(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    // The window goes before the application does.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &FeatureIntroManager::closeWindowController);
}

FeatureIntroManager::~FeatureIntroManager()
{
    deleteWindows();
}

void FeatureIntroManager::deleteWindows()
{
    delete m_windowController.data();
}

FeatureIntroManager& FeatureIntroManager::shared()
{
    return ProcessWiring<&FeatureIntroManager::shared>::make();
}

FeatureIntroSmartCaptureAccess FeatureIntroManager::smartCaptureAccess(const KeyboardShortcutManager& shortcuts,
                                                                       const MenuBarCustomizationStore& menu,
                                                                       const QString& command)
{
    FeatureIntroSmartCaptureAccess access;
    const GlobalShortcutKind kind = GlobalShortcutKind::smartElement;
    // Only a key the desktop really binds counts (the portal answers later, or binds none), and
    // where it bound another key than the one asked for, that one.
    const std::optional<ShortcutConfig> config = shortcuts.shortcut(kind);
    if (config && shortcuts.isShortcutEnabled(kind) && shortcuts.isHotKeyBound(kind))
        access.shortcutKeys = shortcuts.desktopChosenKey(KeyboardShortcutManager::hotkeyID(kind)).value_or(config->displayParts());
    access.inTrayMenu = !menu.hiddenItems().contains(MenuBarItemKind::captureSmartElement);
    if (!shortcuts.desktopOffersHotKeys() && !command.isEmpty())
        access.desktopCommand = command;
    return access;
}

std::optional<QByteArray> FeatureIntroManager::readBundledCampaignFile()
{
    initCampaignResource();
    QFile file(u":/whats_new.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void FeatureIntroManager::writeToStandardOutput(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

std::optional<FeatureIntroRootConfig> FeatureIntroManager::loadRootConfig() const
{
    const std::optional<QByteArray> bytes = m_deps.readCampaignFile ? m_deps.readCampaignFile() : std::nullopt;
    if (!bytes)
        return std::nullopt;
    auto root = decodeFeatureIntroRootConfig(*bytes);
    if (!root) {
        if (m_deps.writeOutputLine)
            m_deps.writeOutputLine(u"Failed to decode whats_new.json: "_s + root.error());
        return std::nullopt;
    }
    return std::move(*root);
}

std::optional<FeatureIntroCampaign> FeatureIntroManager::getPendingCampaign() const
{
    const auto root = loadRootConfig();
    if (!root)
        return std::nullopt;
    for (const FeatureIntroCampaign& campaign : root->campaigns) {
        if (campaign.isEnabled && !m_deps.tracker.hasSeen(campaign.id))
            return campaign;
    }
    return std::nullopt;
}

void FeatureIntroManager::showCampaign(const FeatureIntroCampaign& campaign, QScreen* screen)
{
    if (m_windowController) {
        m_windowController->show();
        return;
    }
    QList<FeatureIntroScreen> screens;
    for (const FeatureIntroScreenConfig& config : campaign.screens) {
        FeatureIntroScreen screen{
            .id = config.id,
            .title = config.title,
            .description = config.description,
            .systemImage = config.systemImage,
            .customImageName = config.customImageName,
            .shortcutKeys = config.shortcutKeys,
            .actionTitle = config.actionTitle,
            .action = {},
            .nextActionTitle = config.nextActionTitle,
        };
        if (config.actionId == u"start_smart_capture"_s) {
            screen.action = m_deps.startSmartCapture;
            applySmartCaptureAccess(screen, m_deps.smartCaptureAccess ? m_deps.smartCaptureAccess()
                                                                      : FeatureIntroSmartCaptureAccess{});
        }
        screens.append(std::move(screen));
    }
    const bool compositing = m_deps.isCompositing && m_deps.isCompositing();
    auto* controller = new FeatureIntroWindowController(std::move(screens), compositing, this);
    controller->centreOn(screen);
    m_windowController = controller;
    connect(controller, &FeatureIntroWindowController::windowWillClose, this, [this, controller] {
        if (m_windowController == controller)
            m_windowController = nullptr;
        controller->deleteLater();
    });
    m_deps.tracker.markAsSeen(campaign.id);
    controller->show();
}

void FeatureIntroManager::closeWindowController()
{
    delete m_windowController.data();
}

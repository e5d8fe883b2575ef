#pragma once

#include "Features/Annotate/Components/AnnotateSidebarView.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

// Answers the open panel with a chosen list and records the panels and errors shown.
struct RecordingSidebarDialogs final : AnnotateWindowDialogs {
    QStringList openPanelAnswer;
    QList<AnnotateOpenPanelRequest> openPanels;
    QStringList errors;

    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override { return AnnotateUnsavedChangesAnswer::cancel; }
    std::optional<QString> runSavePanel(QWidget*, const AnnotateSavePanelRequest&) override { return std::nullopt; }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest& request) override
    {
        openPanels << request;
        return openPanelAnswer;
    }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest&) override { return {}; }
    void showError(QWidget*, const QString& message, const QString& informativeText) override
    {
        errors << message + QStringLiteral(": ") + informativeText;
    }
};

// A sidebar over a 200 × 100 point white image, a wallpaper library whose packaged pictures are
// whatever the test writes into `resources`, and stores of its own.
struct AnnotateSidebarFixture {
    QTemporaryDir folder;
    AnnotateStateFixture stateFixture;
    std::unique_ptr<AnnotateState> state = stateFixture.withImage(AnnotateStateFixture::image(200, 100), false);
    UserDefaults wallpaperDefaults{QString()};
    UserDefaults paletteDefaults{QString()};
    std::unique_ptr<SystemWallpaperManager> wallpapers;
    AnnotateColorPaletteStore palette{paletteDefaults};
    RecordingSidebarDialogs dialogs;
    std::unique_ptr<AnnotateSidebarView> sidebar;

    AnnotateSidebarFixture() { QDir(folder.path()).mkpath(QStringLiteral("resources/Wallpapers")); }

    QString resources() const { return folder.filePath(QStringLiteral("resources")); }

    // A picture of `size` pixels, its left half `left` and its right half `right`.
    QString writePicture(const QString& relativePath, QColor left, QColor right = {}, QSize size = {64, 64}) const
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(left);
        if (right.isValid())
            for (int y = 0; y < size.height(); ++y)
                for (int x = size.width() / 2; x < size.width(); ++x)
                    picture.setPixelColor(x, y, right);
        const QString path = folder.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        picture.save(path, "PNG");
        return path;
    }

    AnnotateSidebarView& make(AnnotateSidebarView::PartFactory mockup = {}, AnnotateSidebarView::PartFactory combine = {})
    {
        wallpapers = std::make_unique<SystemWallpaperManager>(wallpaperDefaults, resources());
        sidebar = std::make_unique<AnnotateSidebarView>(*state, AnnotateSidebarView::Dependencies{
                                                                    .wallpaperManager = *wallpapers,
                                                                    .paletteStore = palette,
                                                                    .dialogs = dialogs,
                                                                    .presetControls = {},
                                                                    .mockupControls = std::move(mockup),
                                                                    .combineControls = std::move(combine),
                                                                });
        sidebar->resize(240, 900);
        return *sidebar;
    }
};

#pragma once

#include "Common/Annotate/CanvasBackground.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <map>
#include <optional>

class AddWallpaperButton;
class AnnotateState;
class AnnotateWindowDialogs;
class BlurredBackgroundEffectButton;
class CustomWallpaperButton;
class DefaultWallpaperButton;
class QGridLayout;
class SidebarTilePreviews;

// The padding a gradient, wallpaper or blurred look raises a padding of 0 or less to (image points).
inline constexpr double kDecoratedBackgroundMinimumPadding = 24;
// Raises a padding of 0 or less to kDecoratedBackgroundMinimumPadding; a positive one stays.
void raisePaddingForDecoratedBackground(AnnotateState& state);

// The sidebar's wallpaper choices: the program's own pictures, the user's added ones (each with a
// remove badge) and a tile that adds another through the open panel. Choosing one makes it the
// background; removing the custom wallpaper that is the background resets the canvas effects.
// Changes the state only through its public members. GUI thread.
class SidebarWallpaperSection : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        SystemWallpaperManager& wallpaperManager;
        // The open panel and the error alert of "add wallpaper".
        AnnotateWindowDialogs& dialogs;
    };

    SidebarWallpaperSection(AnnotateState& state, Dependencies dependencies, QWidget* parent = nullptr);

    bool isDefaultWallpaperSelected(const WallpaperItem& item) const;
    bool isUrlSelected(const QString& path) const;
    void selectDefaultWallpaper(const WallpaperItem& item);
    void selectCustomWallpaper(const WallpaperItem& item);
    void removeCustomWallpaper(const WallpaperItem& item);
    // Runs the open panel for one image; a file that is not a readable image shows an error and
    // changes nothing, a file the manager cannot add ends silently.
    void addWallpaper();

    // The tile of a listed wallpaper (by its picture's path), the add tile and the loading row.
    DefaultWallpaperButton* defaultWallpaperButton(const QString& path) const;
    CustomWallpaperButton* customWallpaperButton(const QString& path) const;
    AddWallpaperButton* addWallpaperButton() const { return m_addButton; }
    QWidget* loadingRow() const { return m_loadingRow; }

    // Marks the tile of the current background; the sidebar calls it when its values change.
    void refreshSelection();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildGrid();

    AnnotateState& m_state;
    Dependencies m_deps;
    QGridLayout* m_grid = nullptr;
    QWidget* m_loadingRow = nullptr;
    AddWallpaperButton* m_addButton = nullptr;
    // Tiles in grid order.
    QList<DefaultWallpaperButton*> m_defaultButtons;
    QList<CustomWallpaperButton*> m_customButtons;
};

// The four blurred looks of the current background (soft, frosted, vivid, dim). A look is switched
// on over a wallpaper, blurred or solid-colour background; clicking the active look switches the
// blur off. The tiles preview the background's picture at tile size (SidebarTilePreviews: scaled
// on a pool thread, cached per picture). Observes the state itself.
class SidebarBlurredSection : public QWidget {
    Q_OBJECT
public:
    explicit SidebarBlurredSection(AnnotateState& state, QWidget* parent = nullptr);
    ~SidebarBlurredSection() override;

    // The loaded picture of a wallpaper or blurred background; none otherwise.
    std::optional<QImage> previewImage() const;
    bool isSelected(BlurredBackgroundEffect effect) const;
    void select(BlurredBackgroundEffect effect);

    BlurredBackgroundEffectButton* effectButton(BlurredBackgroundEffect effect) const;
    // The picture the tiles show; none until it was scaled or for a background without one.
    const std::optional<QImage>& tilePreview() const { return m_tilePreview; }

signals:
    // The tiles show another picture (or none).
    void tilePreviewChanged();

private:
    void refresh();
    void refreshPreviews();

    AnnotateState& m_state;
    std::map<BlurredBackgroundEffect, BlurredBackgroundEffectButton*> m_buttons;
    SidebarTilePreviews* m_previews = nullptr;
    // The picture the tiles preview (its cache key) and its scaled copy.
    std::optional<qint64> m_previewKey;
    std::optional<QImage> m_tilePreview;
};

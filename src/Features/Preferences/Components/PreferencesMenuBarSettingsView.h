#pragma once

#include "Features/Preferences/Components/PreferencesMenuBarSettingsModel.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class QBoxLayout;
class QHBoxLayout;
class QMessageBox;

// The pane of the Menu Bar tab: the icon tiles with the custom icon's Import and Remove buttons,
// one list of rows per item group, the App section's switch and the reset. A thin view over
// `PreferencesMenuBarSettingsModel`. While it is shown it watches the program's left mouse-ups,
// which end a row drag. GUI thread.
class PreferencesMenuBarSettingsView : public QWidget {
    Q_OBJECT
public:
    // Makes the widget of one icon tile, a square of 44 x 44; `action` runs its click. Called for
    // each style whenever a tile's inputs change. Drops on the custom tile reach the pane through
    // the slot that holds the tile, so the widget needs to accept none.
    using IconTileFactory = std::function<QWidget*(const PreferencesMenuBarSettingsModel::IconTile& tile,
                                                   std::function<void()> action, QWidget* parent)>;

    // Without a factory each tile is a MenuBarIconTile.
    explicit PreferencesMenuBarSettingsView(PreferencesMenuBarSettingsModel& model, IconTileFactory tileFactory = {},
                                            QWidget* parent = nullptr);
    ~PreferencesMenuBarSettingsView() override;

    static QWidget* standardIconTile(const PreferencesMenuBarSettingsModel::IconTile& tile, std::function<void()> action,
                                     QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* makeIconSection();
    QWidget* makeItemGroupSection(MenuBarItemGroup group);
    QWidget* makeAppSection();
    QWidget* makeResetSection();
    void rebuildTiles();
    void updateCustomButtons();
    void presentImportPanel();
    void presentImportError();

    PreferencesMenuBarSettingsModel& m_model;
    IconTileFactory m_tileFactory;
    std::map<MenuBarIconStyle, QWidget*> m_tileSlots;
    QWidget* m_customButtons = nullptr;
    QPointer<QMessageBox> m_importErrorBox;
    std::unique_ptr<QObject> m_mouseUpMonitor;
};

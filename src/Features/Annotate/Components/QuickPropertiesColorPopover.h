#pragma once

#include "Common/Components/AnnotateCustomColorPickerPanel.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/Annotate/State/QuickPropertyBinding.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class QuickColorSwatchButton;
class QuickPropertiesGroup;

// The colour popover of one colour property of the quick properties bar: the role's favourites
// (filled, reordered and pruned by drag and drop, picked from candidates or composed), the fixed
// palette with the custom colours of the store, and a custom-colour draft whose edits preview
// through the binding and are applied (stored) or cancelled (the colour from before the draft
// comes back). The colour itself lives behind `selectedColor`; favourites and custom colours in the
// store. The popover's state starts afresh each time one is made. GUI thread.
class QuickPropertiesColorPopover : public QWidget {
    Q_OBJECT
public:
    // What an applied draft becomes: a custom colour, or a custom colour and a favourite of the role.
    enum class ColorDraftTarget { customPalette, favorite };

    struct Arguments {
        QString title;
        QuickPropertyBinding<QColor> selectedColor;
        QList<QColor> colors;
        AnnotateColorPaletteRole role;
        AnnotateColorPaletteStore& paletteStore;
        std::function<void()> dismiss;
        // A drag in the custom colour picker starts (true) and ends (false).
        std::function<void(bool editing)> onEditingChanged = {};
    };

    static constexpr int width = 196;
    static constexpr int padding = 12;
    static constexpr int columns = 5;

    explicit QuickPropertiesColorPopover(Arguments arguments, QWidget* parent = nullptr);
    ~QuickPropertiesColorPopover() override;

    // State.
    QColor draftCustomColor() const { return m_draftCustomColor; }
    std::optional<ColorDraftTarget> activeDraftTarget() const { return m_activeDraftTarget; }
    std::optional<QColor> originalSelectedColor() const { return m_originalSelectedColor; }
    bool showsFavoriteSelectionPopover() const { return m_showsFavoriteSelectionPopover; }
    QColor selectedColor() const { return m_selectedColor.value(); }
    AnnotateColorPaletteRole role() const { return m_role; }

    // Derived values.
    QList<QColor> favoriteColors() const;
    bool canAddFavorite() const;
    QList<QColor> favoriteVaultColors() const;

    // Operations (user actions and view events).
    void syncDraftColor(const QColor& color);
    void beginColorDraft(ColorDraftTarget target);
    void beginCustomColorDraft();
    void beginFavoriteColorDraft();
    void applyColorDraft();
    void cancelColorDraft(bool keepFavoriteSelectionPopoverOpen);
    void cancelCustomColorDraftIfNeeded(bool keepFavoriteSelectionPopoverOpen);
    void selectColorAndDismiss(const QColor& color);
    void addVaultColorToFavorites(const QColor& color);
    void showFavoriteSelectionPopover();
    void closeFavoriteSelectionPopover();
    bool canAcceptFavoriteDrop(const AnnotateColorDragPayload& payload) const;
    void handleFavoriteDrop(const AnnotateColorDragPayload& payload);
    void handleFavoriteDrop(const AnnotateColorDragPayload& payload, const QColor& targetColor);
    // A click on either draft swatch.
    void selectDraftColor();
    // The selected colour may have changed outside (an edit elsewhere, another window).
    void selectedColorDidChange();
    // The popover went away (a click outside, the control's button, dismiss).
    void popoverDidDisappear();

    // The views, for the window that shows them and for tests.
    QWidget* favoriteSelectionPopover() const { return m_favoritePopup; }
    AnnotateCustomColorPickerPanel* colorPickerPanel() const { return m_panel; }
    // The swatch buttons of the favourites, the palette grid (palette, then custom colours) and
    // the favourite selection popover's candidates, in display order.
    QList<QuickColorSwatchButton*> favoriteButtons() const { return m_favoriteButtons; }
    QList<QuickColorSwatchButton*> paletteButtons() const { return m_paletteButtons; }
    QList<QuickColorSwatchButton*> candidateButtons() const { return m_candidateButtons; }
    // The drop slot (1–3 favourites) or the empty target (none), else null.
    QWidget* favoriteDropSlot() const { return m_dropSlot; }
    QWidget* favoriteEmptyDropTarget() const { return m_emptyTarget; }

    // The view the popover opens from, when it is a popup.
    void setAnchor(QWidget* anchor) { m_anchor = anchor; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setSelectedColor(const QColor& color);
    void setShowsFavoriteSelectionPopover(bool shows);
    void favoriteSelectionPopoverDidDisappear();
    void favoriteColorsDidChange();
    void updatePanel();
    void rebuild();
    void rebuildFavoriteSelection();
    QWidget* makeGrid(QWidget* parent, QGridLayout*& layout) const;
    QuickColorSwatchButton* makeDraftSwatch(QWidget* parent, bool alwaysSelected);
    QWidget* makeAddButton(QWidget* parent, std::function<void()> action);
    QWidget* makeHeading(const QString& text, bool medium, QWidget* parent) const;

    QString m_title;
    QuickPropertyBinding<QColor> m_selectedColor;
    QList<QColor> m_colors;
    AnnotateColorPaletteRole m_role;
    AnnotateColorPaletteStore& m_store;
    std::function<void()> m_dismiss;
    std::function<void(bool)> m_onEditingChanged;

    QColor m_draftCustomColor = QColor(255, 59, 48);  // the system red
    std::optional<ColorDraftTarget> m_activeDraftTarget;
    std::optional<QColor> m_originalSelectedColor;
    bool m_showsFavoriteSelectionPopover = false;
    QColor m_lastSelectedColor;

    QVBoxLayout* m_layout = nullptr;
    QPointer<QWidget> m_anchor;
    QPointer<QWidget> m_sections;
    QPointer<QWidget> m_favoritePopup;
    QPointer<QWidget> m_favoriteSections;
    QPointer<AnnotateCustomColorPickerPanel> m_panel;
    QList<QuickColorSwatchButton*> m_favoriteButtons;
    QList<QuickColorSwatchButton*> m_paletteButtons;
    QList<QuickColorSwatchButton*> m_candidateButtons;
    QPointer<QWidget> m_dropSlot;
    QPointer<QWidget> m_emptyTarget;
};

// A colour property of the bar: its caption, a button with the current colour that opens the
// popover, and the first `quickColorLimit` favourites of the role, which set the colour at a click
// and can be dragged out.
class QuickPropertiesColorPopoverControl : public QWidget {
    Q_OBJECT
public:
    struct Arguments {
        QString title;
        // Asked for a fresh binding whenever the colour is read or written.
        std::function<QuickPropertyBinding<QColor>()> selectedColor;
        QList<QColor> colors;
        AnnotateColorPaletteRole role;
        int quickColorLimit;
        int groupSpacing;
        AnnotateColorPaletteStore& paletteStore;
        // A drag in the custom colour picker starts (true) and ends (false).
        std::function<void(bool editing)> onEditingChanged = {};
    };

    explicit QuickPropertiesColorPopoverControl(Arguments arguments, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setColors(const QList<QColor>& colors);
    void setQuickColorLimit(int limit);
    void setGroupSpacing(int spacing);
    // Redraws from the binding and the store (the bar calls it after each change of the state).
    void refresh();

    QString title() const { return m_title; }
    QList<QColor> colors() const { return m_colors; }
    int quickColorLimit() const { return m_quickColorLimit; }
    bool showsPopover() const { return m_popover != nullptr; }
    void setShowsPopover(bool shows);
    void toggleShowsPopover() { setShowsPopover(!showsPopover()); }
    QuickPropertiesColorPopover* popover() const { return m_popover; }
    QWidget* colorButton() const { return m_button; }
    // The quick favourites shown (at most quickColorLimit).
    QList<QuickColorSwatchButton*> quickFavoriteButtons() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildQuickFavorites();

    QString m_title;
    std::function<QuickPropertyBinding<QColor>()> m_selectedColor;
    QList<QColor> m_colors;
    AnnotateColorPaletteRole m_role;
    int m_quickColorLimit = 0;
    AnnotateColorPaletteStore& m_store;
    std::function<void(bool)> m_onEditingChanged;

    QuickPropertiesGroup* m_group = nullptr;
    QWidget* m_button = nullptr;
    QHBoxLayout* m_row = nullptr;
    QList<QuickColorSwatchButton*> m_quickFavorites;
    QPointer<QuickPropertiesColorPopover> m_popover;
};

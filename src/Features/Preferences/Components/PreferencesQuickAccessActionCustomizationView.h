#pragma once

#include "Features/QuickAccess/QuickAccessActionKind.h"

#include <QPixmap>
#include <QRectF>
#include <QWidget>

#include <vector>

class PreferencesQuickAccessActionEditorModel;
class PreferencesQuickAccessPreviewCard;
class PreferencesQuickAccessPreviewCardModel;
class QuickAccessManager;

// The drag image of an action dragged from the list onto the card: its symbol and title on one
// line, on a plate of the regular material with a thin edge and a soft shadow, which the image
// holds whole. Fonts and the pixel ratio are `source`'s.
namespace QuickAccessActionDragPreview {
struct Image {
    QPixmap pixmap;
    QRectF plate;   // in the image, in points
    QPoint hotSpot; // the plate's centre
};
Image make(QuickAccessActionKind action, const QWidget& source);
} // namespace QuickAccessActionDragPreview

// The card action editor: a Preview section with the mock card at the card scale, and a Quick
// Actions section with the help text, the seven actions in their order (a row's handle reorders
// it, its body drags the action onto the card) and Reset Actions.
class PreferencesQuickAccessActionCustomizationView : public QWidget {
    Q_OBJECT
public:
    PreferencesQuickAccessActionCustomizationView(PreferencesQuickAccessActionEditorModel& editor,
                                                  PreferencesQuickAccessPreviewCardModel& card, QuickAccessManager& manager,
                                                  QWidget* parent = nullptr);

    PreferencesQuickAccessPreviewCard* previewCard() const { return m_card; }

private:
    void layoutRows();

    PreferencesQuickAccessActionEditorModel& m_editor;
    PreferencesQuickAccessPreviewCard* m_card = nullptr;
    QWidget* m_list = nullptr;
    std::vector<QWidget*> m_rows;
};

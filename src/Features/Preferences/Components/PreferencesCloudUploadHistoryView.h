#pragma once

#include "Features/Preferences/Components/CloudUploads/CloudUploadCardView.h"
#include "Features/Preferences/Models/CloudUploadHistoryListModel.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CloudUploadPreviewLoader;
class HistoryBackdropView;
class HistorySelectionPill;
class QComboBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QPushButton;
class QStackedLayout;
class ThemeManager;

// Where the filter popover opens for its button (global coordinates): under the button, its arrow
// on the top edge pointing up at the button's bottom edge; over it, the arrow on the bottom edge,
// when the screen's area has no room below but room above. The popover stays inside the area and
// the arrow's tip at the button's centre as far as the popover's rounded corners allow.
struct CloudUploadsPopoverPlacement {
    static constexpr int arrowHeight = 9;
    static constexpr double arrowHalfWidth = 9, cornerRadius = 10;

    QRect frame;  // the popover's window, arrow included
    bool arrowAtTop = true;
    double arrowTipX = 0;  // in the popover's coordinates
    bool operator==(const CloudUploadsPopoverPlacement&) const = default;
};
// `body` is the popover's size without its arrow.
CloudUploadsPopoverPlacement cloudUploadsPopoverPlacement(const QRect& button, const QSize& body, const QRect& area);

// A circular symbol button of the uploads toolbar, red when destructive, with an optional count
// badge at its top-trailing corner.
class CloudUploadsToolbarButton final : public QAbstractButton {
    Q_OBJECT
public:
    CloudUploadsToolbarButton(QString symbol, QString help, bool isDestructive, QWidget* parent = nullptr);
    void setColorScheme(ColorScheme scheme);
    void setBadge(int count);
    int badge() const { return m_badge; }
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    bool m_destructive;
    int m_badge = 0;
    ColorScheme m_scheme = ColorScheme::light;
};

// The content of the cloud uploads window: status pills, search field, filter popover, count,
// clear-all and close buttons over the error banner and the grid of cards (or the empty state),
// on the history backdrop. A thin view over its list model. GUI thread.
class PreferencesCloudUploadHistoryView final : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        CloudUploadHistoryListModel::Dependencies model;
        ThemeManager* theme = nullptr;  // none: light
        std::function<void()> close = {};
        // none: the desktop's URL handler.
        std::function<void(const QUrl&)> openLink = {};
        // none: the clipboard.
        std::function<void(const QString&)> copyText = {};
        QNetworkAccessManager* network = nullptr;  // none: the previews' own
    };

    explicit PreferencesCloudUploadHistoryView(Dependencies dependencies, QWidget* parent = nullptr);
    ~PreferencesCloudUploadHistoryView() override;

    CloudUploadHistoryListModel& model() { return *m_model; }
    CloudUploadGridView& grid() { return *m_grid; }
    CloudUploadPreviewLoader& previews() { return *m_previews; }
    QLineEdit& searchField() { return *m_search; }
    HistorySelectionPill& statusPill(HistoryStatusFilter filter) { return *m_pills[std::size_t(filter)]; }
    CloudUploadsToolbarButton& filterButton() { return *m_filterButton; }
    CloudUploadsToolbarButton& clearAllButton() { return *m_clearAll; }
    CloudUploadsToolbarButton& closeButton() { return *m_close; }
    QWidget& filterPopover() { return *m_popover; }
    const CloudUploadsPopoverPlacement& filterPopoverPlacement() const { return m_popoverPlacement; }
    QComboBox& providerPicker() { return *m_providerPicker; }
    QComboBox& expirePicker() { return *m_expirePicker; }
    QComboBox& sortPicker() { return *m_sortPicker; }
    QPushButton& popoverResetButton() { return *m_popoverReset; }
    QWidget& errorBanner() { return *m_banner; }
    QLabel& errorText() { return *m_bannerText; }
    QWidget& emptyState() { return *m_empty; }
    QLabel& emptyTitle() { return *m_emptyTitle; }
    QPushButton& emptyResetButton() { return *m_emptyReset; }
    QLabel& uploadCount() { return *m_count; }
    QWidget& progressIndicator() { return *m_spinner; }
    // The clear-all alert while it is open.
    QMessageBox* clearAllAlert() const { return m_alert; }
    void toggleFilterPopover();
    void confirmClearAll();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeToolbar();
    QWidget* makeSearchField();
    void makePopover();
    void placeFilterPopover();
    QWidget* makeBanner();
    QWidget* makeEmptyState();
    void render();
    void applyScheme();
    ColorScheme scheme() const;

    Dependencies m_d;
    std::unique_ptr<CloudUploadHistoryListModel> m_model;
    std::unique_ptr<CloudUploadPreviewLoader> m_previews;
    CloudUploadCardContext m_cardContext;
    HistoryBackdropView* m_backdrop = nullptr;
    QWidget* m_border = nullptr;
    std::array<HistorySelectionPill*, 3> m_pills{};
    QWidget* m_searchBox = nullptr;
    QLineEdit* m_search = nullptr;
    QAbstractButton* m_searchClear = nullptr;
    CloudUploadsToolbarButton* m_filterButton = nullptr;
    QWidget* m_spinner = nullptr;
    QLabel* m_count = nullptr;
    CloudUploadsToolbarButton* m_clearAll = nullptr;
    CloudUploadsToolbarButton* m_close = nullptr;
    QWidget* m_popover = nullptr;
    CloudUploadsPopoverPlacement m_popoverPlacement;
    QComboBox* m_providerPicker = nullptr;
    QComboBox* m_expirePicker = nullptr;
    QComboBox* m_sortPicker = nullptr;
    QPushButton* m_popoverReset = nullptr;
    QWidget* m_banner = nullptr;
    QLabel* m_bannerText = nullptr;
    QStackedLayout* m_content = nullptr;
    QWidget* m_empty = nullptr;
    QLabel* m_emptyTitle = nullptr;
    QPushButton* m_emptyReset = nullptr;
    CloudUploadGridView* m_grid = nullptr;
    QPointer<QMessageBox> m_alert;
    bool m_refreshAllCards = true;
    // Until first shown the pills take their state without motion.
    bool m_shown = false;
};

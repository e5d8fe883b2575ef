#pragma once

#include "Features/History/HistoryBackgroundStyle.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/Preferences/Models/HistorySettingsTable.h"
#include "Services/History/CaptureHistoryRecord.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class CaptureHistoryStore;
class CaptureStorageManager;
class UserDefaults;

// The four sliders of the history pane.
enum class HistorySettingsSlider { panelSize, maxDisplayedItems, retentionDays, maxCount };

// A slider's range and step: only multiples of the step inside the range are stored.
struct HistorySettingsSliderSpec {
    HistorySettingsSlider slider;
    double lower;
    double upper;
    double step;
};

// The slider bound to `setting`, in the range and step of its declaration.
constexpr HistorySettingsSliderSpec historySliderSpec(HistorySettingsSlider slider, HistorySetting setting)
{
    const SettingRange range = HistorySettingsTable::range(setting);
    return {slider, range.lower, range.upper, range.step};
}

// The alert after Clear All when some files stayed: the count as its title, their names below.
struct HistoryClearKeptAlert {
    QString title;
    QString message;
    bool operator==(const HistoryClearKeptAlert&) const = default;
};

// The history pane without its widgets: the floating panel's settings through its manager, the
// retention age and count and the background style in the settings, the capture folder's size
// and reveal, and Clear All. Every change is written at once; nothing is kept but the size text.
// GUI thread.
class PreferencesHistorySettingsModel : public QObject {
    Q_OBJECT
public:
    // Names listed in the alert after Clear All; more are cut short with "…".
    static constexpr int keptNamesShown = 10;

    static constexpr std::array<HistorySettingsSliderSpec, 4> sliders{{
        historySliderSpec(HistorySettingsSlider::panelSize, HistorySetting::panelSize),
        historySliderSpec(HistorySettingsSlider::maxDisplayedItems, HistorySetting::maxDisplayedItems),
        historySliderSpec(HistorySettingsSlider::retentionDays, HistorySetting::retentionDays),
        historySliderSpec(HistorySettingsSlider::maxCount, HistorySetting::maxCount),
    }};
    static const HistorySettingsSliderSpec& spec(HistorySettingsSlider slider);

    // The position menu's options; the manager's third position is not offered.
    static constexpr std::array<HistoryPanelPosition, 2> positionOptions{HistoryPanelPosition::topCenter,
                                                                         HistoryPanelPosition::bottomCenter};
    // The filter menu's options: all kinds, then each kind.
    static const std::array<std::optional<CaptureHistoryType>, 4>& filterOptions();
    static QString filterLabel(std::optional<CaptureHistoryType> filter);
    static QString positionLabel(HistoryPanelPosition position);
    static QString backgroundStyleLabel(HistoryBackgroundStyle style);

    struct Dependencies {
        UserDefaults& defaults;
        HistoryFloatingManager& manager;
        CaptureStorageManager& storage;
        CaptureHistoryStore& store;
        // The history's deletion without a question of its own: each file to the Trash, then the
        // records whose file went (or was gone already) leave the history; it shows its toast.
        std::function<void(const QList<CaptureHistoryRecord>& records)> deleteRecords;
        // Shows a folder in the file manager. Empty: FileManagerFolderReveal.
        std::function<void(const QString& folder)> showFolder = {};
    };

    explicit PreferencesHistorySettingsModel(Dependencies dependencies, QObject* parent = nullptr);

    // The pane came on screen: the folder size is computed again.
    void appear();

    bool isFloatingPanelEnabled() const;
    void setFloatingPanelEnabled(bool enabled);
    // None while the manager holds a position the menu does not offer.
    std::optional<HistoryPanelPosition> chosenPosition() const;
    void choosePosition(HistoryPanelPosition position);
    std::optional<CaptureHistoryType> defaultFilter() const;
    void chooseDefaultFilter(std::optional<CaptureHistoryType> filter);
    HistoryBackgroundStyle backgroundStyle() const;
    void chooseBackgroundStyle(HistoryBackgroundStyle style);

    // The bound value as the slider shows it (a stored value outside the range stays as it is).
    double sliderValue(HistorySettingsSlider slider) const;
    // Writes `value` stepped into the slider's range, in the setting's own kind (a Double scale,
    // integers otherwise); a value that is not a number writes nothing.
    void moveSlider(HistorySettingsSlider slider, double value);
    // "100%", "10", "30", "500"; "∞" for an unlimited age or count.
    QString valueText(HistorySettingsSlider slider) const;
    qint64 retentionDays() const;
    qint64 maxCount() const;
    // "Delete captures older than 30 days", or "Keep captures forever" when unlimited.
    QString retentionDescription() const;

    // "Calculating..." until the first total arrives, then its size text ("Empty" for nothing).
    QString storageSizeText() const { return m_storageSizeText; }
    // Starts a scan off the GUI thread; its total is written here on the GUI thread, unless the
    // model is gone by then. Overlapping scans each write theirs as they finish.
    void updateStorageSize();
    // Makes the capture folder when missing and shows it; nothing when there is none.
    void revealStorage();

    // Clear All: the question, then every record to the deletion.
    bool isClearConfirmationPresented() const { return m_clearConfirmationPresented; }
    void requestClearHistory();
    void cancelClearHistory();
    // Hands every record to the deletion and computes the size again. Records that stay (their
    // file could not go to the Trash) are named in the kept alert.
    void performClearHistory();
    const std::optional<HistoryClearKeptAlert>& keptAlert() const { return m_keptAlert; }
    void dismissKeptAlert();

signals:
    // A shown value changed.
    void changed();
    void clearConfirmationRequested();
    void keptAlertRequested();

private:
    qint64 storedCount(const Setting<qint64>& setting) const;

    Dependencies m_deps;
    QString m_storageSizeText;
    bool m_clearConfirmationPresented = false;
    std::optional<HistoryClearKeptAlert> m_keptAlert;
};

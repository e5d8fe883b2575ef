#pragma once

#include "Features/Preferences/Models/CaptureSettingsModel.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QMessageBox;
class QTabBar;
class QVBoxLayout;

// The Capture tab's pane over its model: the sub-pane switch and the sections of the chosen
// sub-pane. The default preset picker and the recognition model list come from the window
// (empty slots when none is given); each is made anew whenever its sub-pane is shown.
class CaptureSettingsView : public QWidget {
    Q_OBJECT
public:
    struct Slots {
        std::function<QWidget*()> presetPicker;
        std::function<QWidget*()> ocrModelList;
    };

    explicit CaptureSettingsView(CaptureSettingsModel& model, Slots paneSlots = {}, QWidget* parent = nullptr);

    // The section headers of the sub-pane on screen, top to bottom.
    QStringList sectionTitles() const { return m_sectionTitles; }
    QTabBar* paneSwitch() const { return m_switch; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPage();
    void buildGeneral(QVBoxLayout* form);
    void buildDadevoviza(QVBoxLayout* form);
    void buildRecording(QVBoxLayout* form);
    void buildOcr(QVBoxLayout* form);
    QVBoxLayout* section(QVBoxLayout* form, const QString& title);
    QWidget* toggle(CaptureSetting setting);
    QWidget* picker(CaptureSetting setting, int width = 0);
    QWidget* sliderRow(CaptureSetting setting, const QString& icon, const QString& title);
    QWidget* templateField(CaptureSetting setting);
    QWidget* note(const QString& icon, const QColor& iconColor, const QString& message, const QColor& textColor,
                  const QString& actionTitle = {}, std::function<void()> action = {});
    QWidget* resetRow(const QString& title, const char* name, std::function<void()> action);
    QWidget* row(const QString& icon, const QString& title, const QString& description, QWidget* control);
    // Registers what shows a file-name template (the fields, the previews): a keystroke in a
    // template field refreshes only these.
    void addTemplateRefresher(const std::function<void()>& refresher);
    void refresh();
    void showAlertIfNeeded();

    CaptureSettingsModel& m_model;
    Slots m_slots;
    QTabBar* m_switch = nullptr;
    QWidget* m_pageHost = nullptr;
    QWidget* m_page = nullptr;
    QStringList m_sectionTitles;
    std::vector<std::function<void()>> m_refreshers;
    std::vector<std::function<void()>> m_templateRefreshers;
    bool m_typingTemplate = false;
    QPointer<QMessageBox> m_alert;
    bool m_hasAppeared = false;
};

#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// Building blocks of the General, Permissions and About panes: titled groups, setting rows and
// their tints. Sizes in device-independent pixels.
namespace PreferencesPaneLayout {

// A symbol at the left, the title (with `titleAccessory` beside it) and an optional description
// below, the control at the trailing edge.
QWidget* settingRow(const QString& icon, const QString& title, const QString& description, QWidget* control,
                    QWidget* parent = nullptr, QWidget* titleAccessory = nullptr);
// A titled group whose rows are added to the returned layout.
QVBoxLayout* addGroup(QVBoxLayout* form, const QString& header);
QColor green();
QColor orange();
QColor red();
// `base` at a size given against a 13-point body text (11 for a note), as the panes scale their
// smaller texts from the desktop's font.
QFont scaledFont(QFont base, double points);
// A frameless area that sizes its page to its width, and keeps the page where it is when the
// focused control is rebuilt or turned off.
QScrollArea* scrollArea(QWidget* parent);
// Fills `pane` with a scrolling page holding `content`, so that a long pane stays reachable.
void fillWithScrollingPage(QWidget* pane, QWidget* content);

} // namespace PreferencesPaneLayout

#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// A centred status line (13-point, secondary text, wrapped) with an optional spinner above it.
class CaptureOutputStatusView : public QWidget {
    Q_OBJECT
public:
    explicit CaptureOutputStatusView(const QString& message, bool showsSpinner = false, QWidget* parent = nullptr);

    QString message() const;
    bool showsSpinner() const { return m_showsSpinner; }

private:
    QLabel* m_message = nullptr;
    bool m_showsSpinner = false;
};

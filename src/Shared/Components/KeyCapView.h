#pragma once

#include <QStringList>
#include <QWidget>

// One keyboard cap: the symbol centred on a rounded cap of at least 36 x 22 (24 x 22 plus 6 of
// padding each side); a wider symbol widens it. Follows the palette (light or dark).
class KeyCapView final : public QWidget {
    Q_OBJECT
public:
    explicit KeyCapView(QString symbol, double fontSize = 12, QWidget* parent = nullptr);

    const QString& symbol() const { return m_symbol; }
    void setSymbol(const QString& symbol);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont capFont() const;

    QString m_symbol;
    double m_fontSize;
};

// A shortcut as caps joined by "+": n parts give n caps and n - 1 separators; none, nothing.
class KeyCapGroupView final : public QWidget {
    Q_OBJECT
public:
    explicit KeyCapGroupView(QStringList parts = {}, double fontSize = 12, QWidget* parent = nullptr);

    const QStringList& parts() const { return m_parts; }
    void setParts(const QStringList& parts);

private:
    void rebuild();

    QStringList m_parts;
    double m_fontSize;
};

#pragma once

#include "Features/Annotate/Services/AnnotateTextRecognizer.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <atomic>
#include <memory>

// A recogniser that answers what it was given (observations or an error) for every image.
class ScriptedTextRecognizer final : public AnnotateTextRecognizer {
public:
    using Answer = std::expected<QList<RecognizedTextObservation>, AnnotateTextRecognitionError>;
    explicit ScriptedTextRecognizer(Answer answer) : m_answer(std::move(answer)) {}

    Answer recognize(const QImage&, const AnnotateTextRecognitionRequest& request) const override
    {
        ++m_calls;
        m_lastMinimumTextHeight = request.minimumTextHeight;
        return m_answer;
    }
    int calls() const { return m_calls; }
    double lastMinimumTextHeight() const { return m_lastMinimumTextHeight; }

private:
    Answer m_answer;
    mutable std::atomic<int> m_calls = 0;
    mutable std::atomic<double> m_lastMinimumTextHeight = 0;
};

// A candidate whose words have the given boxes (normalised), looked up by their text.
inline RecognizedTextCandidate candidateWithWordBoxes(const QString& text, const QHash<QString, QRectF>& boxes)
{
    return {text, [text, boxes](qsizetype from, qsizetype length) -> std::optional<QRectF> {
                const auto it = boxes.constFind(text.mid(from, length));
                return it == boxes.constEnd() ? std::nullopt : std::optional<QRectF>(*it);
            }};
}

// Black lines of DejaVu Sans (20 points) drawn on a white page, and the observations a recogniser
// reading them exactly would make: each line's and word's box from the font's metrics.
struct DrawnTextPage {
    struct Line {
        QString text;
        QPointF topLeft;  // points, y down as painted
    };
    static constexpr int fontSize = 20;

    QImage image;
    QList<RecognizedTextObservation> observations;

    static QFont font()
    {
        static const bool loaded =
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) >= 0;
        Q_UNUSED(loaded);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(fontSize);
        return f;
    }

    DrawnTextPage(QSize points, double density, const QList<Line>& lines)
        : image(qRound(points.width() * density), qRound(points.height() * density), QImage::Format_ARGB32_Premultiplied)
    {
        image.setDevicePixelRatio(density);
        image.fill(Qt::white);
        const QFont f = font();
        const QFontMetricsF metrics(f);
        QPainter painter(&image);
        painter.setFont(f);
        painter.setPen(Qt::black);
        const double w = points.width(), h = points.height();
        // A box in painted points (y down) normalised with the origin at the bottom-left.
        const auto normalised = [w, h](double x0, double x1, double top, double height) {
            return QRectF(x0 / w, 1 - (top + height) / h, (x1 - x0) / w, height / h);
        };
        for (const Line& line : lines) {
            painter.drawText(QPointF(line.topLeft.x(), line.topLeft.y() + metrics.ascent()), line.text);
            const double top = line.topLeft.y(), height = metrics.height(), left = line.topLeft.x();
            const QString text = line.text;
            RecognizedTextCandidate candidate{
                text, [=](qsizetype from, qsizetype length) -> std::optional<QRectF> {
                    const QFontMetricsF m(f);
                    const double x0 = left + m.horizontalAdvance(text.left(from));
                    return normalised(x0, x0 + m.horizontalAdvance(text.mid(from, length)), top, height);
                }};
            observations.append({normalised(left, left + metrics.horizontalAdvance(text), top, height), 0.9,
                                 std::move(candidate)});
        }
    }
};

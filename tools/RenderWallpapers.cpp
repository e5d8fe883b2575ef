// Renders the packaged wallpapers: dezavovuru-render-wallpapers <output folder> [width height]
// With --preview-samples <folder>: the two small samples of the quick access settings preview
// (drawn once; the results are kept among the program's resources).
//
// Every picture is drawn here from gradients, curves and a seeded random source, so the output is the
// same on every build and the pictures are entirely our own.

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <random>

namespace {

struct Blob {
    double x, y, radius; // in fractions of the width
    QColor color;
};

void fillVertical(QPainter& p, const QSize& size, const QList<QPair<double, QColor>>& stops)
{
    QLinearGradient g(0, 0, 0, size.height());
    for (const auto& [at, color] : stops)
        g.setColorAt(at, color);
    p.fillRect(QRect(QPoint(), size), g);
}

void fillDiagonal(QPainter& p, const QSize& size, const QColor& from, const QColor& to)
{
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(QRect(QPoint(), size), g);
}

void paintBlobs(QPainter& p, const QSize& size, const QList<Blob>& blobs, QPainter::CompositionMode mode)
{
    p.save();
    p.setCompositionMode(mode);
    p.setPen(Qt::NoPen);
    const double w = size.width();
    for (const Blob& b : blobs) {
        const QPointF centre(b.x * w, b.y * size.height());
        QRadialGradient g(centre, b.radius * w);
        QColor edge = b.color;
        edge.setAlpha(0);
        QColor mid = b.color;
        mid.setAlphaF(b.color.alphaF() * 0.45);
        g.setColorAt(0, b.color);
        g.setColorAt(0.55, mid);
        g.setColorAt(1, edge);
        p.setBrush(g);
        p.drawEllipse(centre, b.radius * w, b.radius * w);
    }
    p.restore();
}

// A band between two sine-shaped edges, filled with a horizontal gradient.
void paintWave(QPainter& p, const QSize& size, double top, double amplitude, double phase, double thickness,
               const QColor& left, const QColor& right)
{
    const double w = size.width(), h = size.height();
    QPainterPath path;
    const int steps = 160;
    for (int i = 0; i <= steps; ++i) {
        const double x = w * i / steps;
        const double y = h * (top + amplitude * std::sin(phase + 2.4 * std::numbers::pi * i / steps));
        i == 0 ? path.moveTo(x, y) : path.lineTo(x, y);
    }
    for (int i = steps; i >= 0; --i) {
        const double x = w * i / steps;
        const double y = h * (top + thickness + amplitude * 0.7 * std::sin(phase + 0.8 + 2.1 * std::numbers::pi * i / steps));
        path.lineTo(x, y);
    }
    path.closeSubpath();
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, left);
    g.setColorAt(1, right);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

// A mountain ridge from the left edge to the right, filled down to the bottom.
void paintRidge(QPainter& p, const QSize& size, std::mt19937& random, double base, double height, double roughness,
                const QColor& top, const QColor& bottom)
{
    const double w = size.width(), h = size.height();
    std::uniform_real_distribution<double> jitter(-1.0, 1.0);
    QList<double> points(65, 0.0);
    // Midpoint displacement gives the ragged outline of a range of peaks.
    points.first() = jitter(random) * 0.3;
    points.last() = jitter(random) * 0.3;
    for (qsizetype step = 32; step >= 1; step /= 2) {
        const double scale = roughness * step / 32.0;
        for (qsizetype i = step; i < points.size(); i += 2 * step)
            points[i] = (points[i - step] + points[i + step < points.size() ? i + step : i - step]) / 2 + jitter(random) * scale;
    }
    QPainterPath path(QPointF(0, h));
    for (qsizetype i = 0; i < points.size(); ++i)
        path.lineTo(w * i / (points.size() - 1), h * (base - height * (0.5 + points[i])));
    path.lineTo(w, h);
    path.closeSubpath();
    QLinearGradient g(0, h * (base - height), 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

// Quarter rings from a corner, one colour each.
void paintArcs(QPainter& p, const QSize& size, QPointF corner, const QList<QColor>& colors, double ringWidth)
{
    p.save();
    p.setPen(Qt::NoPen);
    const double w = size.width();
    for (qsizetype i = 0; i < colors.size(); ++i) {
        const double outer = w * (0.9 - ringWidth * i);
        p.setBrush(colors[i]);
        p.drawEllipse(corner, outer, outer);
    }
    p.restore();
}

// A faint random grain, so smooth gradients do not band once compressed.
void addGrain(QImage& image, unsigned seed, int strength)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-strength, strength);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = noise(random);
            line[x] = qRgb(std::clamp(qRed(line[x]) + n, 0, 255), std::clamp(qGreen(line[x]) + n, 0, 255),
                           std::clamp(qBlue(line[x]) + n, 0, 255));
        }
    }
}

QImage abstract(const QSize& size, QColor from, QColor to, const QList<Blob>& blobs)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    fillDiagonal(p, size, from, to);
    paintBlobs(p, size, blobs, QPainter::CompositionMode_Screen);
    return image;
}

QImage helios(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, size, {{0, QColor(8, 8, 18)}, {0.6, QColor(22, 14, 30)}, {1, QColor(46, 20, 16)}});
    const QPointF sun(size.width() * 0.72, size.height() * 0.78);
    p.setPen(Qt::NoPen);
    for (int ring = 9; ring >= 1; --ring) {
        QColor c = QColor::fromHsvF(0.07 - ring * 0.004, 0.85, 0.35 + 0.065 * (9 - ring));
        c.setAlphaF(0.16);
        p.setBrush(c);
        const double r = size.width() * 0.05 * ring;
        p.drawEllipse(sun, r, r);
    }
    paintBlobs(p, size, {{0.72, 0.78, 0.09, QColor(255, 214, 150)}, {0.72, 0.78, 0.35, QColor(200, 80, 30, 120)}},
               QPainter::CompositionMode_Screen);
    return image;
}

QImage lagoon(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, size, {{0, QColor(6, 20, 58)}, {1, QColor(2, 8, 28)}});
    const QList<std::tuple<double, double, double, QColor, QColor>> waves = {
        {0.18, 0.06, 0.0, QColor(30, 90, 200, 150), QColor(60, 160, 255, 120)},
        {0.34, 0.08, 1.3, QColor(20, 120, 220, 170), QColor(90, 200, 255, 140)},
        {0.50, 0.07, 2.1, QColor(40, 70, 190, 180), QColor(30, 140, 240, 150)},
        {0.64, 0.09, 3.4, QColor(10, 150, 230, 170), QColor(120, 220, 255, 150)},
        {0.80, 0.06, 4.2, QColor(20, 60, 160, 200), QColor(40, 110, 220, 170)},
    };
    for (const auto& [top, amplitude, phase, left, right] : waves)
        paintWave(p, size, top, amplitude, phase, 0.22, left, right);
    paintBlobs(p, size, {{0.3, 0.4, 0.3, QColor(80, 180, 255, 90)}}, QPainter::CompositionMode_Screen);
    return image;
}

QImage nebula(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    fillDiagonal(p, size, QColor(14, 6, 10), QColor(4, 4, 8));
    const QList<std::tuple<double, double, double, QColor, QColor>> bands = {
        {0.30, 0.10, 0.4, QColor(120, 20, 10, 150), QColor(255, 120, 30, 120)},
        {0.42, 0.12, 1.6, QColor(200, 60, 20, 160), QColor(255, 170, 60, 110)},
        {0.55, 0.09, 2.7, QColor(90, 10, 40, 170), QColor(230, 70, 40, 140)},
    };
    for (const auto& [top, amplitude, phase, left, right] : bands)
        paintWave(p, size, top, amplitude, phase, 0.16, left, right);
    paintBlobs(p, size, {{0.62, 0.48, 0.22, QColor(255, 150, 60, 130)}, {0.25, 0.3, 0.2, QColor(150, 30, 80, 110)}},
               QPainter::CompositionMode_Screen);
    return image;
}

QImage retro(const QSize& size, bool dark)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (dark)
        fillDiagonal(p, size, QColor(34, 32, 38), QColor(18, 17, 22));
    else
        fillDiagonal(p, size, QColor(246, 238, 222), QColor(232, 222, 204));
    const QList<QColor> colors = dark ? QList<QColor>{QColor(226, 160, 52), QColor(214, 96, 58), QColor(178, 60, 76),
                                                      QColor(72, 134, 140), QColor(44, 88, 112), QColor(34, 32, 38)}
                                      : QList<QColor>{QColor(240, 178, 72), QColor(230, 120, 76), QColor(196, 82, 92),
                                                      QColor(96, 160, 160), QColor(68, 116, 140), QColor(246, 238, 222)};
    paintArcs(p, size, QPointF(size.width() * 1.02, size.height() * 1.05), colors, 0.085);
    return image;
}

QImage alpine(const QSize& size, bool dark)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    std::mt19937 random(dark ? 7u : 11u);
    if (dark) {
        fillVertical(p, size, {{0, QColor(6, 10, 30)}, {0.55, QColor(30, 40, 80)}, {1, QColor(10, 14, 30)}});
        std::uniform_real_distribution<double> where(0, 1);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 260; ++i) {
            const double r = 0.6 + 1.6 * where(random);
            p.setBrush(QColor(255, 255, 255, int(80 + 150 * where(random))));
            p.drawEllipse(QPointF(where(random) * size.width(), where(random) * size.height() * 0.5), r, r);
        }
        paintBlobs(p, size, {{0.78, 0.16, 0.05, QColor(240, 240, 220)}}, QPainter::CompositionMode_Screen);
    } else {
        fillVertical(p, size, {{0, QColor(120, 170, 230)}, {0.55, QColor(214, 228, 244)}, {1, QColor(240, 236, 226)}});
        paintBlobs(p, size, {{0.22, 0.18, 0.16, QColor(255, 250, 230, 200)}}, QPainter::CompositionMode_Screen);
    }
    const QList<std::tuple<double, double, double, QColor, QColor>> ridges = dark
        ? QList<std::tuple<double, double, double, QColor, QColor>>{
              {0.62, 0.30, 0.55, QColor(52, 62, 104), QColor(30, 36, 66)},
              {0.72, 0.26, 0.45, QColor(34, 42, 76), QColor(20, 24, 46)},
              {0.84, 0.20, 0.35, QColor(18, 22, 44), QColor(8, 10, 22)}}
        : QList<std::tuple<double, double, double, QColor, QColor>>{
              {0.62, 0.30, 0.55, QColor(150, 170, 200), QColor(120, 140, 176)},
              {0.72, 0.26, 0.45, QColor(96, 122, 156), QColor(70, 96, 128)},
              {0.84, 0.20, 0.35, QColor(52, 78, 96), QColor(32, 54, 70)}};
    for (const auto& [base, height, roughness, top, bottom] : ridges)
        paintRidge(p, size, random, base, height, roughness, top, bottom);
    // The lake: a band at the foot of the ridges that mirrors the sky's colour.
    QLinearGradient lake(0, size.height() * 0.86, 0, size.height());
    lake.setColorAt(0, dark ? QColor(40, 52, 96, 220) : QColor(150, 190, 226, 230));
    lake.setColorAt(1, dark ? QColor(10, 14, 32) : QColor(90, 130, 170));
    p.fillRect(QRectF(0, size.height() * 0.86, size.width(), size.height() * 0.14), lake);
    return image;
}

struct Wallpaper {
    const char* fileName;
    unsigned seed;
    std::function<QImage(const QSize&)> render;
};

// Writes each picture as "<folder>/<file name>" through a partial file; false after a failure.
bool writeAll(const QString& folder, const QSize& size, const QList<Wallpaper>& wallpapers, int quality)
{
    for (const Wallpaper& wallpaper : wallpapers) {
        QImage image = wallpaper.render(size);
        addGrain(image, wallpaper.seed, 2);
        const QString path = folder + u'/' + QString::fromLatin1(wallpaper.fileName);
        const QString partial = path + QStringLiteral(".part");
        if (!image.save(partial, "JPG", quality) || !QFile::rename(partial, path)) {
            if (QFile::exists(path) && QFile::remove(path) && QFile::rename(partial, path))
                continue;
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

// The card-sized samples: soft abstract gradients, pale blue and violet for the light
// appearance, deep blue and violet for the dark one.
const QList<Wallpaper> previewSamples = {
    {"default-tahoe-light.jpg", 21, [](const QSize& s) {
         return abstract(s, QColor(176, 212, 248), QColor(204, 194, 244),
                         {{0.2, 0.3, 0.5, QColor(230, 242, 252, 200)}, {0.82, 0.25, 0.45, QColor(214, 186, 255, 170)},
                          {0.55, 0.85, 0.4, QColor(150, 196, 250, 150)}});
     }},
    {"default-tahoe-dark.jpg", 22, [](const QSize& s) {
         return abstract(s, QColor(6, 8, 62), QColor(60, 40, 150),
                         {{0.25, 0.7, 0.5, QColor(10, 66, 200, 180)}, {0.8, 0.25, 0.45, QColor(148, 108, 240, 160)},
                          {0.5, 0.2, 0.3, QColor(60, 140, 255, 120)}});
     }},
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv); // finds the image format plugins
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--preview-samples")) {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "cannot write to %s\n", argv[2]);
            return 1;
        }
        return writeAll(folder, QSize(540, 336), previewSamples, 82) ? 0 : 1;
    }
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s <output folder> [width height]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QSize size = argc == 4 ? QSize(std::atoi(argv[2]), std::atoi(argv[3])) : QSize(2560, 1600);
    if (size.isEmpty() || !QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot write to %s\n", argv[1]);
        return 1;
    }
    const QList<Wallpaper> wallpapers = {
        {"default-abstract-blue.jpg", 1, [](const QSize& s) {
             return abstract(s, QColor(8, 24, 72), QColor(20, 70, 170),
                             {{0.2, 0.25, 0.45, QColor(40, 140, 255, 170)}, {0.8, 0.7, 0.5, QColor(70, 60, 220, 160)},
                              {0.55, 0.2, 0.3, QColor(120, 210, 255, 120)}});
         }},
        {"default-abstract-amber.jpg", 2, [](const QSize& s) {
             return abstract(s, QColor(70, 26, 6), QColor(190, 92, 16),
                             {{0.25, 0.7, 0.5, QColor(255, 170, 40, 170)}, {0.75, 0.25, 0.45, QColor(255, 110, 60, 150)},
                              {0.5, 0.5, 0.25, QColor(255, 220, 120, 110)}});
         }},
        {"default-abstract-cyan.jpg", 3, [](const QSize& s) {
             return abstract(s, QColor(4, 50, 60), QColor(10, 130, 150),
                             {{0.3, 0.3, 0.45, QColor(40, 230, 230, 150)}, {0.8, 0.75, 0.45, QColor(60, 200, 170, 150)},
                              {0.6, 0.15, 0.25, QColor(170, 255, 240, 110)}});
         }},
        {"default-abstract-magenta.jpg", 4, [](const QSize& s) {
             return abstract(s, QColor(60, 6, 44), QColor(170, 20, 110),
                             {{0.2, 0.6, 0.45, QColor(255, 60, 180, 160)}, {0.75, 0.3, 0.45, QColor(180, 40, 220, 150)},
                              {0.5, 0.85, 0.3, QColor(255, 150, 200, 110)}});
         }},
        {"default-abstract-violet.jpg", 5, [](const QSize& s) {
             return abstract(s, QColor(30, 12, 70), QColor(90, 40, 170),
                             {{0.3, 0.35, 0.45, QColor(150, 100, 255, 160)}, {0.8, 0.7, 0.45, QColor(90, 60, 230, 150)},
                              {0.6, 0.1, 0.28, QColor(210, 180, 255, 110)}});
         }},
        {"default-helios-dark.jpg", 6, helios},
        {"default-lagoon-blue.jpg", 7, lagoon},
        {"default-nebula-ember.jpg", 8, nebula},
        {"default-retro-dark.jpg", 9, [](const QSize& s) { return retro(s, true); }},
        {"default-retro-light.jpg", 10, [](const QSize& s) { return retro(s, false); }},
        {"default-alpine-dark.jpg", 11, [](const QSize& s) { return alpine(s, true); }},
        {"default-alpine-light.jpg", 12, [](const QSize& s) { return alpine(s, false); }},
    };
    return writeAll(folder, size, wallpapers, 88) ? 0 : 1;
}

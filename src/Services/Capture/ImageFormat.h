#pragma once

#include <QStringView>

// The encoder a capture is written with. JPEG carries its quality (0 to 1).
class ImageFormat {
public:
    enum class Kind { jpeg, png, webp };

    static constexpr ImageFormat jpeg(double quality) { return ImageFormat(Kind::jpeg, quality); }
    static constexpr ImageFormat png() { return ImageFormat(Kind::png, 1.0); }
    static constexpr ImageFormat webp() { return ImageFormat(Kind::webp, 1.0); }

    constexpr Kind kind() const { return m_kind; }
    // The JPEG quality; 1 for the other kinds.
    constexpr double quality() const { return m_quality; }

    // "jpg", "png", "webp".
    QStringView fileExtension() const;
    // "public.jpeg", "public.png", "org.webmproject.webp".
    QStringView utType() const;

    constexpr bool operator==(const ImageFormat&) const = default;

private:
    constexpr ImageFormat(Kind kind, double quality) : m_kind(kind), m_quality(quality) {}

    Kind m_kind;
    double m_quality;
};

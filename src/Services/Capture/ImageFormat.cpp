#include "Services/Capture/ImageFormat.h"

QStringView ImageFormat::fileExtension() const
{
    switch (m_kind) {
    case Kind::jpeg:
        return u"jpg";
    case Kind::png:
        return u"png";
    case Kind::webp:
        return u"webp";
    }
    return u"png";
}

QStringView ImageFormat::utType() const
{
    switch (m_kind) {
    case Kind::jpeg:
        return u"public.jpeg";
    case Kind::png:
        return u"public.png";
    case Kind::webp:
        return u"org.webmproject.webp";
    }
    return u"public.png";
}

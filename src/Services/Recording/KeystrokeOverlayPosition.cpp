#include "Services/Recording/KeystrokeOverlayPosition.h"

#include "Shared/Localization/Texts/KeystrokePosition.h"

QString displayName(KeystrokeOverlayPosition position)
{
    namespace P = L10n::KeystrokePosition;
    switch (position) {
    case KeystrokeOverlayPosition::bottomCenter: return P::bottomCenter();
    case KeystrokeOverlayPosition::bottomLeft: return P::bottomLeft();
    case KeystrokeOverlayPosition::bottomRight: return P::bottomRight();
    case KeystrokeOverlayPosition::topCenter: return P::topCenter();
    case KeystrokeOverlayPosition::topLeft: return P::topLeft();
    case KeystrokeOverlayPosition::topRight: return P::topRight();
    }
    return {};
}

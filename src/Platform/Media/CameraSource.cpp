#include "Platform/Media/CameraSource.h"

#include <cerrno>

CameraError::Kind cameraErrorKindForErrno(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return CameraError::Kind::permissionDenied;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return CameraError::Kind::notFound;
    case EBUSY:
    case EINVAL:
        return CameraError::Kind::unsupportedFormat;
    default:
        return CameraError::Kind::failed;
    }
}

std::expected<std::unique_ptr<CameraCaptureStream>, CameraError> UnavailableCameraSource::open(const QString&, QSize)
{
    return std::unexpected(CameraError{CameraError::Kind::notFound, ENODEV, QStringLiteral("No cameras on this system")});
}

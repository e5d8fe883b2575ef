#include "Shared/Extensions/PermissionError.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>

namespace {

// A category of another library whose code 13 means something else entirely.
class OtherCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "other"; }
    std::string message(int) const override { return "other"; }
};

}  // namespace

TEST(PermissionError, PosixCodesCountOnlyInTheirOwnCategories)
{
    static const OtherCategory other;
    const struct {
        std::error_code error;
        bool denied;
    } cases[] = {
        {{EACCES, std::generic_category()}, true},
        {{EPERM, std::generic_category()}, true},
        {{EACCES, std::system_category()}, true},
        {{EPERM, std::system_category()}, true},
        {std::make_error_code(std::errc::permission_denied), true},
        {{ENOENT, std::generic_category()}, false},
        {{EROFS, std::generic_category()}, true},
        {{EROFS, std::system_category()}, true},
        {{0, std::generic_category()}, false},
        {{EACCES, other}, false},
        {{EPERM, other}, false},
        {std::make_error_code(std::future_errc::no_state), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isPermissionDenied(c.error), c.denied) << c.error.category().name() << " " << c.error.value();
}

TEST(PermissionError, QtFileErrors)
{
    const struct {
        QFileDevice::FileError error;
        bool denied;
    } cases[] = {
        {QFileDevice::PermissionsError, true}, {QFileDevice::NoError, false},     {QFileDevice::OpenError, false},
        {QFileDevice::ReadError, false},       {QFileDevice::WriteError, false},  {QFileDevice::RemoveError, false},
        {QFileDevice::RenameError, false},     {QFileDevice::UnspecifiedError, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isPermissionDenied(c.error), c.denied) << c.error;

    // A file that does not exist is an open error, not a permission error.
    QTemporaryDir dir;
    QFile missing(dir.filePath(QStringLiteral("absent.txt")));
    EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_FALSE(isPermissionDenied(missing.error()));
}

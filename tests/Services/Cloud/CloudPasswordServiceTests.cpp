#include "Platform/Core/Crypto.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudKeychainItem.h"
#include "Services/Cloud/CloudKeychainPasswordHashStore.h"
#include "Services/Cloud/CloudPasswordService.h"
#include "Services/Cloud/CloudSettings.h"
#include "support/CloudAwait.h"
#include "support/MemoryKeychain.h"
#include "support/TestLogger.h"

#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using VerificationResult = CloudPasswordVerificationResult;

const QString kService = kCloudKeychainService.toString();
const QString kAccount = cloudKeychainItemInfo(CloudKeychainItem::passwordHash).account.toString();

// Answers every call with one error, as a refusing or broken keychain does.
class FailingKeychain final : public Keychain {
public:
    explicit FailingKeychain(KeychainErrorCode code) : m_error{code, {}} {}
    void read(const QString&, const QString&, std::function<void(DataResult)> done) override { done(std::unexpected(m_error)); }
    void write(const QString&, const QString&, const QByteArray&, std::function<void(VoidResult)> done) override
    {
        done(std::unexpected(m_error));
    }
    void remove(const QString&, const QString&, std::function<void(VoidResult)> done) override { done(std::unexpected(m_error)); }

private:
    KeychainError m_error;
};

struct PasswordRig {
    explicit PasswordRig(Keychain& keychain) : store(keychain) {}

    TestLogger log;
    UserDefaults defaults{QString()};
    CloudKeychainPasswordHashStore store;
    CloudPasswordService service{store, defaults, log};

    bool flag() const { return service.hasPasswordConfigured(); }
    VerificationResult verify(const QString& password)
    {
        return awaitCompletion<VerificationResult>([&](auto done) { service.verifyPassword(password, done); })
            .value_or(VerificationResult::failed(u"none"_s));
    }
    bool requiresPassword()
    {
        return awaitCompletion<bool>([&](auto done) { service.shouldRequirePasswordForEdit(done); }).value_or(false);
    }
    CloudPasswordService::SaveResult save(const QString& password)
    {
        return awaitCompletion<CloudPasswordService::SaveResult>([&](auto done) { service.savePassword(password, done); })
            .value_or(std::unexpected(CloudError::invalidResponse()));
    }
    void remove()
    {
        awaitCompletion<bool>([&](auto done) { service.removePassword([done] { done(true); }); });
    }
    // Entries holding `text`, of the level given by its tag ("WRN") when one is.
    qsizetype logged(const QString& text, const QString& level = {})
    {
        QStringList lines = log.lines().filter(text);
        if (!level.isEmpty())
            lines = lines.filter(u'[' + level + u"][CLOUD]"_s);
        return lines.size();
    }
};

struct MemoryRig : PasswordRig {
    MemoryRig() : PasswordRig(keychain) {}
    MemoryKeychain keychain;

    QByteArray stored() const { return keychain.items.value({kService, kAccount}); }
    void setStored(const QByteArray& value) { keychain.items.insert({kService, kAccount}, value); }
};

QByteArray b64(const QByteArray& bytes)
{
    return bytes.toBase64();
}

const QByteArray kSalt = QByteArray(16, 's');
const QByteArray kHashKey = QByteArray(32, 'k');

} // namespace

TEST(CloudPasswordService, SavedPasswordHasTheSaltedFormAndVerifiesOnlyItself)
{
    MemoryRig rig;
    ASSERT_TRUE(rig.save(u"Hunter2 pässwörd"_s));
    EXPECT_TRUE(rig.flag());
    const QString first = QString::fromUtf8(rig.stored());
    static const QRegularExpression shape(u"^PBKDF2-SHA256\\$300000\\$([A-Za-z0-9+/]{22}==)\\$([A-Za-z0-9+/]{43}=)$"_s);
    const auto match = shape.match(first);
    ASSERT_TRUE(match.hasMatch()) << first.toStdString();
    // The stored key is PBKDF2-HMAC-SHA256 of the UTF-8 bytes with the stored salt and count.
    EXPECT_EQ(Crypto::pbkdf2Sha256(u"Hunter2 pässwörd"_s.toUtf8(), QByteArray::fromBase64(match.captured(1).toLatin1()), 300000, 32),
              QByteArray::fromBase64(match.captured(2).toLatin1()));

    EXPECT_EQ(rig.verify(u"Hunter2 pässwörd"_s), VerificationResult::verified());
    for (const QString& wrong : {u"hunter2 pässwörd"_s, u"Hunter2 pässwörd "_s, u"Hunter2 passwörd"_s, QString()})
        EXPECT_EQ(rig.verify(wrong), VerificationResult::mismatch()) << wrong.toStdString();
    EXPECT_EQ(rig.stored(), first.toUtf8()) << "a mismatch changes nothing";

    // A fresh salt every time; both values verify.
    ASSERT_TRUE(rig.save(u"Hunter2 pässwörd"_s));
    EXPECT_NE(rig.stored(), first.toUtf8());
    EXPECT_EQ(rig.verify(u"Hunter2 pässwörd"_s), VerificationResult::verified());
    EXPECT_EQ(rig.logged(u"Cloud credential password saved"_s), 2);
    EXPECT_EQ(rig.logged(u"Cloud credential password verification completed"_s, u"INF"_s), 2);
    EXPECT_EQ(rig.logged(u"verified=false"_s, u"WRN"_s), 4);
    EXPECT_TRUE(rig.log.lines().filter(first).isEmpty()) << "the hash is never logged";

    // The empty password is a password too.
    ASSERT_TRUE(rig.save(QString()));
    EXPECT_EQ(rig.verify(QString()), VerificationResult::verified());
    EXPECT_EQ(rig.verify(u" "_s), VerificationResult::mismatch());
}

TEST(CloudPasswordService, VerifiesAtTheStoredIterationCount)
{
    MemoryRig rig;
    const QByteArray key = *Crypto::pbkdf2Sha256("open sesame", kSalt, 1000, 32);
    rig.setStored("PBKDF2-SHA256$1000$" + b64(kSalt) + "$" + b64(key));
    EXPECT_EQ(rig.verify(u"open sesame"_s), VerificationResult::verified());
    EXPECT_EQ(rig.verify(u"open sesamE"_s), VerificationResult::mismatch());
    EXPECT_TRUE(rig.stored().startsWith("PBKDF2-SHA256$1000$"));
}

TEST(CloudPasswordService, LegacyDigestVerifiesAndIsReplacedByTheSaltedForm)
{
    MemoryRig rig;
    const QByteArray digest = Crypto::hex(Crypto::sha256(u"Straße"_s.toUtf8()));
    rig.setStored(digest);

    EXPECT_EQ(rig.verify(u"strasse"_s), VerificationResult::mismatch());
    EXPECT_EQ(rig.verify(u"Straße "_s), VerificationResult::mismatch());
    EXPECT_EQ(rig.stored(), digest) << "a wrong password leaves the digest";
    EXPECT_TRUE(rig.flag()) << "a hash read sets the flag";

    EXPECT_EQ(rig.verify(u"Straße"_s), VerificationResult::verified());
    EXPECT_TRUE(rig.stored().startsWith("PBKDF2-SHA256$300000$")) << rig.stored().constData();
    EXPECT_EQ(rig.verify(u"Straße"_s), VerificationResult::verified());
    EXPECT_EQ(rig.verify(u"strasse"_s), VerificationResult::mismatch());
    EXPECT_EQ(rig.logged(u"Cloud credential password saved"_s), 1);
}

TEST(CloudPasswordService, LegacyDigestStaysWhenTheUpgradeCannotBeWritten)
{
    // Reads answer from the items; writes fail as with a keychain gone read-only.
    class ReadOnlyKeychain final : public Keychain {
    public:
        MemoryKeychain memory;
        void read(const QString& s, const QString& a, std::function<void(DataResult)> done) override { memory.read(s, a, done); }
        void write(const QString&, const QString&, const QByteArray&, std::function<void(VoidResult)> done) override
        {
            done(std::unexpected(KeychainError{KeychainErrorCode::failed, {}}));
        }
        void remove(const QString& s, const QString& a, std::function<void(VoidResult)> done) override { memory.remove(s, a, done); }
    } keychain;
    PasswordRig rig(keychain);
    const QByteArray digest = Crypto::hex(Crypto::sha256("letmein"));
    keychain.memory.items.insert({kService, kAccount}, digest);

    EXPECT_EQ(rig.verify(u"letmein"_s), VerificationResult::verified());
    EXPECT_EQ(keychain.memory.items.value({kService, kAccount}), digest);
    EXPECT_EQ(rig.logged(u"Cloud credential password save failed: "_s), 1);
}

TEST(CloudPasswordService, StoredValuesThatDoNotParseFailWithTheReadText)
{
    const QByteArray salt = b64(kSalt);
    const QByteArray key = b64(kHashKey);
    const QByteArray rows[] = {
        "PBKDF2-SHA256$300000$" + salt + "$!" + key.mid(1),           // not Base64
        "PBKDF2-SHA256$300000$" + salt + "$" + key.chopped(2) + " =",  // a space in the key
        "PBKDF2-SHA256$300000$" + salt.chopped(2) + "é=$" + key,     // not ASCII
        "PBKDF2-SHA256$300000$" + salt + "$" + b64(QByteArray(31, 'k')),  // a short key
        "PBKDF2-SHA256$0$" + salt + "$" + key,
        "PBKDF2-SHA256$10000001$" + salt + "$" + key,  // above the cap: refused, not derived
        "PBKDF2-SHA256$4294967295$" + salt + "$" + key,
        "PBKDF2-SHA256$99999999999999999999$" + salt + "$" + key,
        "PBKDF2-SHA256$-1$" + salt + "$" + key,
        "PBKDF2-SHA256$+1000$" + salt + "$" + key,
        "PBKDF2-SHA256$$" + salt + "$" + key,
        "PBKDF2-SHA256$300000$" + salt + "$" + key + "$",
        "PBKDF2-SHA256$300000$" + salt,
        "PBKDF2-SHA256$",
        "\xff\xfe not UTF-8",
    };
    for (const QByteArray& stored : rows) {
        MemoryRig rig;
        rig.setStored(stored);
        EXPECT_EQ(rig.verify(u"password"_s), VerificationResult::failed(u"Couldn't read the saved protection password from the keyring."_s))
            << stored.constData();
        EXPECT_EQ(rig.stored(), stored);
        EXPECT_EQ(rig.logged(u"Cloud credential password verification failed to read saved hash"_s), 1);
    }
}

TEST(CloudPasswordService, KeychainTroubleAsksAndFailsWithItsOwnText)
{
    struct Row {
        KeychainErrorCode code;
        QString message;
        QString checkEntry;
        QString verifyEntry;
        QString level;
    };
    const Row rows[] = {
        {KeychainErrorCode::unavailable, u"Keyring interaction is unavailable right now. Unlock your keyring and try again."_s,
         u"Cloud credential password check interaction not allowed"_s,
         u"Cloud credential password verification keychain interaction unavailable"_s, u"WRN"_s},
        {KeychainErrorCode::accessDenied, u"Keyring access was not granted. Allow access and try again."_s,
         u"Cloud credential password check requires keychain authentication"_s,
         u"Cloud credential password verification requires keychain authentication"_s, u"WRN"_s},
        {KeychainErrorCode::failed, u"Couldn't read the saved protection password from the keyring."_s,
         u"Cloud credential password check failed"_s, u"Cloud credential password verification failed to read saved hash"_s, u"ERR"_s},
    };
    for (const Row& row : rows) {
        FailingKeychain keychain(row.code);
        PasswordRig rig(keychain);
        EXPECT_TRUE(rig.requiresPassword());
        EXPECT_EQ(rig.verify(u"password"_s), VerificationResult::failed(row.message));
        EXPECT_FALSE(rig.flag());
        const auto saved = rig.save(u"password"_s);
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error().code, CloudError::Code::keychainError);
        EXPECT_FALSE(rig.flag()) << "a failed save leaves the flag";
        EXPECT_EQ(rig.logged(row.checkEntry, row.level), 1) << rig.log.lines().join(u'\n').toStdString();
        EXPECT_EQ(rig.logged(row.verifyEntry, row.level), 1);
        EXPECT_EQ(rig.logged(u"Cloud credential password save failed: "_s), 1);
    }
}

TEST(CloudPasswordService, FlagAndKeychainAreReconciledOnRead)
{
    MemoryRig rig;
    EXPECT_FALSE(rig.requiresPassword());

    // The flag answers without a read, even when the item has gone.
    rig.defaults.set(CloudSettings::passwordEnabledKey, true);
    rig.keychain.unavailable = true;
    EXPECT_TRUE(rig.requiresPassword());
    rig.keychain.unavailable = false;
    EXPECT_TRUE(rig.logged(u"interaction not allowed"_s) == 0);
    EXPECT_EQ(rig.verify(u"password"_s), VerificationResult::failed(u"Protection password is not configured."_s));
    EXPECT_FALSE(rig.flag());
    EXPECT_FALSE(rig.requiresPassword());

    // A hash found with the flag off sets it.
    rig.setStored(Crypto::hex(Crypto::sha256("password")));
    EXPECT_TRUE(rig.requiresPassword());
    EXPECT_TRUE(rig.flag());
    EXPECT_EQ(rig.logged(u"Cloud credential password required for edit"_s, u"DBG"_s), 1);
}

TEST(CloudPasswordService, RemovingClearsTheHashAndTheFlag)
{
    MemoryRig rig;
    ASSERT_TRUE(rig.save(u"password"_s));
    rig.remove();
    EXPECT_TRUE(rig.stored().isNull());
    EXPECT_FALSE(rig.flag());
    EXPECT_FALSE(rig.requiresPassword());
    EXPECT_EQ(rig.verify(u"password"_s), VerificationResult::failed(u"Protection password is not configured."_s));

    rig.remove();  // nothing stored: not an issue
    EXPECT_EQ(rig.logged(u"Cloud credential password removed"_s, u"INF"_s), 2);

    rig.defaults.set(CloudSettings::passwordEnabledKey, true);
    rig.keychain.unavailable = true;
    rig.remove();
    EXPECT_FALSE(rig.flag()) << "cleared whatever the deletion did";
    const QStringList failed = rig.log.lines().filter(u"Cloud credential password removed"_s).filter(u"[WRN][CLOUD]"_s);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].contains(u"deleteIssueCount=1"_s)) << failed[0].toStdString();
}

TEST(CloudPasswordService, TheGuiThreadKeepsTurningWhileAKeyIsDerived)
{
    MemoryRig rig;
    ASSERT_TRUE(rig.save(u"password"_s));
    int ticks = 0;
    int ticksBeforeAnswer = -1;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    const auto result = awaitCompletion<VerificationResult>([&](auto done) {
        rig.service.verifyPassword(u"password"_s, [&, done](VerificationResult result) {
            ticksBeforeAnswer = ticks;
            done(result);
        });
    });
    EXPECT_EQ(result, VerificationResult::verified());
    // A derivation on the GUI thread would deliver the answer in the first turn after the call.
    EXPECT_GE(ticksBeforeAnswer, 2);
}

/*
 * Turns the teacher's password into a storable hash and checks later entries against it.
 * TeacherAccess keeps nothing but a reference to the journal, which must outlive it, and asks the
 * journal for the hash whenever it needs one. Hashing and checking both start libsodium first and
 * both use the password's UTF-8 bytes, so the two must change together.
 */
#include "TeacherPassword.h"

#include <sodium.h>

#include <stdexcept>

namespace journal {

namespace {

void startSodium() {
    // sodium_init returns 1 when the library is already started, so a negative result alone means
    // failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not start");
}

// The UTF-8 bytes of a password, wiped when they go out of scope.
class SecretBytes {
public:
    explicit SecretBytes(const QString& text) : bytes_(text.toUtf8()) {}
    ~SecretBytes() { sodium_memzero(bytes_.data(), static_cast<size_t>(bytes_.size())); }
    // QByteArray shares its data between copies, and data() on a shared one detaches: the
    // destructor would wipe a fresh copy and leave the original bytes.
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    const char* data() const { return bytes_.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(bytes_.size()); }

private:
    QByteArray bytes_;
};

} // namespace

QString hashPassword(const QString& password) {
    startSodium();
    const SecretBytes secret(password);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, secret.data(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("not enough memory to hash the password");
    return QString::fromLatin1(hash);
}

bool passwordMatches(const QString& hash, const QString& password) {
    startSodium();
    // With no password set, nothing matches, an empty entry included.
    if (hash.isEmpty())
        return false;
    const QByteArray stored = hash.toLatin1();
    const SecretBytes secret(password);
    return crypto_pwhash_str_verify(stored.constData(), secret.data(), secret.size()) == 0;
}

QString TeacherAccess::setFirstPassword(const QString& password, const QString& repeated) {
    if (passwordSet())
        return QStringLiteral("Пароль уже задан.");
    if (password.size() < kMinimumLength)
        return QStringLiteral("Пароль должен быть не короче %1 символов.").arg(kMinimumLength);
    if (password != repeated)
        return QStringLiteral("Пароли не совпадают.");
    journal_.setTeacherPasswordHash(hashPassword(password));
    return {};
}

bool TeacherAccess::unlock(const QString& password) const {
    return passwordMatches(journal_.teacherPasswordHash(), password);
}

} // namespace journal

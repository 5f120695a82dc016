// The protected vault's costs, each beside what the constant-key vault pays for the same work in
// the same run: unlocking (Argon2id at the tuned cost, against today's PBKDF2 password check), a
// password change, a 24 MB photo encrypted and decrypted in memory (against aesEncrypt and
// aesDecrypt) and through files on disk, 1,000 thumbnail files read back, catalogue names, and
// a 200 MB vault turned protected and back (against a plain copy of the same files, each read,
// written anew, synced and renamed over itself, as the conversion does with them).
//
// Ours and the reference run in turns, best of several rounds, so that other load on the machine
// falls on both alike. Each figure comes with the thread's processor time too, which such load
// does not inflate. Ratios are ours over the reference: of rates (above 1 is faster) for MB/s,
// of times (above 1 is slower) for milliseconds.

#include "platform/Platform.h"
#include "security/IQCipher.h"
#include "security/IQFieldCipher.h"
#include "security/IQPasswordHash.h"
#include "security/IQVaultKeyFile.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQPhotoFacts.h"
#include "storage/IQProtectedFile.h"
#include "storage/IQVaultConversionThread.h"
#include "storage/IQVaultSession.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

// Sizes are decimal, so 24,000,000 bytes prints as 24 MB and every MB/s figure from rate() for the
// photo rounds divides this same count by the measured milliseconds.
constexpr int photoBytes = 24 * 1000 * 1000;
constexpr int rounds = 9;
constexpr int thumbnailCount = 1000;
// 6 × 1024 = 6,144 bytes, which the thumbnail heading prints as 6 KiB; the migration and library
// code reuse it for their thumbnail files.
constexpr int thumbnailBytes = 6 * 1024;
constexpr int fieldCount = 10000;
constexpr int migrationPhotos = 40;
// With migrationPhotos this gives 40 × 5,000,000 = 200,000,000 bytes, the 200 MB that the
// migration rates are computed over.
constexpr int migrationPhotoBytes = 5 * 1000 * 1000;
constexpr int migrationRounds = 3;
constexpr int libraryPhotos = 2000;
constexpr int screenThumbnails = 200;
// Passed as both the second and third argument of every aesEncrypt and aesDecrypt call here, so
// the files written for the constant-key vault and the reference rounds all use the same key
// material.
const QString constantKey = QStringLiteral("5D0E7A31C94BF268");
// One fixed name is put into both the photo and the thumbnail Identity, and the same Identity
// value is handed to each encrypt and its matching decrypt, write and read.
const QString photoName = QStringLiteral("{0b9e4a1c-5f7d-4e2a-9c3b-7d1e2f3a4b5c}");

// Milliseconds on the wall clock and on the thread's processor clock.
struct Time
{
    // Both clocks start at 1e300 so that the first std::min against a measured time always takes
    // the measurement.
    double wall = 1e300;
    double cpu = 1e300;
};

Time timeOf(const std::function<void()>& work)
{
    // The processor clock is read before the wall timer starts and after it stops, so the CPU
    // figure covers only the work plus these two reads, on the calling thread only.
    const qint64 cpuStart = currentThreadCpuTime();
    QElapsedTimer timer;
    timer.start();
    work();
    return {double(timer.nsecsElapsed()) / 1e6, double(currentThreadCpuTime() - cpuStart) / 1e6};
}

// The best times of ours and of the reference, run in turns.
std::pair<Time, Time> bestInTurns(int count, const std::function<void()>& ours,
                                  const std::function<void()>& reference)
{
    // Each slot keeps its own minima; wall and CPU are minimised separately, so the best wall time
    // and the best CPU time may come from different rounds.
    Time best[2];
    for (int i = 0; i < count; ++i) {
        for (int which = 0; which < 2; ++which) {
            // Ours always runs before the reference within a round, so a burst of other load falls
            // on one pair at a time rather than on all rounds of one side.
            const Time time = timeOf(which == 0 ? ours : reference);
            best[which].wall = std::min(best[which].wall, time.wall);
            best[which].cpu = std::min(best[which].cpu, time.cpu);
        }
    }
    return {best[0], best[1]};
}

double rate(qint64 bytes, double milliseconds)
{
    // Bytes to MB, milliseconds to seconds: 24,000,000 bytes in 50 ms gives 24 / 0.05 = 480 MB/s.
    return double(bytes) / 1e6 / (milliseconds / 1e3);
}

void printRates(const char* what, const std::pair<Time, Time>& times, const char* reference)
{
    const Time& ours = times.first;
    const Time& theirs = times.second;
    // The ratio is theirs.wall / ours.wall, which equals our rate over theirs because the byte
    // count is the same on both sides: 40 ms against a reference 60 ms prints 1.50, ours faster.
    std::printf("  %-24s %6.0f MB/s (CPU %5.0f)   %-17s %6.0f MB/s (CPU %5.0f)   ratio %.2f "
                "(CPU %.2f)\n",
                what, rate(photoBytes, ours.wall), rate(photoBytes, ours.cpu), reference,
                rate(photoBytes, theirs.wall), rate(photoBytes, theirs.cpu),
                theirs.wall / ours.wall, theirs.cpu / ours.cpu);
}

void printTimes(const char* what, const std::pair<Time, Time>& times, const char* reference)
{
    const Time& ours = times.first;
    const Time& theirs = times.second;
    // Here the ratio is ours over theirs in milliseconds, the opposite order to printRates, so
    // above 1 means ours is slower.
    std::printf("  %-24s %7.2f ms (CPU %7.2f)   %-17s %7.2f ms (CPU %7.2f)   ratio %.2f (CPU "
                "%.2f)\n",
                what, ours.wall, ours.cpu, reference, theirs.wall, theirs.cpu,
                ours.wall / theirs.wall, ours.cpu / theirs.cpu);
}

QByteArray photoContent()
{
    // Uninitialized skips zero-filling; every byte is overwritten by the loop below.
    QByteArray bytes(photoBytes, Qt::Uninitialized);
    // A fixed seed makes every call return identical bytes, so the migration photos and the
    // in-memory photo share content.
    quint32 x = 2463534242u;
    // A 32-bit xorshift step per byte, keeping only the top 8 bits of the state for each output
    // byte.
    for (int i = 0; i < photoBytes; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = char(x >> 24);
    }
    return bytes;
}

bool unlockFigures(const QString& directory)
{
    const QString password = QStringLiteral("correct horse battery staple");
    const QString path = directory + QStringLiteral("/lumencache.vaultkey");
    // Only timed for the printed tuning cost; the next line calls tuned() again to get the
    // parameters actually used, so the key file is built from that second call's result.
    const Time tuning = timeOf([] { IQVaultKeyFile::KdfParameters::tuned(); });
    const IQVaultKeyFile::KdfParameters tuned = IQVaultKeyFile::KdfParameters::tuned();
    // created is used twice later: its vaultKey for the password change rounds and its recoveryKey
    // for the recovery unlock.
    const auto created = IQVaultKeyFile::create(path, password, tuned);
    if (created.result != IQVaultKeyFile::Result::Ok)
        return false;
    bool ok = true;
    // A PBKDF2 record of the same password gives the reference unlock cost that the constant-key
    // vault pays today.
    const QString stored = hashPassword(password);
    const auto unlock = bestInTurns(
        5,
        [&] { ok &= IQVaultKeyFile::unlock(path, password).result == IQVaultKeyFile::Result::Ok; },
        [&] { ok &= verifyPasswordHash(password, stored); });
    const auto change = bestInTurns(
        5,
        [&] {
            // Rewraps under the same password, so the key file stays unlockable by the reference
            // side, which unlocks with that password on every turn.
            ok &= IQVaultKeyFile::rewrap(path, *created.vaultKey, password) ==
                  IQVaultKeyFile::Result::Ok;
        },
        [&] { ok &= IQVaultKeyFile::unlock(path, password).result == IQVaultKeyFile::Result::Ok; });
    // Timed once, not in turns, and printed without a reference figure.
    const Time recovery = timeOf([&] {
        ok &= IQVaultKeyFile::unlockWithRecoveryKey(path, created.recoveryKey).result ==
              IQVaultKeyFile::Result::Ok;
    });

    std::printf("Key file: Argon2id tuned to %u passes over %llu MiB (measured in %.0f ms)\n",
                tuned.opsLimit, static_cast<unsigned long long>(tuned.memLimit >> 20), tuning.wall);
    printTimes("unlock (password)", unlock, "PBKDF2 check");
    printTimes("password change", change, "unlock (password)");
    std::printf("  %-24s %7.2f ms\n", "unlock (recovery key)", recovery.wall);
    return ok;
}

bool photoFigures(const QString& directory, const IQVaultKey& key)
{
    const QByteArray photo = photoContent();
    const IQProtectedFile::Identity identity{IQProtectedFile::Kind::Photo, photoName};
    bool ok = true;

    // In memory: a QBuffer of the photo into a QBuffer of the file and back. aesEncrypt and
    // aesDecrypt work in place on a copy of their argument, made in the round as our target is.
    QByteArray sealed;
    // Encrypted once before the rounds so the decrypt reference has ciphertext of the same photo
    // to work on.
    const QByteArray cipher = aesEncrypt(photo, constantKey, constantKey);
    const auto encrypt = bestInTurns(
        rounds,
        [&] {
            QBuffer source;
            source.setData(photo);
            source.open(QIODevice::ReadOnly);
            // sealed is reset each round and keeps the last round's output, which the decrypt
            // rounds below read; decrypt therefore depends on encrypt having run first.
            sealed = QByteArray();
            // Reserving the stored size up front keeps the QBuffer's growth reallocations out of
            // the timed encryption.
            sealed.reserve(int(IQProtectedFile::storedSize(photoBytes, identity.kind)));
            QBuffer target(&sealed);
            target.open(QIODevice::WriteOnly);
            ok &= IQProtectedFile::encrypt(source, target, identity, key) ==
                  IQProtectedFile::Result::Ok;
        },
        [&] {
            // Building a new QByteArray from the raw data forces a deep copy, so the reference
            // pays for a copy of the photo inside the timed work as our side does.
            ok &= aesEncrypt(QByteArray(photo.constData(), photo.size()), constantKey, constantKey)
                      .size() >= photoBytes;
        });
    const auto decrypt = bestInTurns(
        rounds,
        [&] {
            QBuffer source;
            source.setData(sealed);
            source.open(QIODevice::ReadOnly);
            QByteArray plain;
            // Reserving the plain size keeps buffer growth out of the timing; the size check after
            // decrypt also catches a truncated result.
            plain.reserve(photoBytes);
            QBuffer target(&plain);
            target.open(QIODevice::WriteOnly);
            ok &= IQProtectedFile::decrypt(source, target, identity, key) ==
                      IQProtectedFile::Result::Ok &&
                  plain.size() == photoBytes;
        },
        [&] {
            ok &=
                aesDecrypt(QByteArray(cipher.constData(), cipher.size()), constantKey, constantKey)
                    .size() >= photoBytes;
        });
    std::printf("A %d MB photo in memory, best of %d in turns\n", photoBytes / 1000000, rounds);
    printRates("encrypt (secretstream)", encrypt, "aesEncrypt (CBC)");
    printRates("decrypt (secretstream)", decrypt, "aesDecrypt (CBC)");

    // Through the disk: from a source file into the vault, and from the vault into memory.
    const QString source = directory + QStringLiteral("/source.jpg");
    const QString protectedPath = directory + QStringLiteral("/protected.TFO");
    const QString constantPath = directory + QStringLiteral("/constant.TFO");
    QFile sourceFile(source);
    // Written once before the rounds; both sides then read this same file every round.
    ok &= sourceFile.open(QIODevice::WriteOnly) && sourceFile.write(photo) == photo.size();
    sourceFile.close();
    // Both sides overwrite their own target file each round, so each round measures a full rewrite
    // of one 24 MB photo.
    const auto write = bestInTurns(
        rounds,
        [&] {
            QFile input(source);
            ok &= input.open(QIODevice::ReadOnly) &&
                  IQProtectedFile::write(protectedPath, input, identity, key) ==
                      IQProtectedFile::Result::Ok;
        },
        [&] {
            ok &= IQEncryptedFile::encryptFile(source, constantPath) ==
                  IQEncryptedFile::StoreResult::Stored;
        });
    const auto read = bestInTurns(
        rounds,
        [&] {
            QByteArray content;
            ok &= IQProtectedFile::read(protectedPath, identity, key, content) ==
                      IQProtectedFile::Result::Ok &&
                  content.size() == photoBytes;
        },
        [&] {
            bool readable = false;
            // The reference counts only when decryptFile reports the file readable and returns at
            // least the photo's length.
            ok &= IQEncryptedFile::decryptFile(constantPath, &readable).size() >= photoBytes &&
                  readable;
        });
    std::printf("The same photo through files, best of %d in turns\n", rounds);
    printRates("source file to vault", write, "encryptFile");
    printRates("vault to memory", read, "decryptFile");
    return ok;
}

bool thumbnailFigures(const QString& directory, const IQVaultKey& key)
{
    bool ok = true;
    QStringList protectedPaths;
    QStringList constantPaths;
    // Every thumbnail holds the same single repeated byte; only the file count and size matter for
    // these rounds.
    const QByteArray content(thumbnailBytes, '\x5a');
    const QByteArray cipher = aesEncrypt(content, constantKey, constantKey);
    const IQProtectedFile::Identity identity{IQProtectedFile::Kind::Thumbnail, photoName};
    // 1,000 files per side are written before timing, so the rounds measure only opening and
    // decrypting them.
    for (int i = 0; i < thumbnailCount; ++i) {
        protectedPaths << directory + QStringLiteral("/p%1.TFT").arg(i);
        constantPaths << directory + QStringLiteral("/c%1.TFT").arg(i);
        ok &= IQProtectedFile::write(protectedPaths.last(), content, identity, key) ==
              IQProtectedFile::Result::Ok;
        QFile file(constantPaths.last());
        ok &= file.open(QIODevice::WriteOnly) && file.write(cipher) == cipher.size();
    }
    const auto times = bestInTurns(
        rounds,
        [&] {
            for (const QString& path : protectedPaths) {
                QByteArray back;
                // The same value, 4 << 20 (4,194,304), is passed to both readers so that neither
                // side differs in it.
                ok &= IQProtectedFile::read(path, identity, key, back, 4 << 20) ==
                      IQProtectedFile::Result::Ok;
            }
        },
        [&] {
            for (const QString& path : constantPaths) {
                bool readable = false;
                // Only the readable flag is checked on the reference side; the returned bytes are
                // discarded.
                IQEncryptedFile::decryptFile(path, &readable, 4 << 20);
                ok &= readable;
            }
        });
    std::printf("%d thumbnail files of %d KiB read back, best of %d in turns\n", thumbnailCount,
                thumbnailBytes / 1024, rounds);
    printTimes("protected", times, "decryptFile");
    return ok;
}

bool fieldFigures(const IQVaultKey& key)
{
    bool ok = true;
    // The same column name goes to seal and to open; the sealed values here are only opened under
    // this column.
    const QString column = QStringLiteral("fileDisplayName");
    QStringList names;
    QList<QByteArray> utf8;
    for (int i = 0; i < fieldCount; ++i) {
        names << QStringLiteral("IMG_%1.JPG").arg(i, 5, 10, QLatin1Char('0'));
        utf8 << names.last().toUtf8();
    }
    QStringList sealed;
    // Sealed once outside the timing so the open rounds work on ready ciphertext.
    for (const QString& name : names)
        sealed << IQFieldCipher::sealText(key, column, name);
    // Against what reading the same names costs without a seal: the text conversion alone.
    const auto open = bestInTurns(
        rounds,
        [&] {
            for (int i = 0; i < fieldCount; ++i) {
                QString value;
                ok &= IQFieldCipher::openText(key, column, sealed.at(i), value) ==
                      IQFieldCipher::Result::Ok;
            }
        },
        [&] {
            // The reference does only the UTF-8 to QString conversion that an unsealed name would
            // still need.
            for (const QByteArray& bytes : utf8)
                ok &= !QString::fromUtf8(bytes).isEmpty();
        });
    const auto seal = bestInTurns(
        rounds,
        [&] {
            for (const QString& name : names)
                ok &= !IQFieldCipher::sealText(key, column, name).isEmpty();
        },
        [&] {
            // The sealing reference is the opposite conversion, QString to UTF-8.
            for (const QString& name : names)
                ok &= !name.toUtf8().isEmpty();
        });
    std::printf("%d catalogue names, best of %d in turns\n", fieldCount, rounds);
    printTimes("opened", open, "plain UTF-8 in");
    printTimes("sealed", seal, "plain UTF-8 out");
    return ok;
}

// Runs a conversion on this thread, so that its processor time is this thread's.
bool convertVault(IQVaultConversionThread::Direction direction)
{
    // run() is called directly instead of start(), so the conversion executes on this thread and
    // its processor time lands in currentThreadCpuTime.
    IQVaultConversionThread job(direction);
    bool completed = false;
    // A functor connected without a context object is a direct connection, so the lambda runs
    // inside job.run() and completed is set before run returns.
    QObject::connect(&job, &IQVaultConversionThread::conversionFinished,
                     [&completed](bool done, const QString& failure) {
                         completed = done;
                         if (!done)
                             std::fprintf(stderr, "conversion: %s\n", qPrintable(failure));
                     });
    // If the signal is never emitted, completed stays false and the step counts as failed.
    job.run();
    return completed;
}

// Every vault file read, written anew beside itself, synced and renamed over itself.
bool copyVault()
{
    bool ok = true;
    for (const char* kind : {"TFO", "TFT"}) {
        // Walks the photo and thumbnail folders of whichever vault is current, so the same copy
        // serves both before and after protection.
        const QDir folder(IQEncryptedFile::vaultSubdirectory(QLatin1String(kind)));
        for (const QString& name : folder.entryList(QDir::Files)) {
            const QString path = folder.filePath(name);
            const QString copy = path + QStringLiteral(".copy");
            QFile source(path);
            QFile target;
            ok &= source.open(QIODevice::ReadOnly);
            // The whole file is held in memory, matching a read-then-write per file.
            const QByteArray bytes = source.readAll();
            // Each copy is written fresh, synced to disk and renamed over the original, so the
            // reference pays the same per-file durability steps as a conversion.
            ok &= createNewFile(copy, target) == NewFileResult::Created &&
                  target.write(bytes) == bytes.size() && syncToDisk(target);
            target.close();
            ok &= replaceFile(copy, path);
        }
    }
    return ok;
}

bool migrationFigures(const std::shared_ptr<IQVaultKey>& key)
{
    // Photos of random bytes in the constant-key format, with their rows and hashes as an import
    // leaves them.
    IQEncryptedFileList photos;
    // A non-const copy because the first byte is changed per photo below.
    QByteArray content = photoContent().left(migrationPhotoBytes);
    const QByteArray thumbnail(thumbnailBytes, '\x5a');
    bool ok = true;
    for (int i = 0; i < migrationPhotos; ++i) {
        // Giving each photo a distinct first byte makes every photo's bytes, and so its sha256
        // fact, different from the others.
        content[0] = char(i);
        const QString name = QUuid::createUuid().toString();
        auto photo = std::make_shared<IQEncryptedFile>();
        photo->filePath = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFO")) +
                          QLatin1Char('/') + name + QStringLiteral(".TFO");
        photo->fileThumbnail = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFT")) +
                               QLatin1Char('/') + name + QStringLiteral(".TFT");
        photo->fileDisplayName = QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
        photo->fileSize = content.size();
        photo->fileUTI = QStringLiteral("jpeg");
        photo->fileModificationDate = QDateTime::currentDateTime();
        photo->facts.read = true;
        // The hash is of the plain content, computed before encryption, as an import records it.
        photo->facts.sha256 = IQPhotoFacts::sha256Of(content);
        photo->facts.width = 4000;
        photo->facts.height = 3000;
        // Each photo gets two files on disk, the content and the shared thumbnail, both in the
        // constant-key format.
        const std::pair<QString, const QByteArray*> files[] = {{photo->filePath, &content},
                                                               {photo->fileThumbnail, &thumbnail}};
        for (const auto& file : files) {
            QFile out(file.first);
            const QByteArray cipher = aesEncrypt(*file.second, constantKey, constantKey);
            ok &= out.open(QIODevice::WriteOnly) && out.write(cipher) == cipher.size();
        }
        photos.append(photo);
    }
    // Rows are inserted only after all files exist; any failed write or insert stops here before
    // any timing.
    ok &= IQDatabaseMgr::instance()->insertFiles(photos);
    if (!ok)
        return false;
    const qint64 bytes = qint64(migrationPhotos) * migrationPhotoBytes;
    // Flushing the freshly written files first keeps their pending writes out of the first timed
    // copy.
    syncFileSystem(IQEncryptedFile::vaultPath());

    // In turns: a copy of the constant-key vault, protecting it, a copy of the protected vault,
    // turning it back.
    Time best[4];
    for (int round = 0; round < migrationRounds; ++round) {
        // Order matters: a copy of the constant-key vault, protection, a copy of the protected
        // vault, then unprotection, which leaves the vault constant-key again for the next round
        // and for libraryFigures.
        const std::function<bool()> steps[] = {
            [] { return copyVault(); },
            [&key] {
                // The session is opened with the key before each protect step so the conversion
                // has a key to protect with.
                IQVaultSession::open(key);
                return convertVault(IQVaultConversionThread::Direction::Protect);
            },
            [] { return copyVault(); },
            [] { return convertVault(IQVaultConversionThread::Direction::Unprotect); },
        };
        for (int step = 0; step < 4; ++step) {
            bool done = false;
            const Time time = timeOf([&] { done = steps[step](); });
            ok &= done;
            // best has four slots, one per step, minimised across the three rounds.
            best[step].wall = std::min(best[step].wall, time.wall);
            best[step].cpu = std::min(best[step].cpu, time.cpu);
        }
    }
    std::printf("A vault of %d photos of %d MB (%lld MB) converted, best of %d in turns\n",
                migrationPhotos, migrationPhotoBytes / 1000000,
                static_cast<long long>(bytes / 1000000), migrationRounds);
    const char* const names[] = {"protect", "unprotect"};
    for (int direction = 0; direction < 2; ++direction) {
        // Direction 0 pairs best[1] (protect) with best[0] (the copy before it); direction 1 pairs
        // best[3] (unprotect) with best[2] (the copy of the protected vault).
        const Time& ours = best[1 + 2 * direction];
        const Time& copy = best[2 * direction];
        // As in printRates, copy time over our time is our rate over the copy's: 1,000 ms for a
        // 500 ms copy prints 0.50.
        std::printf("  %-24s %6.0f MB/s (CPU %5.0f)   %-17s %6.0f MB/s (CPU %5.0f)   ratio %.2f "
                    "(CPU %.2f)\n",
                    names[direction], rate(bytes, ours.wall), rate(bytes, ours.cpu), "plain copy",
                    rate(bytes, copy.wall), rate(bytes, copy.cpu), copy.wall / ours.wall,
                    copy.cpu / ours.cpu);
    }
    return ok;
}

// What the library and the viewer do with a vault, timed on the same photos before and after
// they are protected: the Photos view's read of the catalogue, a screen of thumbnails decoded
// as the grid's workers decode them, and a 12 MP photo opened for a 1400 x 900 view.
struct LibraryTimes
{
    // Each member starts at the Time defaults and holds the best of all rounds after timeLibrary.
    Time rows;
    Time thumbnails;
    Time viewer;
};

bool timeLibrary(const std::shared_ptr<IQEncryptedFile>& large, LibraryTimes& times)
{
    // Each figure takes milliseconds: the best of many rounds rides out a moment of other load.
    bool ok = true;
    for (int round = 0; round < rounds; ++round) {
        // Keeps the smaller wall and CPU time separately in the member it is given.
        const auto best = [](Time& into, const Time& time) {
            into.wall = std::min(into.wall, time.wall);
            into.cpu = std::min(into.cpu, time.cpu);
        };
        IQEncryptedFileList photos;
        best(times.rows, timeOf([&] { photos = IQDatabaseMgr::instance()->allFiles(); }));
        // The catalogue also holds the 40 migration photos and the large photo, 2,041 rows, so it
        // must exceed the 2,000 written here.
        ok &= photos.size() > libraryPhotos;
        // The library's small photos (the others have no picture for a thumbnail).
        IQEncryptedFileList screen;
        for (const auto& photo : photos)
            if (screen.size() < screenThumbnails && photo->fileDisplayName.startsWith("DSC_"))
                screen.append(photo);
        // Fails the round when fewer than 200 DSC_ photos come back.
        ok &= screen.size() == screenThumbnails;
        best(times.thumbnails, timeOf([&] {
                 for (const auto& photo : screen)
                     ok &= !photo->thumbnail(120, 120).isNull();
             }));
        best(times.viewer, timeOf([&] {
                 QSize full;
                 // The returned image only has to be non-null; the size written into full is not
                 // checked.
                 ok &= !large->viewImage(QSize(1400, 900), &full, nullptr).isNull();
             }));
    }
    return ok;
}

bool libraryFigures(const std::shared_ptr<IQVaultKey>& key)
{
    // Small photos (what the rows and thumbnails cost does not depend on the photo's size) with
    // real JPEG thumbnails and facts, and one camera-sized photo for the viewer.
    QImage small(120, 90, QImage::Format_RGB32);
    // The temporary QPainter ends its painting when the statement finishes, before the image is
    // saved.
    QPainter(&small).fillRect(small.rect(), QColor(70, 110, 160));
    QByteArray thumbnail;
    {
        QBuffer buffer(&thumbnail);
        buffer.open(QIODevice::WriteOnly);
        // Saved as JPEG at quality 90 so that thumbnail() has a real picture to decode.
        small.save(&buffer, "JPEG", 90);
    }
    // Every library photo's content is the same 2,048 bytes; only thumbnails and rows are timed
    // for them.
    const QByteArray content(2048, '\x33');
    IQEncryptedFileList photos;
    bool ok = true;
    for (int i = 0; i < libraryPhotos; ++i) {
        const QString name = QUuid::createUuid().toString();
        auto photo = std::make_shared<IQEncryptedFile>();
        photo->filePath = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFO")) +
                          QLatin1Char('/') + name + QStringLiteral(".TFO");
        photo->fileThumbnail = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFT")) +
                               QLatin1Char('/') + name + QStringLiteral(".TFT");
        photo->fileDisplayName = QStringLiteral("DSC_%1.JPG").arg(i, 5, 10, QLatin1Char('0'));
        photo->fileSize = content.size();
        photo->fileUTI = QStringLiteral("jpeg");
        photo->fileModificationDate = QDateTime::currentDateTime();
        photo->facts.read = true;
        photo->facts.camera = QStringLiteral("Fujifilm X-T30");
        photo->facts.dateTaken = QDateTime(QDate(2021, 5, 1), QTime(9, 30));
        photo->facts.width = 6240;
        photo->facts.height = 4160;
        const std::pair<QString, const QByteArray*> files[] = {{photo->filePath, &content},
                                                               {photo->fileThumbnail, &thumbnail}};
        for (const auto& file : files) {
            QFile out(file.first);
            const QByteArray cipher = aesEncrypt(*file.second, constantKey, constantKey);
            ok &= out.open(QIODevice::WriteOnly) && out.write(cipher) == cipher.size();
        }
        photos.append(photo);
    }
    ok &= IQDatabaseMgr::instance()->insertFiles(photos);

    QTemporaryDir sources;
    // 4,000 × 3,000 pixels is the 12 MP photo for the viewer figure.
    QImage camera(4000, 3000, QImage::Format_RGB32);
    {
        QPainter painter(&camera);
        QLinearGradient gradient(0, 0, 4000, 3000);
        gradient.setColorAt(0, QColor(20, 40, 90));
        gradient.setColorAt(1, QColor(230, 180, 60));
        painter.fillRect(camera.rect(), gradient);
        // Rectangles stay inside the image: x is at most 3,899 plus a width of 90, and y at most
        // 2,899 plus a height of 60, within 4,000 by 3,000.
        for (int i = 0; i < 400; ++i)
            painter.fillRect((i * 97) % 3900, (i * 61) % 2900, 90, 60,
                             QColor::fromHsv(i % 360, 200, 220));
    }
    const QString largePath = sources.filePath(QStringLiteral("large.jpg"));
    ok &= camera.save(largePath, "JPEG", 92);
    // May return null; the next line checks it before inserting its row.
    auto large = IQEncryptedFile::create(largePath);
    ok &= large && IQDatabaseMgr::instance()->insertFiles({large});
    if (!ok)
        return false;

    LibraryTimes plain;
    LibraryTimes sealed;
    // Timed first on the constant-key vault, then again after protection below, so both figures
    // come from the same files and rows.
    ok &= timeLibrary(large, plain);
    IQVaultSession::open(key);
    ok &= convertVault(IQVaultConversionThread::Direction::Protect);
    ok &= timeLibrary(large, sealed);
    // Turns the vault back, leaving it as it was before this function.
    ok &= convertVault(IQVaultConversionThread::Direction::Unprotect);
    std::printf("The library of %d photos on a protected vault, beside the same vault unprotected "
                "(best of %d)\n",
                libraryPhotos + migrationPhotos + 1, rounds);
    // The protected times go first, so the printed ratio is protected over unprotected and above 1
    // means slower.
    printTimes("Photos view's rows", {sealed.rows, plain.rows}, "unprotected");
    printTimes("200 thumbnails decoded", {sealed.thumbnails, plain.thumbnails}, "unprotected");
    printTimes("12 MP photo for a view", {sealed.viewer, plain.viewer}, "unprotected");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir directory;
    // One key serves the photo, thumbnail and field figures and is the key the migration and
    // library steps open the session with.
    const auto key = IQVaultKey::generate();
    if (!directory.isValid() || !key) {
        std::fprintf(stderr, "no temporary directory or no vault key\n");
        return 1;
    }
    // The vault of the migration figures lives in the temporary directory.
    qputenv("XDG_DATA_HOME", QFile::encodeName(directory.filePath(QStringLiteral("data"))));
    // Created after XDG_DATA_HOME is set, so the vault paths resolve inside the temporary
    // directory.
    QCoreApplication app(argc, argv);
    // && stops at the first failing figure; migration runs before the library figures, whose count
    // includes its 40 photos.
    const bool ok = unlockFigures(directory.path()) && photoFigures(directory.path(), *key) &&
                    thumbnailFigures(directory.path(), *key) && fieldFigures(*key) &&
                    migrationFigures(key) && libraryFigures(key);
    if (!ok)
        std::fprintf(stderr, "a round failed\n");
    return ok ? 0 : 1;
}

/*
 * Switches the vault between protected and unprotected from the interface. protect() confirms,
 * checks the user's password, creates the key file under a pending name on a worker, shows the
 * recovery key, marks the conversion pending, gives the key file its real name, opens the session
 * with the new vault key, and only then converts. unprotect() needs the vault key already held by
 * IQVaultSession, marks the opposite conversion and converts; the session is closed once that
 * completes. resumePending() continues a marked conversion at a later start, but only while the
 * session has a key. convert() runs IQVaultConversionThread under a modal progress dialog and
 * reports how it ended.
 */
#include "security/IQVaultProtection.h"

#include "platform/Platform.h"
#include "security/IQPasswordManager.h"
#include "security/IQRecoveryKeyDialog.h"
#include "security/IQVaultKeyFile.h"
#include "storage/IQVaultConversionThread.h"
#include "storage/IQVaultSession.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>

#include <memory>

namespace {

QString title()
{
    return QGuiApplication::applicationDisplayName();
}

// Runs work on a worker while the interface waits with a busy cursor: the key derivations take
// half a second or more, and the window keeps painting meanwhile.
template <typename Work>
void runAside(Work work)
{
    QEventLoop loop;
    QThread* worker = QThread::create(work);
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    worker->start();
    // User input is held back so nothing else can start while the work runs, but paint events
    // still go through.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop quits on finished, yet work captures the caller's locals by reference, so the
    // thread must be fully done before runAside returns and deletes it.
    worker->wait();
    delete worker;
    QApplication::restoreOverrideCursor();
}

} // namespace

bool IQVaultProtection::isProtected()
{
    return QFileInfo::exists(IQVaultKeyFile::defaultPath());
}

bool IQVaultProtection::askPassword(QWidget* parent, QString& password)
{
    bool ok = false;
    password = QInputDialog::getText(parent, title(), tr("IDS_PROTECTION_PASSWORD"),
                                     QLineEdit::Password, QString(), &ok);
    if (!ok)
        return false;
    // The password is checked against the account's stored password before anything is derived;
    // the same text then wraps the vault key.
    if (!gPasswordManager->verify(currentUserName(), password)) {
        QMessageBox::warning(parent, title(), tr("IDS_PASSWORD_INCORRECT"));
        return false;
    }
    return true;
}

bool IQVaultProtection::protect(QWidget* parent)
{
    if (isProtected())
        return true;
    if (QMessageBox::warning(parent, title(), tr("IDS_PROTECTION_ON_QUESTION"),
                             QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::No) != QMessageBox::Yes)
        return false;
    QString password;
    if (!askPassword(parent, password))
        return false;

    // Made beside its place first: the key file takes its real name only once the user holds the
    // recovery key, so a refusal or a kill before then leaves the vault as it was.
    const QString path = IQVaultKeyFile::defaultPath();
    const QString pending = path + QStringLiteral(".new");
    // A leftover from an earlier attempt is cleared first, because create() refuses any name that
    // is taken and answers AlreadyExists.
    QFile::remove(pending);
    IQVaultKeyFile::Created created;
    // Uses the default tuned cost, so the first protect in a process also pays for the calibration
    // runs.
    runAside([&] { created = IQVaultKeyFile::create(pending, password); });
    if (created.result != IQVaultKeyFile::Result::Ok) {
        QFile::remove(pending);
        QMessageBox::warning(parent, title(), tr("IDS_PROTECTION_KEY_FAILED").arg(path));
        return false;
    }
    IQRecoveryKeyDialog recovery(created.recoveryKey, parent);
    // The code is blanked and dropped here, so this function keeps no copy of it once the dialog
    // has it.
    created.recoveryKey.fill(QLatin1Char(' '));
    created.recoveryKey.clear();
    if (recovery.exec() != QDialog::Accepted) {
        // On refusal the pending file is deleted and the real name was never written, so the vault
        // stays unprotected.
        created.vaultKey->wipe();
        QFile::remove(pending);
        return false;
    }
    QString failure;
    // The marker is written before the key file takes its name; if either step fails, both are
    // removed, so neither a marker nor a key file is left without the other.
    if (!IQVaultConversionThread::markPending(IQVaultConversionThread::Direction::Protect,
                                              &failure) ||
        !replaceFile(pending, path)) {
        created.vaultKey->wipe();
        QFile::remove(pending);
        QFile::remove(IQVaultConversionThread::markerPath());
        QMessageBox::warning(parent, title(), tr("IDS_PROTECTION_KEY_FAILED").arg(path));
        return false;
    }
    // From here on new photos are stored protected, and the next unlock needs the key file.
    IQVaultSession::open(created.vaultKey);
    // The local reference is dropped so that only the session holds the vault key from here.
    created.vaultKey.reset();
    return convert(parent, true);
}

bool IQVaultProtection::unprotect(QWidget* parent)
{
    if (!isProtected())
        return true;
    if (QMessageBox::question(parent, title(), tr("IDS_PROTECTION_OFF_QUESTION"),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return false;
    QString password;
    if (!askPassword(parent, password))
        return false;
    // Unprotecting has to decrypt with the unlocked vault key; without one in the session nothing
    // is marked.
    if (!IQVaultSession::key()) {
        QMessageBox::warning(parent, title(), tr("IDS_PROTECTION_NO_KEY"));
        return false;
    }
    QString failure;
    if (!IQVaultConversionThread::markPending(IQVaultConversionThread::Direction::Unprotect,
                                              &failure)) {
        QMessageBox::warning(parent, title(), failure);
        return false;
    }
    return convert(parent, false);
}

void IQVaultProtection::resumePending(QWidget* parent)
{
    switch (IQVaultConversionThread::pending()) {
    case IQVaultConversionThread::Pending::None:
        return;
    case IQVaultConversionThread::Pending::Protect:
        if (IQVaultSession::key())
            convert(parent, true);
        return;
    case IQVaultConversionThread::Pending::Unprotect:
        if (IQVaultSession::key())
            convert(parent, false);
        return;
    }
}

bool IQVaultProtection::convert(QWidget* parent, bool protecting)
{
    using Direction = IQVaultConversionThread::Direction;
    QPointer<IQVaultConversionThread> worker =
        new IQVaultConversionThread(protecting ? Direction::Protect : Direction::Unprotect);
    QProgressDialog progress(parent);
    progress.setWindowTitle(title());
    progress.setWindowModality(Qt::WindowModal);
    progress.setLabelText(protecting ? tr("IDS_PROTECTING") : tr("IDS_UNPROTECTING"));
    progress.setCancelButtonText(tr("IDS_CANCEL"));
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // A range of 0 to 0 shows a busy indicator until the first progress report sets the real
    // total.
    progress.setRange(0, 0);
    bool completed = false;
    QString failure;
    QEventLoop loop;
    QObject::connect(worker, &IQVaultConversionThread::converting, &progress,
                     [&progress](int done, int total, const QString&) {
                         progress.setRange(0, total);
                         progress.setValue(done);
                     });
    QObject::connect(worker, &IQVaultConversionThread::conversionFinished, &loop,
                     [&](bool done, const QString& reason) {
                         completed = done;
                         failure = reason;
                     });
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    // Direct, so cancel() is called at once from the dialog's signal rather than queued behind
    // other events.
    QObject::connect(
        &progress, &QProgressDialog::canceled, worker, [worker] { worker->cancel(); },
        Qt::DirectConnection);
    progress.show();
    worker->start();
    loop.exec();
    // loop.exec() returns on finished, but damagedPhotos() and delete still need the thread fully
    // stopped.
    worker->wait();
    const QStringList damaged = worker->damagedPhotos();
    delete worker;
    progress.close();

    if (completed) {
        if (!protecting)
            IQVaultSession::close();
        QMessageBox::information(parent, title(),
                                 protecting ? tr("IDS_PROTECTION_ON_DONE")
                                            : tr("IDS_PROTECTION_OFF_DONE"));
        return true;
    }
    // Not completed and no reason given means the user cancelled; the marker stays, so
    // resumePending() carries on later.
    if (failure.isEmpty()) {
        // Cancelled: the photos done so far stay converted; the next unlock goes on.
        QMessageBox::information(parent, title(), tr("IDS_PROTECTION_PAUSED"));
        return false;
    }
    QString text = failure;
    // At most ten damaged photos are listed: with 25 damaged, mid(0, 10) shows the first ten.
    if (!damaged.isEmpty())
        text += QStringLiteral("\n\n") + damaged.mid(0, 10).join(QLatin1Char('\n'));
    QMessageBox::warning(parent, title(), text);
    return false;
}

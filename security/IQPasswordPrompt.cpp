#include "security/IQPasswordPrompt.h"

#include "platform/Platform.h"
#include "security/IQPasswordManager.h"
#include "security/IQSecurityManager.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>

bool confirmPasswordAtHighLevel(QWidget* parent, const QString& prompt,
                                const QString& incorrectText)
{
    if (gSecurityManager->securityLevel != 1)
        return true;
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(parent, prompt, prompt, QLineEdit::Password, QString(), &accepted);
    if (!accepted)
        return false;
    if (gPasswordManager->verify(currentUserName(), answer))
        return true;
    QMessageBox::warning(parent, QGuiApplication::applicationDisplayName(), incorrectText,
                         QMessageBox::Ok);
    return false;
}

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
    const QString answer =
        QInputDialog::getText(parent, prompt, prompt, QLineEdit::Password, QString()).trimmed();
    if (gPasswordManager->verify(currentUserName(), answer))
        return true;
    QMessageBox::warning(parent, QGuiApplication::applicationDisplayName(), incorrectText,
                         QMessageBox::Ok);
    return false;
}

#pragma once

#include "storage/IQVaultCheck.h"

#include <QLocale>
#include <QString>

class QIcon;
class QTranslator;
class QWidget;

// Start-up steps of the interface, shared by the program's entry and the tests (the core's own
// are in storage/CoreStartup.h).

// The process-wide translator, created before main() runs and never destroyed.
extern QTranslator* const gTranslator;
// Qt's own catalogue ("qtbase") for the same language, likewise.
extern QTranslator* const gQtTranslator;

// The application's own icon (window and task bar), in the sizes it is drawn at.
QIcon applicationIcon();

// ":/qm/lumencache" plus the suffix of the language ("_de" for German, "_en" for any language
// without a catalogue of its own).
QString catalogueName(QLocale::Language language);

// Loads our catalogue of the system language and, for a language we translate, Qt's own, and
// installs each that loaded (in place of any installed before).
void loadTranslation();

// A start that found another copy running on the same data: asks that copy to bring its window
// to the front or, when it does not answer, tells the user. Returns the exit code (0 when the
// running copy took over).
int handOverToRunningCopy(const QString& dataDirectory);

// Brings window to the front as the user's own click would: restored, raised and active.
void bringToFront(QWidget* window);

// Moves window to the centre of the desktop, by the window's own geometry (frame excluded).
void centreOnDesktop(QWidget* window);

// Runs the vault check on a thread of its own and waits for it, keeping events flowing; a check
// that takes a while shows a busy note meanwhile. Call before the password is asked.
IQVaultCheck::Report checkVault();

// Tells the user what the check found that they must know (a damaged catalogue, recovered
// photos, what could not be done); silent when there is nothing of the kind.
void showVaultCheckReport(QWidget* parent, const IQVaultCheck::Report& report);

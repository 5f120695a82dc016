#pragma once

#include <QString>

class QWidget;

// Asks for the vault password before a protected action (an export) when the security level is
// High; at the Standard level it returns true without asking. The answer is trimmed; cancelling
// counts as an empty answer. A wrong answer is told with a warning box showing incorrectText.
// prompt is the dialog's title and label.
bool confirmPasswordAtHighLevel(QWidget* parent, const QString& prompt,
                                const QString& incorrectText);

#pragma once

#include <QString>

class QWidget;

// Asks for the vault password before a protected action (an export) when the security level is
// High; at the Standard level it returns true without asking. The answer is trimmed. Cancel
// returns false without a word; a wrong answer (an empty one included) is told with a warning
// box showing incorrectText. prompt is the dialog's title and label.
bool confirmPasswordAtHighLevel(QWidget* parent, const QString& prompt,
                                const QString& incorrectText);

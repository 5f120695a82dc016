#pragma once

#include <QString>

class QWidget;

// Asks for the vault password before a protected action (the settings, an export) when the
// security level is High; at the Standard level it returns true without asking. The answer is
// compared exactly as typed, as the unlock frame compares it. Cancel returns false without a
// word; a wrong answer (an empty one included) is told with a warning box showing incorrectText.
// prompt is the dialog's title and label.
bool confirmPasswordAtHighLevel(QWidget* parent, const QString& prompt,
                                const QString& incorrectText);

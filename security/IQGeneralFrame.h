#pragma once

#include <QFrame>

namespace Ui {
class IQGeneralFrame;
}

// The General tab of the settings dialog: how long photos stay in the Trash before a start
// removes them for good (7, 30 or 90 days, or never). The choice stays in the tab until apply()
// saves it with the other interface preferences; nothing is saved otherwise.
class IQGeneralFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQGeneralFrame(QWidget* parent = nullptr);
    ~IQGeneralFrame() override;

    // Saves the chosen number of days (0 for never) when it differs from the stored one. Returns
    // false when it could not be saved; the previous choice then stays in force.
    bool apply();
    // Puts the stored choice back in force and on disk (after another tab failed to save).
    bool revert();

private:
    Ui::IQGeneralFrame* ui;
    // What was stored when the tab was made.
    int storedDays = 0;
};

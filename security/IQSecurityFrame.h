#pragma once

#include <QFrame>

class QButtonGroup;

namespace Ui {
class IQSecurityFrame;
}

// The Security tab of the settings dialog. It shows the level held by gSecurityManager (Standard
// or High, with a description of the chosen one), the lock-on-minimise switch and the auto-lock's
// idle time from the preferences (Off, 1, 5, 15 or 30 minutes). Changes stay in the tab until
// apply() saves them; nothing is saved otherwise.
class IQSecurityFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQSecurityFrame(QWidget* parent = nullptr);
    ~IQSecurityFrame() override;

    // Saves the chosen level and switch through gSecurityManager, which puts them in force, then
    // the auto-lock's minutes in the preferences (the window reads them after the dialog).
    // Returns false when they could not be saved; the previous security settings then stay in
    // force, and the minutes stay unsaved.
    bool apply();

private slots:
    // Connected explicitly to the button group (ids are the level values 0 and 1).
    void on_group_toggled(int id, bool status);

private:
    Ui::IQSecurityFrame* ui;
    QButtonGroup* group;
};

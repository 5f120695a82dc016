#pragma once

#include <QFrame>

class QButtonGroup;

namespace Ui {
class IQSecurityFrame;
}

// The Security tab of the settings dialog. It shows the level held by gSecurityManager (Standard
// or High, with a description of the chosen one) and the lock-on-minimise switch. Changes stay
// in the tab until apply() saves them; nothing is saved otherwise.
class IQSecurityFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQSecurityFrame(QWidget* parent = nullptr);
    ~IQSecurityFrame() override;

    // Saves the chosen level and switch through gSecurityManager, which puts them in force.
    // Returns false when they could not be saved; the previous settings then stay in force.
    bool apply();

private:
    // Connected explicitly to the button group (ids are the level values 0 and 1); not a slot,
    // so that connecting the form's slots by name has nothing to look for.
    void on_group_toggled(int id, bool status);

    Ui::IQSecurityFrame* ui;
    QButtonGroup* group;
};

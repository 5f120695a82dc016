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

private slots:
    // Connected explicitly to the button group (ids are the level values 0 and 1).
    void on_group_toggled(int id, bool status);

private:
    Ui::IQSecurityFrame* ui;
    QButtonGroup* group;
};

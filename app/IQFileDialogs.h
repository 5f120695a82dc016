#pragma once

#include <QByteArray>
#include <QFileDialog>
#include <QList>
#include <QString>
#include <QStringList>

// The three dialogs through which photos come in and go out. Each runs a modal QFileDialog and
// returns its result code (QDialog::Accepted when accepted); the out-parameter is written only on
// acceptance.

int getOpenImageFiles(QWidget* parent, QStringList& files, const QString& startDir,
                      QFileDialog::FileMode mode);
int getExistingFolder(QWidget* parent, QString& folder, const QString& startDir);
int getSaveImageFile(QWidget* parent, QString& file, const QString& startDir,
                     const QString& selectedFilter);

// "All Images (*.bmp *.jpeg *.jpg ... );;bmp (*.bmp);;..." for the given reader formats; xpm and
// xbm are left out.
QString buildImageNameFilter(const QList<QByteArray>& formats);

#pragma once

#include <QByteArray>
#include <QFileDialog>
#include <QList>
#include <QString>
#include <QStringList>

// The three dialogs through which photos come in and go out. Each runs a modal QFileDialog and
// returns its result code (QDialog::Accepted when accepted); the out-parameter is written only on
// acceptance. None of them leaves Qt's own record of visited folders (QtProject.conf) behind.

int getOpenImageFiles(QWidget* parent, QStringList& files, const QString& startDir,
                      QFileDialog::FileMode mode);
// caption, when given, titles the dialog.
int getExistingFolder(QWidget* parent, QString& folder, const QString& startDir,
                      const QString& caption = QString());
// selectedFilter empty selects PNG; suggestedName, when given, stands in the name field. Asking
// before an existing file is replaced is the dialog's own.
int getSaveImageFile(QWidget* parent, QString& file, const QString& startDir,
                     const QString& selectedFilter, const QString& suggestedName = QString());

// A file of one kind (filter, e.g. "Backups (*.lcbackup)") to write, titled title: suggestedName
// stands in the name field, defaultSuffix is added to a name typed without one, and the dialog
// asks before an existing file is replaced.
int getSaveFile(QWidget* parent, QString& file, const QString& title, const QString& startDir,
                const QString& filter, const QString& suggestedName, const QString& defaultSuffix);
// An existing file of one kind to read, titled title.
int getOpenFile(QWidget* parent, QString& file, const QString& title, const QString& startDir,
                const QString& filter);

// The save dialog's filter for a picture format as the image reader names it ("jpeg", "png",
// "bmp"); empty for a format the dialog does not offer.
QString saveImageFilterFor(const QString& format);
// The name the save dialog suggests for a photo named displayName, saved with filter (empty:
// PNG): the photo's own name when its extension is one of the filter's, else with the filter's
// extension in place of its own, so the name and the format never disagree.
QString saveImageFileName(const QString& displayName, const QString& filter);

// "All Images (*.bmp *.jpeg *.jpg ... );;bmp (*.bmp);;..." for the given reader formats; xpm and
// xbm are left out.
QString buildImageNameFilter(const QList<QByteArray>& formats);

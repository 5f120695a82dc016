#pragma once

#include "storage/IQItemLists.h"
#include "storage/IQVaultCheck.h"

#include <QCoreApplication>
#include <QString>

// What the user's check of the vault tells them: a summary for the report's box, the names
// behind it for the box's details, and the questions before anything is changed.
class IQVaultCheckReport
{
    Q_DECLARE_TR_FUNCTIONS(IQVaultCheckReport)

public:
    // Longest list of names the details give per kind of problem before "and N more".
    static constexpr int maxListedNames = 200;

    // "No problems found." or one line per kind of problem with its count, then what was
    // checked.
    static QString summary(const IQVaultCheck::Findings& findings);
    // Per kind of problem, its line and the names it concerns; empty when there is nothing.
    static QString details(const IQVaultCheck::Findings& findings);

    static QString recoverQuestion(const IQVaultCheck::Findings& findings);
    static QString removeQuestion(const IQVaultCheck::Findings& findings);
    // Why not every file could be recovered: the check's problems, one a line.
    static QString recoverFailed(const IQVaultCheck::Report& report);

    // The rows whose photo files are gone, as photos the catalogue can delete.
    static IQEncryptedFileList goneRows(const IQVaultCheck::Findings& findings);
};

/*
 * Turns the findings of a vault check into text for the user and into the rows the catalogue may
 * delete. The rowKinds table sets which row faults are reported and in what order; problemLines
 * and details both walk it, so the summary and the details give the kinds in the same order, with
 * the same translated line and count. Every count is formatted with the default locale. goneRows
 * and removeQuestion both rest on the MissingFile rows only, so the count the question gives
 * matches the photos handed on.
 */
#include "library/IQVaultCheckReport.h"

#include "app/IQTextDirection.h"
#include "storage/IQEncryptedFile.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {

using Findings = IQVaultCheck::Findings;

// Each kind of row fault with its line, in the order the report gives them.
struct Kind
{
    Findings::Fault fault;
    const char* key;
};

// The order here is the order of lines in summary and of sections in details; rows whose fault has
// no entry here appear in neither.
const Kind rowKinds[] = {
    {Findings::MissingFile, QT_TRANSLATE_NOOP("IQVaultCheckReport", "IDS_CHECK_MISSING")},
    {Findings::CutFile, QT_TRANSLATE_NOOP("IQVaultCheckReport", "IDS_CHECK_CUT")},
    {Findings::WrongSize, QT_TRANSLATE_NOOP("IQVaultCheckReport", "IDS_CHECK_WRONG_SIZE")},
    {Findings::OutsideVault, QT_TRANSLATE_NOOP("IQVaultCheckReport", "IDS_CHECK_OUTSIDE")},
    {Findings::ContentChanged,
     QT_TRANSLATE_NOOP("IQVaultCheckReport", "IDS_CHECK_CONTENT_CHANGED")},
    {Findings::MissingThumbnail, QT_TRANSLATE_NOOP("IQVaultCheckReport", "IDS_CHECK_NO_THUMBNAIL")},
};

int countOf(const Findings& findings, Findings::Fault fault)
{
    // Scans every row once per kind, so the summary costs kinds times rows comparisons.
    return int(std::count_if(findings.rows.cbegin(), findings.rows.cend(),
                             [fault](const Findings::Row& row) { return row.fault == fault; }));
}

// "- line" for every kind of problem found, the kind's count filled in.
QStringList problemLines(const Findings& findings)
{
    QStringList lines;
    const QLocale locale;
    for (const Kind& kind : rowKinds) {
        // A kind with no rows gives no line; otherwise its count fills the line's %1.
        if (const int count = countOf(findings, kind.fault))
            lines << IQVaultCheckReport::tr(kind.key).arg(locale.toString(count));
    }
    // Orphans and stray thumbnails follow the row kinds; stray thumbnails are only a count, so
    // details gives them no section.
    if (!findings.orphans.isEmpty())
        lines << IQVaultCheckReport::tr("IDS_CHECK_ORPHANS")
                     .arg(locale.toString(findings.orphans.size()));
    if (findings.strayThumbnails > 0)
        lines << IQVaultCheckReport::tr("IDS_CHECK_STRAY_THUMBNAILS")
                     .arg(locale.toString(findings.strayThumbnails));
    return lines;
}

// Sentences follow each other after a space, but after the full stop of Chinese and Japanese,
// which needs none.
QString sentenceGap(const QString& before)
{
    // U+3002 is the ideographic full stop: "A。" plus a sentence gets no space, "A." gets one.
    return before.endsWith(QChar(0x3002)) ? QString() : QStringLiteral(" ");
}

} // namespace

QString IQVaultCheckReport::summary(const Findings& findings)
{
    const QLocale locale;
    // A damaged catalogue is reported alone; no counts or other findings follow.
    if (findings.catalogueDamaged)
        return tr("IDS_CHECK_CATALOGUE_DAMAGED");
    QStringList parts;
    // A skipped check gives only the not-run line and its problems, without any counts.
    if (findings.skipped) {
        parts << tr("IDS_CHECK_NOT_RUN") + QLatin1Char('\n') +
                     findings.problems.join(QLatin1Char('\n'));
        return parts.join(QStringLiteral("\n\n"));
    }
    const QStringList lines = problemLines(findings);
    if (lines.isEmpty()) {
        parts << tr("IDS_CHECK_NO_PROBLEMS");
    } else {
        QStringList bulleted;
        for (const QString& line : lines)
            bulleted << QStringLiteral("• ") + line;
        parts << tr("IDS_CHECK_FOUND_PROBLEMS") + QLatin1Char('\n') +
                     bulleted.join(QLatin1Char('\n'));
    }
    // Rows checked fill %1 and files checked %2.
    QString checked =
        tr("IDS_CHECK_COUNTS")
            .arg(locale.toString(findings.rowsChecked), locale.toString(findings.filesChecked));
    // The hash sentence joins only when hashes were checked, after the gap sentenceGap picks.
    if (findings.hashesChecked > 0)
        checked += sentenceGap(checked) +
                   tr("IDS_CHECK_HASH_COUNTS").arg(locale.toString(findings.hashesChecked));
    parts << checked;
    // For example 40 of 100 hashes checked before the stop fill %1 and %2.
    if (findings.cancelled) {
        parts << tr("IDS_CHECK_STOPPED")
                     .arg(locale.toString(findings.hashesChecked),
                          locale.toString(findings.hashesToCheck));
    }
    // Problems that kept parts of the check from running come last, even after a full report.
    if (!findings.problems.isEmpty())
        parts << tr("IDS_CHECK_NOT_RUN") + QLatin1Char('\n') +
                     findings.problems.join(QLatin1Char('\n'));
    return parts.join(QStringLiteral("\n\n"));
}

QString IQVaultCheckReport::details(const Findings& findings)
{
    const QLocale locale;
    QStringList sections;
    // The line as the summary gives it (several languages end it with the count, after a colon
    // of their own), then the names indented under it, on its side of the box also when they are
    // Latin names in a right-to-left interface.
    const auto section = [&](const QString& line, const QStringList& names) {
        QStringList lines{line};
        const auto indented = [](const QString& text) {
            return IQTextDirection::followInterface(QStringLiteral("    ") + text);
        };
        // With 250 names, 200 are listed and the next line reads "and 50 more".
        for (int i = 0; i < qMin(names.size(), int(maxListedNames)); ++i)
            lines << indented(names.at(i));
        if (names.size() > maxListedNames)
            lines << indented(
                tr("IDS_CHECK_AND_MORE").arg(locale.toString(names.size() - maxListedNames)));
        sections << lines.join(QLatin1Char('\n'));
    };
    for (const Kind& kind : rowKinds) {
        QStringList names;
        // Names keep the order of the rows in the findings.
        for (const Findings::Row& row : findings.rows) {
            if (row.fault == kind.fault)
                names << row.displayName;
        }
        if (!names.isEmpty())
            section(IQVaultCheckReport::tr(kind.key).arg(locale.toString(names.size())), names);
    }
    if (!findings.orphans.isEmpty()) {
        QStringList names;
        for (const QString& name : findings.orphans)
            names << name + QStringLiteral(".TFO");
        section(IQVaultCheckReport::tr("IDS_CHECK_ORPHANS").arg(locale.toString(names.size())),
                names);
    }
    // No section at all gives an empty string.
    return sections.join(QStringLiteral("\n\n"));
}

QString IQVaultCheckReport::recoverQuestion(const Findings& findings)
{
    return tr("IDS_CHECK_RECOVER_QUESTION")
        .arg(QLocale().toString(findings.orphans.size()), IQVaultCheck::recoveredAlbumName());
}

QString IQVaultCheckReport::removeQuestion(const Findings& findings)
{
    // The count is that of the MissingFile rows, the same photos goneRows returns.
    return tr("IDS_CHECK_REMOVE_QUESTION").arg(QLocale().toString(goneRows(findings).size()));
}

QString IQVaultCheckReport::recoverFailed(const IQVaultCheck::Report& report)
{
    return tr("IDS_CHECK_RECOVER_FAILED") + QLatin1Char('\n') +
           report.problems.join(QLatin1Char('\n'));
}

IQEncryptedFileList IQVaultCheckReport::goneRows(const Findings& findings)
{
    IQEncryptedFileList photos;
    for (const Findings::Row& row : findings.rows) {
        // Only rows whose file is missing are turned into photos; every other fault is left alone.
        if (row.fault != Findings::MissingFile)
            continue;
        // Each photo is a new object with only the id, name, file path and thumbnail path set from
        // the row.
        auto photo = std::make_shared<IQEncryptedFile>();
        photo->id = row.id;
        photo->fileDisplayName = row.displayName;
        photo->filePath = row.filePath;
        photo->fileThumbnail = row.thumbnailPath;
        photos.append(std::move(photo));
    }
    return photos;
}

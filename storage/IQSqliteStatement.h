#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

// A statement run straight on the SQLite connection beneath an open QSqlDatabase (the same
// library's connection: the driver and this program link the system's SQLite), for the reads
// of whole photo lists. QSqlQuery turns every value into a QVariant, a text through UTF-16; a
// protected vault's sealed texts are long, and come here as the bytes SQLite holds, kept as
// they are until a helper opens them.
//
// Rows are stepped forward once each. Errors read as the driver would report them (the SQLite
// result code as the native code), so callers tell a busy or damaged catalogue apart alike.
class IQSqliteStatement
{
public:
    IQSqliteStatement(const QSqlDatabase& database, const QString& statement);
    ~IQSqliteStatement();
    IQSqliteStatement(const IQSqliteStatement&) = delete;
    IQSqliteStatement& operator=(const IQSqliteStatement&) = delete;

    // Whether the statement was prepared; error() says why not.
    bool isValid() const { return statement != nullptr; }
    // Binds values to the statement's parameters in order: integers, doubles, texts, byte
    // arrays and nulls.
    bool bind(const QVariantList& values);
    // Back to before the first step, the bound values cleared, for another run.
    void reset();

    enum class Step
    {
        Row,
        Done,
        Failed,
    };
    Step step();

    // The first column of that name; -1 when there is none.
    int column(const char* name) const;
    bool isNull(int column) const;
    // The value as QSqlQuery would give it (for values read as they are).
    QVariant value(int column) const;
    // A text's UTF-8 bytes, valid until the next step; empty for a value that is not a text.
    QLatin1String textBytes(int column) const;

    QSqlError error() const { return lastError; }

private:
    QString text(int column) const;
    void failWith(int code);

    sqlite3* connection = nullptr;
    sqlite3_stmt* statement = nullptr;
    QSqlError lastError;
};

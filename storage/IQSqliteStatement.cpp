/*
 * Runs one SQL statement straight on the sqlite3 handle that Qt's QSQLITE driver exposes. The
 * constructor takes the handle from the open database, prepares the text, and records a QSqlError
 * when either step fails. bind, step and reset then drive the prepared statement in the usual
 * SQLite order. The column readers return raw values or text bytes for the current row. Every
 * failure goes through failWith, which keeps the SQLite result code as the error's native code.
 */
#include "storage/IQSqliteStatement.h"

#include <QSqlDriver>

#include <sqlite3.h>

namespace {

sqlite3* connectionOf(const QSqlDatabase& database)
{
    // A closed database gives an invalid handle, and so no connection.
    const QVariant handle = database.isOpen() ? database.driver()->handle() : QVariant();
    // The handle is cast only when its type name says it holds a sqlite3 pointer; a handle of any
    // other driver is refused.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

IQSqliteStatement::IQSqliteStatement(const QSqlDatabase& database, const QString& text)
    : connection(connectionOf(database))
{
    // Without a connection the statement stays null: isValid() is false, and bind and step fail at
    // once.
    if (!connection) {
        lastError = QSqlError(QStringLiteral("no SQLite connection"), QString(),
                              QSqlError::ConnectionError);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    // The byte length is passed explicitly, and the tail pointer is ignored, so only the first
    // statement in the text is compiled.
    const int code =
        sqlite3_prepare_v2(connection, utf8.constData(), utf8.size(), &statement, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(statement);
        statement = nullptr;
        failWith(code);
    }
}

IQSqliteStatement::~IQSqliteStatement()
{
    sqlite3_finalize(statement);
}

bool IQSqliteStatement::bind(const QVariantList& values)
{
    if (!statement)
        return false;
    // SQLite numbers its parameters from 1, so value i binds to index i + 1.
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values.at(i);
        int code = SQLITE_OK;
        if (value.isNull()) {
            code = sqlite3_bind_null(statement, i + 1);
        } else {
            switch (value.userType()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Bool:
                code = sqlite3_bind_int64(statement, i + 1, value.toLongLong());
                break;
            case QMetaType::Double:
                code = sqlite3_bind_double(statement, i + 1, value.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, since bytes is destroyed at the
                // end of this case.
                code = sqlite3_bind_blob(statement, i + 1, bytes.constData(), bytes.size(),
                                         SQLITE_TRANSIENT);
                break;
            }
            default: {
                // Any other type is bound as its QVariant string in UTF-8; a QString goes here,
                // for example.
                const QByteArray utf8 = value.toString().toUtf8();
                code = sqlite3_bind_text(statement, i + 1, utf8.constData(), utf8.size(),
                                         SQLITE_TRANSIENT);
                break;
            }
            }
        }
        // Binding stops at the first failure; values already bound stay in place until reset().
        if (code != SQLITE_OK) {
            failWith(code);
            return false;
        }
    }
    return true;
}

void IQSqliteStatement::reset()
{
    if (!statement)
        return;
    // Clearing the bindings after the reset makes every parameter NULL again for the next run.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

IQSqliteStatement::Step IQSqliteStatement::step()
{
    if (!statement)
        return Step::Failed;
    // Results other than ROW and DONE, such as a busy or damaged database, are recorded and
    // reported as Failed.
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW)
        return Step::Row;
    if (code == SQLITE_DONE)
        return Step::Done;
    failWith(code);
    return Step::Failed;
}

int IQSqliteStatement::column(const char* name) const
{
    const int count = statement ? sqlite3_column_count(statement) : 0;
    // A linear, case-insensitive search that returns the first match, so a repeated column name
    // resolves to its first position.
    for (int i = 0; i < count; ++i) {
        if (qstricmp(sqlite3_column_name(statement, i), name) == 0)
            return i;
    }
    return -1;
}

bool IQSqliteStatement::isNull(int column) const
{
    // A missing column, given as -1, reads as null.
    return column < 0 || sqlite3_column_type(statement, column) == SQLITE_NULL;
}

QVariant IQSqliteStatement::value(int column) const
{
    if (column < 0)
        return QVariant();
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_BLOB:
        // The blob is copied, because SQLite's pointer stays valid only until the next step.
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    case SQLITE_TEXT:
        return text(column);
    default:
        // SQL NULL gives a null QVariant of string type.
        return QVariant(QVariant::String);
    }
}

QLatin1String IQSqliteStatement::textBytes(int column) const
{
    if (column < 0 || sqlite3_column_type(statement, column) != SQLITE_TEXT)
        return QLatin1String();
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // QLatin1String serves only as a view here: the bytes are UTF-8, not Latin-1. For example, "é"
    // gives 2 bytes.
    return QLatin1String(bytes, sqlite3_column_bytes(statement, column));
}

QString IQSqliteStatement::text(int column) const
{
    const QLatin1String bytes = textBytes(column);
    return QString::fromUtf8(bytes.data(), bytes.size());
}

void IQSqliteStatement::failWith(int code)
{
    // With a connection, the message describes that connection's latest failure; without one, only
    // the generic text of the code is available.
    const char* message = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
    lastError = QSqlError(QStringLiteral("Unable to fetch row"), QString::fromUtf8(message),
                          QSqlError::StatementError, QString::number(code));
}

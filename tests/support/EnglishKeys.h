#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTranslator>

#include <initializer_list>

// English texts of keys that the shipped catalogues do not hold yet, so that a test sees its
// numbers and names filled in. Install it beside the English catalogue; keys it does not know
// go on to the catalogue.
class EnglishKeys : public QTranslator
{
public:
    struct Text
    {
        const char* context;
        const char* key;
        const char* english;
    };

    EnglishKeys(std::initializer_list<Text> texts)
    {
        for (const Text& text : texts)
            table.insert(QByteArray(text.context) + '\n' + text.key,
                         QString::fromUtf8(text.english));
    }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* key, const char* = nullptr,
                      int = -1) const override
    {
        return table.value(QByteArray(context) + '\n' + key);
    }

private:
    QHash<QByteArray, QString> table;
};

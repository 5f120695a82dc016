#pragma once

#include <QByteArray>
#include <QList>

class QIODevice;

// The machine fingerprint binds the encrypted settings records to one machine: a decimal text
// (1 to 10 digits) that is stable across runs on the machine and differs between machines.
//
// It is derived from hardware-query outputs laid out as a header line ("UUID", "ProcessorId" or
// "SerialNumber") followed by value lines. On Linux the only "UUID" query is the platform's
// machine identifier (machineIdentifierText: /etc/machine-id, the D-Bus machine id or the DMI
// product uuid), read without privileges and without starting a process; the processor, BIOS and
// disk queries have no unprivileged counterpart there and report nothing.

// Collects the value lines of one query output. The output is read in pieces of at most 127
// bytes, each piece treated as a line of its own; header lines and everything before the first
// header are skipped, as are lines that are exactly "\r\n". Value lines are kept byte for byte,
// line end included. Returns true when at least one value line was collected.
bool queryWmic(QIODevice& output, QList<QByteArray>& lines);
bool queryWmic(const QByteArray& output, QList<QByteArray>& lines);

// The text that is hashed: the first value line of the UUID query unless it is missing or the
// all-F placeholder UUID; otherwise the first value line of each fallback query that has one,
// concatenated in order. Empty when no query yields a value.
QByteArray fingerprintSourceText(const QByteArray& uuidOutput,
                                 const QList<QByteArray>& fallbackOutputs);

// The low 32 bits of the GNU standard library's byte hash of source (what std::hash gives for
// a std::string holding it), in unsigned decimal.
QByteArray fingerprintFromSourceText(const QByteArray& source);

// The fingerprint of this machine, computed afresh on each call.
QByteArray machineFingerprint();

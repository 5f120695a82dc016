#pragma once

#include <QString>

// Salted, deliberately slow password hashes (PBKDF2-HMAC-SHA256) in a self-describing text form:
//
//     pbkdf2-sha256$<iterations>$<base64 salt>$<base64 32-byte hash>
//
// The form carries its own parameters, so hashes made with other iteration counts stay
// verifiable. The password enters as its UTF-8 bytes, exactly as typed.

// Iterations used for new hashes; chosen so one verification takes about a tenth of a second.
extern const int passwordHashIterations;

// A new hash of password with a fresh random salt; empty if the system cannot provide one.
QString hashPassword(const QString& password);

// True when stored is in the hash form above (whether or not it parses).
bool looksLikePasswordHash(const QString& stored);

// True when stored parses as a hash this program can check.
bool isValidPasswordHash(const QString& stored);

// True when stored is valid but was made with weaker parameters than new hashes get.
bool passwordHashNeedsUpgrade(const QString& stored);

// True exactly when stored is a valid hash of password. The comparison is constant-time.
bool verifyPasswordHash(const QString& password, const QString& stored);

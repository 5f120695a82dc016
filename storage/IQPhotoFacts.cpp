/*
 * Builds a photo's facts. ofPicture reads the EXIF date and camera and takes the caller's upright
 * size, and ofSource adds sha256Of of the whole source, computed through OpenSSL's EVP digest.
 */
#include "storage/IQPhotoFacts.h"

#include "storage/IQExifReader.h"

#include <openssl/evp.h>

IQPhotoFacts IQPhotoFacts::ofSource(const QByteArray& source, const QSize& uprightSize)
{
    IQPhotoFacts facts = ofPicture(source, uprightSize);
    facts.sha256 = sha256Of(source);
    return facts;
}

IQPhotoFacts IQPhotoFacts::ofPicture(const QByteArray& picture, const QSize& uprightSize)
{
    IQPhotoFacts facts;
    facts.read = true;
    const IQExifReader exif(picture);
    facts.dateTaken = exif.dateTaken();
    facts.camera = exif.camera();
    // An invalid or empty size leaves width and height at 0, which reads as unknown.
    if (uprightSize.isValid() && !uprightSize.isEmpty()) {
        facts.width = uprightSize.width();
        facts.height = uprightSize.height();
    }
    return facts;
}

QByteArray IQPhotoFacts::sha256Of(const QByteArray& bytes)
{
    // Sized for the largest digest, then trimmed to the length EVP_Digest reports, 32 for SHA-256.
    QByteArray digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    // On failure the result is empty, the same as an unknown hash.
    if (!EVP_Digest(bytes.constData(), size_t(bytes.size()),
                    reinterpret_cast<unsigned char*>(digest.data()), &length, EVP_sha256(),
                    nullptr))
        return QByteArray();
    digest.resize(int(length));
    return digest;
}

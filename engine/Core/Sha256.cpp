/*
 * Hashes the bytes through Qt's one-shot call, viewing the input in place without copying it.
 */
#include "engine/Core/Sha256.h"

#include <QCryptographicHash>

namespace Engine {

std::string Sha256::Hex(std::string_view bytes)
{
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

} // namespace Engine

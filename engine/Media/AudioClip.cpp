/*
 * Finds a sound file's length from its headers and makes an AudioClip of its name, full path and
 * length. Load resolves the path and opens the file, then WaveLength walks the chunks until it
 * reaches the sound data. A failure in either is logged and gives null, so a clip returned by Load
 * has a known length.
 */
#include "engine/Media/AudioClip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/Assets/ContentFolder.h"
#include "engine/Core/Log.h"

namespace Engine {

namespace {
std::uint32_t Little32(const char* bytes)
{
    // Bytes are combined lowest first whatever the machine's own order, so 44 AC 00 00 (hex) gives
    // 44100. Unsigned bytes prevent sign extension, and the top byte is widened before its shift
    // so that values from 128 up do not overflow an int.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::uint16_t Little16(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

// The length of a RIFF/WAVE file from its "fmt " and "data" chunks, without reading the samples.
std::optional<float> WaveLength(QFile& file, std::string& error)
{
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") {
        error = "not a WAV sound";
        return std::nullopt;
    }
    std::uint32_t bytesPerSecond = 0;
    for (;;) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8) {
            error = "no sound data";
            return std::nullopt;
        }
        // The size leaves out the 8-byte chunk header, so the next chunk is counted from start,
        // however much of this one has been read.
        const std::uint32_t size = Little32(chunk.constData() + 4);
        const qint64 start = file.pos();
        if (chunk.startsWith("fmt ")) {
            const QByteArray format = file.read(16);
            if (format.size() < 16) {
                error = "damaged sound format";
                return std::nullopt;
            }
            const std::uint32_t sampleRate = Little32(format.constData() + 4);
            const std::uint16_t blockAlign = Little16(format.constData() + 12);
            bytesPerSecond = Little32(format.constData() + 8);
            // When the header gives no byte rate it is worked out: 44100 samples a second in
            // blocks of 4 bytes make 176400.
            if (bytesPerSecond == 0)
                bytesPerSecond = sampleRate * blockAlign;
        } else if (chunk.startsWith("data")) {
            // This also stops a format whose rate is still zero, which the division below could
            // not use.
            if (bytesPerSecond == 0) {
                error = "sound data before its format";
                return std::nullopt;
            }
            // A file cut short (or written as a stream, with an unknown size) plays what it holds.
            const std::uint64_t present = static_cast<std::uint64_t>(std::max<qint64>(0, file.size() - start));
            const std::uint64_t bytes = std::min<std::uint64_t>(size, present);
            // For example, 352800 bytes at 176400 a second last 2 seconds.
            return static_cast<float>(static_cast<double>(bytes) / bytesPerSecond);
        }
        // Chunks are padded to an even size.
        if (!file.seek(start + size + (size & 1))) {
            error = "damaged sound file";
            return std::nullopt;
        }
    }
}
} // namespace

AudioClip::AudioClip(std::string name, std::string path, float lengthSeconds)
    : _name(std::move(name)), _path(std::move(path)), _length(lengthSeconds)
{
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path)
{
    QString full = QString::fromStdString(path);
    // A relative path is taken from the content folder, and the clip keeps the resolved path,
    // which is what playback opens.
    if (!QDir::isAbsolutePath(full))
        full = QString::fromStdString(ContentFolder::Path()) + "/" + full;
    QFile file(full);
    if (!file.open(QIODevice::ReadOnly)) {
        Log::Error("Sound not found: " + path);
        return nullptr;
    }
    std::string error;
    const std::optional<float> length = WaveLength(file, error);
    if (!length) {
        Log::Error("Sound could not be read: " + path + ": " + error);
        return nullptr;
    }
    // Only the last suffix is dropped from the name: "theme.intro.wav" becomes "theme.intro".
    return std::make_shared<AudioClip>(QFileInfo(full).completeBaseName().toStdString(), full.toStdString(), *length);
}

} // namespace Engine

#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace Testing {

namespace Detail {
inline void Put32(std::string& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
inline void Put16(std::string& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}
} // namespace Detail

// A silent PCM WAV file. extraChunk puts a chunk before the samples, as many tools do;
// missingBytes leaves that many announced sample bytes out, as a file cut short would.
inline std::string SilentWave(int sampleRate, int channels, float seconds, bool extraChunk = false, std::uint32_t missingBytes = 0)
{
    using Detail::Put16;
    using Detail::Put32;
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * 2);
    const auto dataBytes = static_cast<std::uint32_t>(std::lround(seconds * sampleRate)) * blockAlign;
    std::string fmt;
    Put16(fmt, 1);
    Put16(fmt, static_cast<std::uint16_t>(channels));
    Put32(fmt, static_cast<std::uint32_t>(sampleRate));
    Put32(fmt, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    Put16(fmt, blockAlign);
    Put16(fmt, 16);
    std::string body = "WAVE";
    body += "fmt ";
    Put32(body, static_cast<std::uint32_t>(fmt.size()));
    body += fmt;
    if (extraChunk) {
        body += "LIST";
        Put32(body, 5);
        body += "info";
        body.push_back('\0');
        body.push_back('\0'); // pad byte of the odd-sized chunk
    }
    body += "data";
    Put32(body, dataBytes);
    body += std::string(dataBytes - missingBytes, '\0');
    std::string file = "RIFF";
    Put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

} // namespace Testing

#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TestHttpServer.h"

namespace Testing {

// A one-second 16:9 clip at ten frames per second, made by ffmpeg at that path; false where ffmpeg
// is missing.
inline bool MakeTestClip(const std::string& path)
{
    const std::string command = "ffmpeg -loglevel error -y -f lavfi -i testsrc=duration=1:size=160x90:rate=10 "
                                "-pix_fmt yuv420p '" + path + "' > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Why a test that needs the test clip skips.
inline constexpr const char* NoTestClipReason = "ffmpeg could not make the test clip; is ffmpeg installed (scripts/setup)?";

// Said by the engine when a player is given a source and no media backend is there to play it.
inline constexpr const char* NoMediaBackendLine = "Video playback is not available on this system";

// The application's video server on loopback: it serves one clip (a file made by MakeTestClip)
// under each name it is given, where the downloads look for a video of that name.
class VideoServer {
public:
    explicit VideoServer(const std::string& clipPath)
    {
        std::ifstream file(clipPath, std::ios::binary);
        _clip.assign(std::istreambuf_iterator<char>(file), {});
    }

    // The address to give the application's video server setting.
    std::string Url() const { return server.Url() + "/"; }
    void Serve(const std::string& name) { server.Serve(Path(name), _clip); }
    int Requests(const std::string& name) const { return server.Requests(Path(name)); }

    TestHttpServer server;

private:
    static std::string Path(const std::string& name) { return "/sproutweb/video/" + name + ".mp4"; }

    std::string _clip;
};

} // namespace Testing

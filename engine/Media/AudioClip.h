#pragma once

#include <memory>
#include <string>

namespace Engine {

// A sound: a file under the content folder (or an absolute path) and its length in seconds.
class AudioClip {
public:
    AudioClip(std::string name, std::string path, float lengthSeconds);

    // Reads a sound file's length; null when the file cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    float Length() const { return _length; }

private:
    std::string _name;
    std::string _path;
    float _length;
};

} // namespace Engine

/*
 * Turns a catalogue's JSON text into a checked list of files, then answers look-ups and sums over
 * that list. Parse tests each entry's name, size and digest in that order, and an entry joins the
 * list only after passing all three. Find also serves Parse itself, to notice a name that is
 * already listed.
 */
#include "engine/Assets/PackageCatalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

#include "engine/Core/Log.h"

namespace Engine {

namespace {
// The largest whole number a JSON number holds exactly; a size beyond it is no byte count.
constexpr double MaxExactSize = 9007199254740992.0;

// Capitals fail here, which is why Parse lowers the digest's case before asking.
bool IsDigest(const std::string& text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}
} // namespace

bool PackageCatalogue::IsSafeName(const std::string& name)
{
    // The explicit length of 3 keeps the NUL among the characters sought; without it the string
    // would end after the backslash.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::optional<PackageCatalogue> PackageCatalogue::Parse(const std::string& json, const std::string& label)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    // Malformed JSON gives a null document, which is no object either. An empty "files" array
    // passes and yields an empty catalogue.
    if (!document.isObject() || !document.object().value("files").isArray()) {
        Log::Error("Catalogue of content package " + label + " is not readable" +
                   (error.error != QJsonParseError::NoError ? ": " + error.errorString().toStdString() : std::string()));
        return std::nullopt;
    }
    PackageCatalogue catalogue;
    for (const QJsonValue& value : document.object().value("files").toArray()) {
        const QJsonObject entry = value.toObject();
        PackageFile file;
        file.Name = entry.value("name").toString().toStdString();
        file.Sha256 = entry.value("sha256").toString().toLower().toStdString();
        // A size that is missing or not a number becomes -1, which the range check turns away.
        const double size = entry.value("size").toDouble(-1);
        std::string problem;
        // The catalogue's own name is refused too, as such a file would take the catalogue's place
        // in the same folder.
        if (!IsSafeName(file.Name) || file.Name == FileName)
            problem = "its name would leave the package";
        else if (!(size >= 0 && size <= MaxExactSize) || size != std::floor(size))
            problem = "its size is not a byte count";
        else if (!IsDigest(file.Sha256))
            problem = "its digest is not a SHA-256";
        // A skipped entry never reaches the list, so a malformed entry and a good one of the same
        // name are no duplicate.
        if (!problem.empty()) {
            Log::Warning("Content package " + label + ": file \"" + file.Name + "\" skipped: " + problem);
            continue;
        }
        file.Size = static_cast<std::uint64_t>(size);
        // Two entries of one name cannot both be right: which to keep is anybody's guess.
        if (catalogue.Find(file.Name)) {
            Log::Error("Catalogue of content package " + label + " lists the file \"" + file.Name + "\" twice: refused");
            return std::nullopt;
        }
        catalogue._files.push_back(std::move(file));
    }
    return catalogue;
}

const PackageFile* PackageCatalogue::Find(const std::string& name) const
{
    const auto it = std::find_if(_files.begin(), _files.end(), [&](const PackageFile& file) { return file.Name == name; });
    return it == _files.end() ? nullptr : &*it;
}

std::uint64_t PackageCatalogue::TotalBytes() const
{
    std::uint64_t total = 0;
    for (const PackageFile& file : _files)
        total += file.Size;
    return total;
}

} // namespace Engine

/*
 * Keeps the settings in one in-memory map guarded by a mutex and mirrors that map to a JSON file.
 * A public call locks the store, lets Refresh reload the map if the data folder moved, then reads
 * or changes it; a change rewrites the whole file before the lock is released. A missing or
 * corrupt file gives an empty map and a bad entry is skipped, so callers then get their defaults.
 */
#include "engine/Platform/Settings.h"

#include <cmath>
#include <map>
#include <mutex>
#include <variant>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>

#include "engine/Core/Log.h"
#include "engine/Platform/DataFolder.h"

namespace Engine {

namespace {

using Value = std::variant<int, float, std::string>;

// On disk: { "key": { "type": "int" | "float" | "string", "value": ... }, ... }.
struct Store {
    // Guards the other members. A thread can't lock a std::mutex twice, so code that holds it must
    // not call back into Settings.
    std::mutex mutex;
    std::string loadedFrom; // the file the entries were read from; empty before the first read
    // DataFolder::Version() at the last read; another number means the entries came from an
    // earlier folder.
    unsigned long long folderVersion = 0;
    std::map<std::string, Value> entries;
};

Store& TheStore()
{
    static Store store;
    return store;
}

// JSON has no NaN or infinities: those floats are written as text so they survive a reload.
QJsonValue FloatToJson(float value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // A double holds each float exactly, so the cast back in FloatFromJson restores the same
    // value.
    return static_cast<double>(value);
}

bool FloatFromJson(const QJsonValue& json, float& value)
{
    if (json.isDouble()) {
        value = static_cast<float>(json.toDouble());
        return true;
    }
    // toString gives empty text for a bool, an object or null, so those end in the false below
    // with value left untouched.
    const QString text = json.toString();
    if (text == QLatin1String("NaN"))
        value = std::nanf("");
    else if (text == QLatin1String("Infinity"))
        value = INFINITY;
    else if (text == QLatin1String("-Infinity"))
        value = -INFINITY;
    else
        return false;
    return true;
}

std::map<std::string, Value> ReadFile(const std::string& path)
{
    std::map<std::string, Value> entries;
    QFile file(QString::fromStdString(path));
    if (!file.exists())
        return entries;
    if (!file.open(QIODevice::ReadOnly)) {
        Log::Error("Could not read the settings file " + path + ": " + file.errorString().toStdString());
        return entries;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A parse error leaves a null document, and a top-level array fails here too. The bad file
    // stays on disk until the next write replaces it.
    if (!document.isObject()) {
        Log::Error("The settings file " + path + " is corrupt (" + error.errorString().toStdString() +
                   "); starting with empty settings");
        return entries;
    }
    const QJsonObject root = document.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string key = it.key().toStdString();
        // An entry that is not an object becomes an empty one, whose type matches none of the
        // three below, so it is skipped with the warning.
        const QJsonObject entry = it.value().toObject();
        const QString type = entry.value(QLatin1String("type")).toString();
        const QJsonValue value = entry.value(QLatin1String("value"));
        float number = 0;
        // JSON has one kind of number, so the type text is what tells the int 3 from the float 3.
        if (type == QLatin1String("int") && value.isDouble())
            entries[key] = value.toInt();
        else if (type == QLatin1String("float") && FloatFromJson(value, number))
            entries[key] = number;
        else if (type == QLatin1String("string") && value.isString())
            entries[key] = value.toString().toStdString();
        else
            Log::Warning("Ignoring the unreadable setting " + key + " in " + path);
    }
    return entries;
}

std::string CurrentFile() { return DataFolder::Path() + "/" + Settings::FileName; }

// Reads the file on first use and after every DataFolder::SetPath. Call with the store locked.
void Refresh(Store& store)
{
    const unsigned long long version = DataFolder::Version();
    if (!store.loadedFrom.empty() && version == store.folderVersion)
        return;
    // Both are recorded before the read, so a file that can't be read is not tried again on every
    // call; the next try comes when the folder version changes.
    store.loadedFrom = CurrentFile();
    store.folderVersion = version;
    store.entries = ReadFile(store.loadedFrom);
}

// Writes through a temporary file renamed over the old one, so a crash never leaves half a file.
bool Write(const Store& store)
{
    QJsonObject root;
    for (const auto& [key, value] : store.entries) {
        QJsonObject entry;
        if (const int* number = std::get_if<int>(&value)) {
            entry[QLatin1String("type")] = QLatin1String("int");
            entry[QLatin1String("value")] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            entry[QLatin1String("type")] = QLatin1String("float");
            entry[QLatin1String("value")] = FloatToJson(*real);
        } else {
            // With int and float ruled out the variant holds a string, so std::get can't throw. A
            // further type in Value needs its own branch here and in ReadFile.
            entry[QLatin1String("type")] = QLatin1String("string");
            entry[QLatin1String("value")] = QString::fromStdString(std::get<std::string>(value));
        }
        root[QString::fromStdString(key)] = entry;
    }
    QSaveFile file(QString::fromStdString(store.loadedFrom));
    // commit comes last: until it succeeds, the old file stays in place untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) < 0 || !file.commit()) {
        Log::Error("Could not write the settings file " + store.loadedFrom + ": " + file.errorString().toStdString());
        return false;
    }
    return true;
}

// Replaces the key's value whatever type it had: after an int 1, setting "x" leaves just the
// string, and GetInt with default 5 then gives 5. When the write fails, the new value still stands
// in memory.
void Set(const std::string& key, Value value)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    Refresh(store);
    store.entries[key] = std::move(value);
    Write(store);
}

// T must be exactly one of Value's types, as get_if converts nothing: a stored int read as float
// gives the default. The result is copied while the lock is held, so no reference into the map
// gets out.
template <class T>
T Get(const std::string& key, const T& defaultValue)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    Refresh(store);
    const auto it = store.entries.find(key);
    if (it == store.entries.end())
        return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

} // namespace

void Settings::SetInt(const std::string& key, int value) { Set(key, value); }
int Settings::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
void Settings::SetFloat(const std::string& key, float value) { Set(key, value); }
float Settings::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
void Settings::SetString(const std::string& key, const std::string& value) { Set(key, value); }
std::string Settings::GetString(const std::string& key, const std::string& defaultValue)
{
    return Get(key, defaultValue);
}

// True for a value of any type, so a getter of another type can still give its default for this
// key.
bool Settings::HasKey(const std::string& key)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    Refresh(store);
    return store.entries.contains(key);
}

void Settings::DeleteKey(const std::string& key)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    Refresh(store);
    // Deleting an unknown key leaves the file alone.
    if (store.entries.erase(key) > 0)
        Write(store);
}

void Settings::DeleteAll()
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    Refresh(store);
    store.entries.clear();
    // The file is kept and now holds an empty object.
    Write(store);
}

bool Settings::Save()
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    // After a folder move this loads the new folder's entries first, so the old folder's are not
    // written over them.
    Refresh(store);
    return Write(store);
}

} // namespace Engine

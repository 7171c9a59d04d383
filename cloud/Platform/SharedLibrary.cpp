/*
 * Opens the library with dlopen at the first lookup and resolves names in it with dlsym. Required
 * turns a failed lookup into an abort, so its callers need no null test.
 */
#include "cloud/Platform/SharedLibrary.h"

#include <dlfcn.h>

#include <cstdlib>

#include "engine/Core/Log.h"

namespace Cloud {

SharedLibrary::SharedLibrary(std::string file) : _file(std::move(file)) {}

void* SharedLibrary::Function(const char* name)
{
    // A failed open is not tried again: later lookups find no handle and return null without
    // another log line.
    std::call_once(_opened, [this] {
        _handle = dlopen(_file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!_handle) {
            const char* error = dlerror();
            Engine::Log::Error("The library " + _file + " cannot be loaded: " + (error ? error : "unknown error"));
        }
    });
    if (!_handle)
        return nullptr;
    void* function = dlsym(_handle, name);
    if (!function)
        Engine::Log::Error("The library " + _file + " has no function " + name);
    return function;
}

void* SharedLibrary::Required(const char* name)
{
    void* function = Function(name);
    if (!function)
        std::abort();
    return function;
}

} // namespace Cloud

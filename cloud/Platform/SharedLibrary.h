#pragma once

#include <mutex>
#include <type_traits>
#include <string>

namespace Cloud {

// A shared library opened when one of its functions is first asked for, so that a program starts
// without loading (and relocating) a library it may never use, with all that library pulls in.
// The program links against functions of its own under the library's names, which call through
// (LazyLibpq.cpp, LazyCurl.cpp).
class SharedLibrary {
public:
    // file: the library's versioned name (its ABI), as the dynamic loader finds it.
    explicit SharedLibrary(std::string file);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The function's address, the library opened at the first call; null, logged, when the
    // library or the function is missing.
    void* Function(const char* name);
    // The same for a function that can only be reached with something the library made, so the
    // library is open: a missing one is a broken installation, logged before the program stops.
    void* Required(const char* name);

    // A typed function of the library, looked up once per function.
    template <auto& Declared>
    static auto* Typed(SharedLibrary& library, const char* name, bool required)
    {
        using Pointer = std::remove_reference_t<decltype(Declared)>*;
        static Pointer const found = reinterpret_cast<Pointer>(required ? library.Required(name) : library.Function(name));
        return found;
    }

private:
    std::string _file;
    std::once_flag _opened;
    void* _handle = nullptr;
};

} // namespace Cloud
